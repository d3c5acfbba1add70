#pragma once

#include "Support.h"
#include "platform/data/Value.h"

namespace lumbrook::bake {

/// JSON with comments. Rejects a key that an object has twice.
Value parseSource(std::string_view text);
Value readJson(const Path& file);

/// The objects of a folder's JSON files, merged deeply. A value that two files give is an error.
class JsonFolder {
public:
    explicit JsonFolder(const Path& folder);

    const Value& merged() const { return _merged; }
    /// The first file that gives the value at a path of keys, or else comes nearest to it.
    std::string fileOf(const std::vector<std::string>& keys) const;

private:
    void merge(Value& into, const Value& addition, std::vector<std::string>& keys) const;

    std::vector<std::pair<Path, Value>> _files;
    Value _merged = Value::object();
};

} // namespace lumbrook::bake
