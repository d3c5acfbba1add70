/*
 * Reads JSON by letting nlohmann build its tree, which convert() then copies recursively into a
 * Value, and writes it by appending each Value straight to one string. Failures of the library and
 * of the depth check both leave parse() as DataError, which tryParse() turns into an absent value.
 */
#include "platform/data/Json.h"

#include "platform/data/Numbers.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace lumbrook::json {

namespace {

// The outermost value has depth 0, so a number inside 128 lists is still read and one inside 129
// throws.
Value convert(const nlohmann::json& node, int depth) {
    if (depth > MAX_NESTING)
        throw DataError("The JSON is nested too deeply");
    if (node.is_boolean())
        return node.get<bool>();
    if (node.is_number())
        return node.get<double>();
    if (node.is_string())
        return node.get<std::string>();
    if (node.is_array()) {
        Value::List items;
        items.reserve(node.size());
        for (const auto& item : node)
            items.push_back(convert(item, depth + 1));
        return items;
    }
    if (node.is_object()) {
        Value::Members members;
        for (const auto& [key, member] : node.items())
            members.emplace(key, convert(member, depth + 1));
        return members;
    }
    return nullptr;
}

std::string quote(const std::string& text) {
    // The replace handler matters: by default dump() throws on bytes that are not UTF-8.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void append(std::string& out, const Value& value);

void appendList(std::string& out, const Value::List& items) {
    out += '[';
    const char* separator = "";
    for (const Value& item : items) {
        // Yields the old separator and leaves a comma behind: nothing before the first item, ","
        // before each later one.
        out += std::exchange(separator, ",");
        append(out, item);
    }
    out += ']';
}

void appendObject(std::string& out, const Value::Members& members) {
    out += '{';
    const char* separator = "";
    for (const auto& [key, member] : members) {
        // Skipped before the separator is touched, so an absent first member leaves no stray
        // comma.
        if (member.isAbsent())
            continue;
        out += std::exchange(separator, ",") + quote(key) + ':';
        append(out, member);
    }
    out += '}';
}

void append(std::string& out, const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Absent:
    case Value::Kind::Null:
        out += "null";
        break;
    case Value::Kind::Boolean:
        out += value.toBool() ? "true" : "false";
        break;
    case Value::Kind::Number:
    case Value::Kind::Date:
        out += std::isfinite(value.toNumber()) ? numberToText(value.toNumber()) : "null";
        break;
    case Value::Kind::Text:
        out += quote(value.toText());
        break;
    case Value::Kind::List:
        appendList(out, value.items());
        break;
    case Value::Kind::Object:
        appendObject(out, value.members());
        break;
    }
}

} // namespace

Value parse(std::string_view text) {
    try {
        return convert(nlohmann::json::parse(text), 0);
    } catch (const nlohmann::json::exception& error) {
        // The library opens its message with an exception id in brackets.
        const std::string message = error.what();
        // Without a blank, find() gives npos, and adding 1 wraps to 0, which keeps the whole
        // message.
        throw DataError(message.substr(message.find(' ') + 1));
    }
}

Value tryParse(std::string_view text) {
    try {
        return parse(text);
    } catch (const DataError&) {
        return {};
    }
}

std::string write(const Value& value) {
    std::string out;
    append(out, value);
    return out;
}

} // namespace lumbrook::json
