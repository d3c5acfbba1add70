#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumbrook {

class Value;

/// Where a bone stands relative to its parent.
struct BonePose {
    double x = 0;
    double y = 0;
    double rotation = 0; // Radians, clockwise.
    double scaleX = 1;
    double scaleY = 1;

    bool operator==(const BonePose&) const = default;
};

struct BoneData {
    static constexpr int NO_PARENT = -1;

    std::string name;
    int parent = NO_PARENT; // The index of an earlier bone.
    BonePose rest;
};

/// An image of the atlas that an armature is built with, centred on a bone.
struct SlotData {
    int bone = 0;
    std::string image;
};

struct BoneKey {
    double time = 0; // Seconds from the animation's start.
    BonePose pose;
};

/// The keys of one bone, in time order; between two keys the pose moves linearly.
struct BoneTrack {
    int bone = 0;
    std::vector<BoneKey> keys;

    BonePose poseAt(double time) const;
};

struct AnimationData {
    std::string name;
    double duration = 0; // Seconds.
    bool loop = true;
    std::vector<BoneTrack> tracks;
};

/// What an armature is made of: its bones, parents before children, the images it shows, bottom to top within a bone,
/// and its animations.
struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;

    const AnimationData* animation(std::string_view name) const;
};

/// One skeleton record of the game data: a name and the armatures that it defines.
struct SkeletonData {
    std::string name;
    std::vector<std::shared_ptr<const ArmatureData>> armatures;

    /// Throws DataError, saying what is wrong where, when the record is not sound.
    static SkeletonData parse(const Value& record);
    /// Null when the skeleton defines no armature of that name.
    std::shared_ptr<const ArmatureData> armature(std::string_view name) const;
};

} // namespace lumbrook
