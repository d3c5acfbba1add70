#pragma once

#include "platform/runtime/Object.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>

namespace lumbrook {

/// Tells one member function from another, so that a subscription or a delayed call can be found again.
/// A lambda has no identity: its key is empty and matches nothing.
class MethodKey {
public:
    MethodKey() = default;
    template <class Function>
    explicit MethodKey([[maybe_unused]] const Function& function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof(Function) <= sizeof(_bytes));
            std::memcpy(_bytes.data(), &function, sizeof(Function));
            _isMethod = true;
        }
    }

    bool matches(const MethodKey& other) const { return _isMethod && other._isMethod && _bytes == other._bytes; }

private:
    std::array<std::byte, 2 * sizeof(void*)> _bytes{};
    bool _isMethod = false;
};

template <class Signature>
class Callback;

/// A function to call later on behalf of an owner: `{this, &Shop::onAnswer}` or `{this, [this] { ... }}`.
///
/// It does not keep the owner alive and does nothing once the owner is disposed, which makes capturing `this` safe.
/// The function may leave out the parameters. Calling an empty or silenced callback gives a default result.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Function>
    Callback(T* owner, Function function) {
        const MethodKey method(function);
        _target = std::make_shared<const Target>(Owner(owner), true, method, bind(owner, std::move(function)));
    }

    template <class T, class Function>
    Callback(const Ref<T>& owner, Function function) : Callback(owner.get(), std::move(function)) {}

    /// A callback without an owner, for work that has to finish whoever started it. It must own all it uses.
    template <class Function>
    static Callback detached(Function function) {
        Callback callback;
        callback._target =
            std::make_shared<const Target>(Owner(), false, MethodKey(), bind<Object>(nullptr, std::move(function)));
        return callback;
    }

    /// True when a function was given, even if its owner is gone.
    explicit operator bool() const { return _target != nullptr; }
    /// True when a call would reach the function.
    bool isLive() const { return _target && (!_target->hasOwner || _target->owner.get()); }
    Object* owner() const { return _target ? _target->owner.get() : nullptr; }
    MethodKey method() const { return _target ? _target->method : MethodKey(); }

    Result operator()(Args... args) const {
        if (!isLive())
            return Result();
        // The function may drop this very callback, or the last reference to its owner.
        const auto target = _target;
        const Ref<Object> keepAlive = target->hasOwner ? target->owner.get()->weak_from_this().lock() : nullptr;
        return target->function(std::forward<Args>(args)...);
    }

private:
    struct Target {
        Owner owner;
        bool hasOwner;
        MethodKey method;
        std::function<Result(Args...)> function;
    };

    template <class T, class Function>
    static std::function<Result(Args...)> bind([[maybe_unused]] T* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return [owner, function]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Function, T*, Args...>)
                    return static_cast<Result>((owner->*function)(std::forward<Args>(args)...));
                else
                    return static_cast<Result>((owner->*function)());
            };
        } else if constexpr (std::is_invocable_v<Function&, Args...>) {
            return function;
        } else {
            return [function = std::move(function)](Args...) mutable { return static_cast<Result>(function()); };
        }
    }

    std::shared_ptr<const Target> _target;
};

using Action = Callback<void()>;

} // namespace lumbrook
