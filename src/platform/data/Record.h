#pragma once

#include "platform/data/Numbers.h"
#include "platform/data/Value.h"

#include <optional>

/// Lists, once, the fields of a struct that are copied from and to plain objects under their own names:
///
///     struct LockVO {
///         int level = 0;
///         std::optional<int> price;
///         RECORD_FIELDS(level, price)
///     };
///     auto lock = fromValue<LockVO>(data["lock"]);
///
/// A field is a bool, number, enum, text, Value or record, or an optional, vector or text-keyed map of those.
#define RECORD_FIELDS(...)                                                                                             \
    void readFields(const ::lumbrook::Value& source_) {                                                                \
        ::lumbrook::record::readAll(source_, #__VA_ARGS__, __VA_ARGS__);                                               \
    }                                                                                                                  \
    void writeFields(::lumbrook::Value& target_) const {                                                               \
        ::lumbrook::record::writeAll(target_, #__VA_ARGS__, __VA_ARGS__);                                              \
    }

namespace lumbrook {

namespace record {

template <class T>
concept Record = requires(T& record, const Value& source) {
    record.readFields(source);
};

template <class T>
inline constexpr bool IS_OPTIONAL = false;
template <class T>
inline constexpr bool IS_OPTIONAL<std::optional<T>> = true;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

/// Takes the first name off a comma-separated list.
std::string_view takeName(std::string_view& names);

} // namespace record

/// Converts a value into a field. A record keeps the fields whose keys the value lacks; a key that is present but
/// none resets its field (to false, 0, NaN, empty or unset). Keys that name no field are ignored.
template <class T>
void readValue(T& field, const Value& value) {
    if constexpr (std::is_same_v<T, Value>) {
        field = value;
    } else if constexpr (std::is_same_v<T, bool>) {
        field = value.toBool();
    } else if constexpr (std::is_floating_point_v<T>) {
        field = static_cast<T>(value.toNumber());
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        field = toInt64(value.toNumber());
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        field = static_cast<T>(value.toInt());
    } else if constexpr (std::is_same_v<T, std::string>) {
        field = value.toText();
    } else if constexpr (record::Record<T>) {
        field.readFields(value);
    } else if constexpr (record::IS_OPTIONAL<T>) {
        field.reset();
        if (!value.isNone())
            readValue(field.emplace(typename T::value_type{}), value);
    } else if constexpr (record::Map<T>) {
        field.clear();
        for (const auto& [key, member] : value.members())
            readValue(field[key], member);
    } else {
        field.clear();
        for (const Value& item : value.items()) {
            typename T::value_type element{};
            readValue(element, item);
            field.push_back(std::move(element));
        }
    }
}

template <class T>
T fromValue(const Value& value) {
    T result{};
    readValue(result, value);
    return result;
}

/// Converts a field into a value. An unset optional is absent, and is left out of a record's object.
template <class T>
Value toValue(const T& field) {
    if constexpr (std::is_convertible_v<T, Value>) {
        return field;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(field);
    } else if constexpr (record::Record<T>) {
        Value object = Value::object();
        field.writeFields(object);
        return object;
    } else if constexpr (record::IS_OPTIONAL<T>) {
        return field ? toValue(*field) : Value();
    } else if constexpr (record::Map<T>) {
        Value object = Value::object();
        for (const auto& [key, member] : field)
            object.set(key, toValue(member));
        return object;
    } else {
        Value list = Value::list();
        for (const typename T::value_type& item : field)
            list.push(toValue(item));
        return list;
    }
}

namespace record {

template <class T>
void readOne(const Value& source, std::string_view name, T& field) {
    if (source.has(name))
        readValue(field, source[name]);
}

template <class T>
void writeOne(Value& target, std::string_view name, const T& field) {
    if (Value value = toValue(field); !value.isAbsent())
        target.set(name, std::move(value));
}

template <class... Fields>
void readAll(const Value& source, std::string_view names, Fields&... fields) {
    (readOne(source, takeName(names), fields), ...);
}

template <class... Fields>
void writeAll(Value& target, std::string_view names, const Fields&... fields) {
    (writeOne(target, takeName(names), fields), ...);
}

} // namespace record

} // namespace lumbrook
