/*
 * Expands the layout sources into a plain table: borrowed entries are copied in, shorthands become
 * named numbers and colors become integers. LayoutReader walks the merged sources recursively,
 * with expand() handling any value, expandEntry() an object and borrow() a name under "use". The
 * path of keys travels along so that a rejected value can be reported with its file and place.
 */
#include "data/Layout.h"

#include "data/JsonSource.h"

namespace lumbrook::bake {

namespace {

constexpr std::string_view PRESETS = "presets";
constexpr int DEEPEST_USE = 16;
constexpr std::string_view SCALE = "scale";

using Keys = std::vector<std::string>;

const std::map<std::string_view, Keys> SHORTHANDS = {
    {"xy", {"x", "y"}}, {"wh", {"width", "height"}}, {"xywh", {"x", "y", "width", "height"}}};

// Merges where both sides hold an object and otherwise lets top win. {"p": {"x": 1, "y": 2}}
// overlaid with {"p": {"y": 5}} gives x 1 and y 5.
void overlay(Value& base, const Value& top) {
    for (const auto& [key, value] : top.members()) {
        if (value.isObject() && base[key].isObject())
            overlay(base.edit(key), value);
        else
            base.set(key, value);
    }
}

Value named(std::string_view shorthand, const Value& numbers) {
    const Keys& names = SHORTHANDS.at(shorthand);
    if (numbers.items().size() != names.size() || !std::ranges::all_of(numbers.items(), &Value::isNumber))
        reject("expected {} numbers: {}", names.size(), fmt::join(names, ", "));
    Value result;
    for (std::size_t index = 0; index < names.size(); ++index)
        result.set(names[index], numbers.items()[index]);
    return result;
}

/// One scale for both directions, which the game reads as scaleX and scaleY; either one given beside it wins.
Value bothScales(const Value& source, const Value& scale) {
    if (!scale.isNumber())
        reject("expected a number: the scale in both directions");
    // The test looks at what the entry itself gives, not at what it has borrowed. So its own
    // scaleX wins in whichever order the keys come, while a borrowed scaleX is replaced by this
    // scale.
    Value result = Value::object();
    for (const std::string_view key : {"scaleX", "scaleY"})
        if (!source.has(key))
            result.set(key, scale);
    return result;
}

class LayoutReader {
public:
    LayoutReader(const Path& folder, const Palette& palette) : _sources(folder), _palette(palette) {}

    Value table() {
        // Presets are expanded with everything else, so a faulty one is reported even when nothing
        // uses it. Borrowing reads the sources, not this table, so they can be dropped afterwards.
        Value table = expand(_sources.merged(), {}, 0);
        table.erase(PRESETS);
        return table;
    }

private:
    Value expand(const Value& source, const Keys& keys, int depth) {
        try {
            if (source.isObject())
                return expandEntry(source, keys, depth);
            if (source.isText() && source.toText().starts_with('#'))
                return colorOf(source.toText());
            if (!source.isList())
                return source;
            // A grid of four numbers is a rectangle: [0, 0, 5, 2] becomes x 0, y 0, width 5 and
            // height 2. A list of another length is expanded item by item, and its items keep the
            // list's path.
            if (keys.back() == "grid" && source.size() == 4)
                return named("xywh", source);
            Value::List items;
            for (const Value& item : source.items())
                items.push_back(expand(item, keys, depth));
            return items;
        } catch (const std::invalid_argument& rejection) {
            throw ContentError(_sources.fileOf(keys), fmt::format("{}: {}", fmt::join(keys, "."), rejection.what()));
        }
    }

    Value expandEntry(const Value& source, const Keys& keys, int depth) {
        Value entry = Value::object();
        const Value& use = source["use"];
        // Borrowed entries go in first, in the order of their names, so a later one overrides an
        // earlier one and the entry's own keys override them all.
        for (const Value& name : use.isText() ? Value::List{use} : use.items())
            overlay(entry, borrow(name.toText(), depth + 1));
        for (const auto& [key, value] : source.members()) {
            Keys inner = keys;
            inner.push_back(key);
            if (SHORTHANDS.contains(key))
                overlay(entry, named(key, value));
            else if (key == SCALE)
                overlay(entry, bothScales(source, value));
            else if (key != "use")
                overlay(entry, Value::object({{key, expand(value, inner, depth)}}));
        }
        return entry;
    }

    // Finds a preset by name or else an entry by its dotted path: "shop.close" is "close" within
    // "shop". A preset wins over an entry of the same name. Depth counts nested uses, so a circle
    // ends in a rejection once it passes DEEPEST_USE.
    Value borrow(const std::string& name, int depth) {
        if (const auto known = _borrowed.find(name); known != _borrowed.end())
            return known->second;
        if (depth > DEEPEST_USE)
            reject("\"{}\" uses itself", name);
        const Keys keys = _sources.merged()[PRESETS].has(name) ? Keys{std::string(PRESETS), name} : split(name, ".");
        const Value* source = &_sources.merged();
        for (const std::string& key : keys)
            source = &(*source)[key];
        if (!source->isObject())
            reject("there is no preset or entry \"{}\"", name);
        // The right side of an assignment is evaluated first, so a name enters the cache only when
        // its expansion is complete.
        return _borrowed[name] = expand(*source, keys, depth);
    }

    // "#gold.rim" asks the palette for the shade "rim" of "gold"; without a dot the text goes in
    // whole, '#' included, with the shade "body". The answer's first character is dropped and the
    // rest read as hexadecimal: "#0000ff" becomes 255.
    Value colorOf(const std::string& text) const {
        const std::size_t dot = text.find('.');
        const std::string color = dot == text.npos ? _palette.shade(text, "body")
                                                   : _palette.shade(text.substr(1, dot - 1), text.substr(dot + 1));
        return std::stoi(color.substr(1), nullptr, 16);
    }

    JsonFolder _sources;
    const Palette& _palette;
    std::map<std::string, Value> _borrowed;
};

} // namespace

Value readLayout(const Path& folder, const Palette& palette) {
    return LayoutReader(folder, palette).table();
}

} // namespace lumbrook::bake
