#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumbrook {

/// The one dynamic value, for the wire, the files and the game data. Turn it into typed records at the edge
/// (see Record.h).
///
/// It behaves as a value: copies are independent, and cheap until one of them is changed. Reading never fails: a
/// missing member or index is absent, which is neither null nor 0. The members of an object are ordered by key,
/// whole-number keys first and by value.
class Value {
public:
    enum class Kind { Absent, Null, Boolean, Number, Text, Date, List, Object };

    struct KeyOrder {
        using is_transparent = void;
        bool operator()(std::string_view left, std::string_view right) const;
    };
    using List = std::vector<Value>;
    using Members = std::map<std::string, Value, KeyOrder>;
    struct Date {
        double millis = 0; // Since the Unix epoch.
        bool operator==(const Date&) const = default;
    };

    Value() = default;
    Value(std::nullptr_t) : _data(nullptr) {}
    template <std::same_as<bool> Boolean>
    Value(Boolean flag) : _data(flag) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Value(Number number)
        : _data(static_cast<double>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Date date) : _data(date) {}
    Value(List items);
    Value(Members members);

    // Out of line, which keeps the many files that use values quick to compile.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    /// `Value::object({{"level", 3}, {"won", true}})`
    static Value object(std::initializer_list<std::pair<std::string_view, Value>> members = {});
    /// `Value::list({1, "two"})`
    static Value list(std::initializer_list<Value> items = {});

    Kind kind() const { return static_cast<Kind>(_data.index()); }
    bool isAbsent() const { return kind() == Kind::Absent; }
    bool isNull() const { return kind() == Kind::Null; }
    /// Absent or null.
    bool isNone() const { return isAbsent() || isNull(); }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isObject() const { return kind() == Kind::Object; }

    /// False for none, false, 0, NaN and the empty text. An empty list or object is true.
    bool toBool() const;
    explicit operator bool() const { return toBool(); }
    /// Null gives 0; absent, and what does not spell a number, give NaN.
    double toNumber() const;
    /// toNumber() cut and wrapped at 32 bits, NaN giving 0.
    int toInt() const;
    /// None gives the empty text; a whole number has no fraction; a list is joined with commas.
    std::string toText() const;

    /// The conversions above, with a fallback for none.
    bool boolOr(bool fallback) const { return isNone() ? fallback : toBool(); }
    double numberOr(double fallback) const { return isNone() ? fallback : toNumber(); }
    int intOr(int fallback) const { return isNone() ? fallback : toInt(); }
    std::string textOr(std::string_view fallback) const { return isNone() ? std::string(fallback) : toText(); }

    /// A member of an object, or an item of a list by the text of its index.
    const Value& operator[](std::string_view key) const;
    /// An item of a list, or the member of an object whose key spells the index.
    const Value& operator[](std::int64_t index) const;
    bool has(std::string_view key) const;
    /// The number of items or members; 0 for every other kind.
    std::size_t size() const;
    /// Empty unless this is a list.
    const List& items() const;
    /// Empty unless this is an object.
    const Members& members() const;

    // Changing. These first turn a value of another kind into an empty object or list. Do not hold a reference that
    // they return across a copy of this value: the copy would see later changes made through it.
    Value& edit(std::string_view key);
    void set(std::string_view key, Value value);
    void push(Value item);
    List& editItems();
    Members& editMembers();
    /// Removes a member, if this is an object that has it.
    void erase(std::string_view key);

    /// Deep and strict: 1 differs from "1", and null from absent.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, Date, std::shared_ptr<List>,
                 std::shared_ptr<Members>>
        _data;
};

} // namespace lumbrook
