#pragma once

#include <set>
#include <string>
#include <string_view>

namespace lumbrook {

class Value;

/// The skeleton records of the game data, `{"name": ..., "armature": [{"name": ...}]}`. The game never builds an
/// armature; it only asks whether one is defined.
class SkeletonLibrary {
public:
    /// Takes a list or an object of records. A record whose name is already known changes nothing.
    void registerRecords(const Value& records);
    bool hasArmature(std::string_view name) const;

private:
    std::set<std::string> _skeletons;
    std::set<std::string, std::less<>> _armatures;
};

} // namespace lumbrook
