#pragma once

#include "platform/runtime/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumbrook {

class Armature;
class TextureAtlas;
class Value;
struct ArmatureData;
struct SkeletonData;

/// The skeleton records of the game data (their format is described in SkeletonData.cpp) and the atlases that
/// armatures take their images from, each by name, and the armatures built from the two.
class SkeletonLibrary {
public:
    SkeletonLibrary();
    ~SkeletonLibrary();

    /// Takes a list or an object of records, in order. A record whose name is known already is passed over, so that
    /// nothing registered ever changes; one that is not sound is logged and passed over too.
    void registerRecords(const Value& records);
    /// The names of the registered skeletons, in the order they came.
    const std::vector<std::string>& registeredNames() const { return _registered; }
    /// Whether a registered skeleton defines an armature of that name.
    bool hasArmature(std::string_view name) const { return findArmature(name) != nullptr; }

    /// Replaces any atlas of that name.
    void addAtlas(const std::string& name, Ref<TextureAtlas> atlas);
    void removeAtlas(std::string_view name);
    Ref<TextureAtlas> atlas(std::string_view name) const;

    /// The armature of that name, from the first skeleton registered that defines one, with the images of the atlas
    /// of that name. Null, with the reason in the log, when there is no such armature or atlas, or the atlas lacks an
    /// image that the armature shows.
    Ref<Armature> buildArmature(std::string_view name, std::string_view atlasName) const;

private:
    std::shared_ptr<const ArmatureData> findArmature(std::string_view name) const;

    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> _skeletons;
    std::vector<std::string> _registered;
    std::map<std::string, Ref<TextureAtlas>, std::less<>> _atlases;
};

/// Moves every armature added to it on by the time that it is advanced by. It holds them until they are removed or
/// disposed of.
class SkeletonClock {
public:
    SkeletonClock();
    ~SkeletonClock();

    /// An armature added twice is advanced once.
    void add(Ref<Armature> armature);
    void remove(const Armature* armature);
    bool contains(const Armature* armature) const;
    std::size_t size() const { return _armatures.size(); }
    void clear() { _armatures.clear(); }

    void advanceTime(double seconds);
    /// Seconds that the clock has been advanced by in all.
    double time() const { return _time; }

private:
    std::vector<Ref<Armature>> _armatures;
    double _time = 0;
};

} // namespace lumbrook
