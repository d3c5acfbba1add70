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

    /// The clock that armatures run on, in seconds since it started; it runs whether or not an armature exists.
    void advanceTime(double seconds) { _time += seconds; }
    double time() const { return _time; }

private:
    std::set<std::string> _skeletons;
    std::set<std::string, std::less<>> _armatures;
    double _time = 0;
};

} // namespace lumbrook
