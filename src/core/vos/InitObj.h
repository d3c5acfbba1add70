#pragma once

#include <any>
#include <concepts>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace lumbrook {

/// What a screen or a panel is opened with: nothing, or one value of a type that the two sides agree on.
///
///     dispatcher.dispatch(ScreenEvent::CHANGE_SCREEN, {.screenName = "gameScreen", .initObj = GameStartData{7}});
///     const auto start = initObj.get<GameStartData>();
class InitObj {
public:
    InitObj() = default;
    InitObj(std::nullptr_t) {}
    /// A literal is kept as a std::string.
    InitObj(const char* text) : _value(std::string(text)) {}
    template <class T>
    requires(!std::same_as<T, InitObj>) InitObj(T value) : _value(std::move(value)) {}

    explicit operator bool() const { return _value.has_value(); }

    /// The value, or null when there is none or it is of another type. For receivers that accept several types.
    template <class T>
    const T* find() const {
        return std::any_cast<T>(&_value);
    }
    template <class T>
    T* find() {
        return std::any_cast<T>(&_value);
    }

    /// A copy of the value, or a default one when there is none. A value of another type is a mistake and throws.
    template <class T>
    T get() const {
        if (const T* value = find<T>())
            return *value;
        requireEmpty(typeid(T));
        return T{};
    }

private:
    void requireEmpty(const std::type_info& wanted) const;

    std::any _value;
};

} // namespace lumbrook
