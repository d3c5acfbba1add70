/*
 * Turns JSON text into a Value and merges a folder's files into one object. The library's parser
 * sends events to Builder, which keeps a stack of the containers still open and attaches each one
 * to its parent when it closes. JsonFolder keeps each file's own content beside the merged object,
 * so that fileOf can later trace a path of keys back to a file.
 */
#include "data/JsonSource.h"

#include <nlohmann/json.hpp>

namespace lumbrook::bake {

namespace {

/// Builds a Value from the parser's events.
class Builder : public nlohmann::json::json_sax_t {
public:
    Value result;

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value::object()); }
    bool start_array(std::size_t) override { return open(Value::list()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    // The parser reports a name before its value, so the name waits in the open object until add()
    // uses it. Earlier members are already in the container, which is how a repeat shows.
    bool key(string_t& name) override {
        if (_open.back().container.has(name))
            reject("\"{}\" is given twice", name);
        _open.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        reject("{}", message.substr(message.find(' ') + 1)); // Without the library's error code.
    }

private:
    struct Level {
        Value container;
        std::string key;
    };

    bool open(Value container) {
        _open.push_back({std::move(container)});
        return true;
    }

    // The level has to be popped before add() runs, so that the finished container goes into its
    // parent. In {"a": [1]} the list closes while the object is on top of the stack, and lands
    // there under "a".
    bool close() {
        Value container = std::move(_open.back().container);
        _open.pop_back();
        return add(std::move(container));
    }

    // With nothing open, the value is the root of the document.
    bool add(Value value) {
        if (_open.empty())
            result = std::move(value);
        else if (Level& level = _open.back(); level.container.isList())
            level.container.push(std::move(value));
        else
            level.container.set(level.key, std::move(value));
        return true;
    }

    std::vector<Level> _open;
};

} // namespace

Value parseSource(std::string_view text) {
    Builder builder;
    // The first flag rejects text left over after the value, the second lets the parser skip
    // comments.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return builder.result;
}

Value readJson(const Path& file) {
    return located(file.string(), [&] { return parseSource(readFile(file)); });
}

JsonFolder::JsonFolder(const Path& folder) {
    for (const Path& file : listFiles(folder, ".json")) {
        // The file is listed before it is merged, but behind the earlier ones, so when a key
        // clashes fileOf names the earlier file.
        const Value& content = _files.emplace_back(file, readJson(file)).second;
        if (!content.isObject())
            throw ContentError(file.string(), "should hold an object");
        std::vector<std::string> keys;
        located(file.string(), [&] { merge(_merged, content, keys); });
    }
}

// Recurses where both sides hold objects, with keys as the path walked so far. {"A": {"x": 1}} and
// {"A": {"y": 2}} combine, while a second file that also gives A.x is rejected as "A.x", even if
// the value is equal.
void JsonFolder::merge(Value& into, const Value& addition, std::vector<std::string>& keys) const {
    for (const auto& [key, value] : addition.members()) {
        keys.push_back(key);
        if (!into.has(key))
            into.set(key, value);
        else if (into[key].isObject() && value.isObject())
            merge(into.edit(key), value, keys);
        else
            reject("\"{}\" is already given in {}", fmt::join(keys, "."), fileOf(keys));
        keys.pop_back();
    }
}

// Follows the keys into each file for as far as they exist. A later file has to get strictly
// deeper to replace an earlier one, so the first wins a tie. The result is empty when no file has
// even the first key.
std::string JsonFolder::fileOf(const std::vector<std::string>& keys) const {
    std::string nearest;
    std::size_t deepest = 0;
    for (const auto& [file, content] : _files) {
        std::size_t depth = 0;
        for (const Value* node = &content; depth < keys.size() && node->has(keys[depth]);)
            node = &(*node)[keys[depth++]];
        if (depth > deepest) {
            deepest = depth;
            nearest = file.string();
        }
    }
    return nearest;
}

} // namespace lumbrook::bake
