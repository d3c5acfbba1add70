/*
 * Implements the dynamic value on a variant whose alternatives stand in the order of Kind, so that
 * the index is the kind. Lists and objects are held by shared pointers: copying a value shares its
 * container, and the changing methods go through makeUnique(), which first separates a container
 * that another value holds too. Lookups that find nothing return one common absent value, so they
 * can be chained without checks.
 */
#include "platform/data/Value.h"

#include "platform/data/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace lumbrook {

namespace {

// has() recognises a failed lookup by this object's address, so every miss must return this very
// object. A stored member that is itself absent has another address and counts as present.
const Value& absent() {
    static const Value value;
    return value;
}

/// True for a whole number as it would be printed: digits, without a leading zero.
bool isIndex(std::string_view key) {
    // Any number of 18 digits fits into 64 bits, whose largest signed value has 19.
    constexpr std::size_t MOST_DIGITS = 18;
    return !key.empty() && key.size() <= MOST_DIGITS && (key[0] != '0' || key.size() == 1) &&
           std::ranges::all_of(key, [](char letter) { return letter >= '0' && letter <= '9'; });
}

/// The container held by `data`, made if it is of another kind and copied if it is shared.
template <class Container, class Data>
Container& makeUnique(Data& data) {
    auto* held = std::get_if<std::shared_ptr<Container>>(&data);
    if (!held)
        return *data.template emplace<std::shared_ptr<Container>>(std::make_shared<Container>());
    // The copy is one level deep: nested containers stay shared until they are changed in turn.
    if (held->use_count() > 1)
        *held = std::make_shared<Container>(**held);
    return **held;
}

} // namespace

// Index keys have no leading zeros, so the shorter one is the smaller, and equal lengths compare
// as text. The keys "b", "10", "a", "9" thus come in the order "9", "10", "a", "b".
bool Value::KeyOrder::operator()(std::string_view left, std::string_view right) const {
    const bool isLeftIndex = isIndex(left);
    if (isLeftIndex != isIndex(right))
        return isLeftIndex;
    if (isLeftIndex && left.size() != right.size())
        return left.size() < right.size();
    return left < right;
}

Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string_view text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(List items) : _data(std::make_shared<List>(std::move(items))) {}
Value::Value(Members members) : _data(std::make_shared<Members>(std::move(members))) {}
Value::Value(const Value& other) = default;
// The source must become absent. A plain move would leave it a list or object with a null pointer,
// which items() and members() would follow.
Value::Value(Value&& other) noexcept : _data(std::exchange(other._data, {})) {}
Value::~Value() = default;

// The argument is a value of its own before the swap, so a value can be assigned one of its own
// members. The old content goes with the argument.
Value& Value::operator=(Value other) noexcept {
    _data.swap(other._data);
    return *this;
}

Value Value::object(std::initializer_list<std::pair<std::string_view, Value>> members) {
    Members result;
    // Of equal keys, the last one wins.
    for (const auto& [key, value] : members)
        result.insert_or_assign(std::string(key), value);
    return result;
}

Value Value::list(std::initializer_list<Value> items) {
    return List(items);
}

bool Value::toBool() const {
    switch (kind()) {
    case Kind::Absent:
    case Kind::Null:
        return false;
    case Kind::Boolean:
        return std::get<bool>(_data);
    case Kind::Number:
        return toNumber() != 0 && !std::isnan(toNumber());
    case Kind::Text:
        return !std::get<std::string>(_data).empty();
    // A date is true whatever its time, even 0.
    default:
        return true;
    }
}

double Value::toNumber() const {
    switch (kind()) {
    case Kind::Null:
        return 0;
    case Kind::Boolean:
        return toBool() ? 1 : 0;
    case Kind::Number:
        return std::get<double>(_data);
    case Kind::Text:
        return textToNumber(std::get<std::string>(_data));
    case Kind::Date:
        return std::get<Date>(_data).millis;
    // Absent values, lists and objects end here; toInt() makes 0 of the NaN.
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

int Value::toInt() const {
    return toInt32(toNumber());
}

std::string Value::toText() const {
    switch (kind()) {
    case Kind::Boolean:
        return toBool() ? "true" : "false";
    case Kind::Number:
    case Kind::Date:
        return numberToText(toNumber());
    case Kind::Text:
        return std::get<std::string>(_data);
    case Kind::List: {
        std::string joined;
        // The first item is known by its address and gets no comma. Null items add empty text and
        // nested lists run on: [1, null, [2, 3]] gives "1,,2,3".
        for (const Value& item : items())
            joined += (&item == items().data() ? "" : ",") + item.toText();
        return joined;
    }
    default:
        return {};
    }
}

const Value& Value::operator[](std::string_view key) const {
    // A list answers only to keys in index form: "2" finds the third item, while "02" and "size"
    // are absent.
    if (isList())
        return isIndex(key) ? (*this)[toInt64(textToNumber(key))] : absent();
    const auto found = members().find(key);
    return found == members().end() ? absent() : found->second;
}

const Value& Value::operator[](std::int64_t index) const {
    // Each operator hands over to the other for one kind only, lists going from text to index and
    // objects from index to text, so the calls cannot circle.
    if (isObject())
        return (*this)[std::to_string(index)];
    return index >= 0 && index < std::ssize(items()) ? items()[static_cast<std::size_t>(index)] : absent();
}

bool Value::has(std::string_view key) const {
    return &(*this)[key] != &absent();
}

std::size_t Value::size() const {
    return isList() ? items().size() : members().size();
}

const Value::List& Value::items() const {
    // Static, because callers get a reference that has to outlast the call.
    static const List none;
    return isList() ? *std::get<std::shared_ptr<List>>(_data) : none;
}

const Value::Members& Value::members() const {
    static const Members none;
    return isObject() ? *std::get<std::shared_ptr<Members>>(_data) : none;
}

Value& Value::edit(std::string_view key) {
    // A missing key is inserted with an absent value, and has() is true for it from then on.
    return editMembers()[std::string(key)];
}

void Value::set(std::string_view key, Value value) {
    edit(key) = std::move(value);
}

void Value::push(Value item) {
    editItems().push_back(std::move(item));
}

Value::List& Value::editItems() {
    return makeUnique<List>(_data);
}

Value::Members& Value::editMembers() {
    return makeUnique<Members>(_data);
}

void Value::erase(std::string_view key) {
    // Checking first keeps a miss from copying a shared container, and keeps another kind from
    // being turned into an object.
    if (isObject() && has(key))
        editMembers().erase(std::string(key));
}

bool Value::operator==(const Value& other) const {
    // Containers compare by pointer here, which settles copies that still share one; separate
    // containers are compared by content below.
    if (_data == other._data)
        return true;
    if (kind() != other.kind())
        return false;
    return (isList() && items() == other.items()) || (isObject() && members() == other.members());
}

} // namespace lumbrook
