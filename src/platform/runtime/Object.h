#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace lumbrook {

template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using Weak = std::weak_ptr<T>;

/// The base of everything that can listen, be animated or be disposed.
///
/// Objects are made with make<T>(). Disposal is not destruction: a disposed object stays readable for as long as
/// somebody holds it, and at least until the frame ends, so it may dispose of itself in the middle of a method.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Silences the object's callbacks, ends the tweens and delayed calls in its scope and runs onDispose().
    /// Further calls do nothing.
    void dispose();
    bool isDisposed() const { return _disposed; }

protected:
    /// The second phase of construction: virtual calls and ref(this) work here. Overrides call their base.
    virtual void setUp() {}
    /// Runs once. Drop the references that could form a cycle here. Overrides call their base.
    virtual void onDispose() {}

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    friend class Owner;

    std::shared_ptr<Object*> _presence; // Shared with the Owner handles; holds null once disposed or destroyed.
    bool _disposed = false;
};

/// Constructs an object and runs its second phase.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Object&>(*object).setUp();
    return object;
}

/// An owning reference from a plain pointer, usually `ref(this)`. Not available inside a constructor.
template <class T>
Ref<T> ref(T* object) {
    return object ? Ref<T>(object->shared_from_this(), object) : nullptr;
}

/// A checked downcast: null when the object is null or of another class.
template <class T, class From>
Ref<T> as(const Ref<From>& object) {
    return std::dynamic_pointer_cast<T>(object);
}

/// Disposes of an object, if there is one, and clears the reference to it.
template <class T>
void release(Ref<T>& object) {
    if (const Ref<T> held = std::exchange(object, nullptr))
        held->dispose();
}

/// A handle that does not keep its object alive and turns null once the object is disposed.
class Owner {
public:
    Owner() = default;
    explicit Owner(Object* object);

    Object* get() const { return _presence ? *_presence : nullptr; }

private:
    std::shared_ptr<Object*> _presence;
};

/// A parameter that takes an object as a plain pointer or as a Ref, for functions that only look at it.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* pointer) : _pointer(pointer) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ptr(const Ref<U>& object) : _pointer(object.get()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ptr(Ptr<U> other) : _pointer(other.get()) {}

    T* get() const { return _pointer; }
    T* operator->() const { return _pointer; }
    operator T*() const { return _pointer; }

private:
    T* _pointer = nullptr;
};

} // namespace lumbrook
