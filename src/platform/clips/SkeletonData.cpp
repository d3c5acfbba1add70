#include "platform/clips/SkeletonData.h"

#include "platform/data/Bytes.h"
#include "platform/data/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

// A skeleton record, one of the list (or object) under "ANIMATIONS" in the game data:
//
//   {"name": "loading",
//    "armature": [{"name": "loadingAnim",
//                  "bone": [{"name": "body"},
//                           {"name": "arm", "parent": "body", "x": 12, "y": -4, "rotation": 30, "scaleX": 1}],
//                  "slot": [{"bone": "body", "image": "loading/body"}, {"bone": "arm", "image": "loading/arm"}],
//                  "animation": [{"name": "wave", "duration": 1.5, "loop": true,
//                                 "bone": [{"name": "arm", "key": [{"time": 0, "rotation": 30},
//                                                                  {"time": 0.75, "rotation": -30, "y": -6},
//                                                                  {"time": 1.5, "rotation": 30}]}]}]}]}
//
// The record's name is the skeleton's; an armature is built by its own name. Every list may be left out.
// - A bone stands at its rest pose relative to its parent, which must be listed before it (a bone without one hangs
//   from the armature itself). Positions are in stage units, rotations in degrees clockwise; a pose field left out is
//   0, or 1 for a scale.
// - A slot shows an image of the atlas that the armature is built with, centred on its bone. Images are drawn in the
//   order of their bones, and on one bone in the order of the slots.
// - An animation moves bones by keys: a key gives a bone's pose at a time in seconds, a field left out keeping the
//   bone's rest value, and between two keys the pose moves linearly (a rotation from 0 to 360 turns once). Keys come
//   in rising time order, from 0 to the duration, which is the last key's time unless given. A looping animation
//   (the default) starts again after its duration; any other holds its last pose.

namespace lumbrook {

namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw DataError(fmt::format(format, std::forward<Args>(args)...));
}

const Value::List& listOf(const Value& owner, std::string_view key, std::string_view where) {
    static const Value::List none;
    const Value& list = owner[key];
    if (list.isAbsent())
        return none;
    if (!list.isList())
        fail("{}: \"{}\" is not a list", where, key);
    return list.items();
}

std::string textOf(const Value& owner, std::string_view key, std::string_view where) {
    const Value& text = owner[key];
    if (!text.isText() || text.toText().empty())
        fail("{}: \"{}\" is not a text", where, key);
    return text.toText();
}

std::string nameOf(const Value& item, std::string_view what, std::string_view where) {
    if (!item.isObject())
        fail("{}: a {} is not an object", where, what);
    if (!item["name"].isText() || item["name"].toText().empty())
        fail("{}: a {} has no name", where, what);
    return item["name"].toText();
}

double numberOf(const Value& item, std::string_view key, double fallback, std::string_view where) {
    const Value& number = item[key];
    if (number.isAbsent())
        return fallback;
    if (!number.isNumber() || !std::isfinite(number.toNumber()))
        fail("{}: \"{}\" is not a number", where, key);
    return number.toNumber();
}

BonePose poseOf(const Value& item, const BonePose& fallback, std::string_view where) {
    return {.x = numberOf(item, "x", fallback.x, where),
            .y = numberOf(item, "y", fallback.y, where),
            .rotation = numberOf(item, "rotation", fallback.rotation / RADIANS_PER_DEGREE, where) * RADIANS_PER_DEGREE,
            .scaleX = numberOf(item, "scaleX", fallback.scaleX, where),
            .scaleY = numberOf(item, "scaleY", fallback.scaleY, where)};
}

int boneIndex(const ArmatureData& armature, std::string_view name) {
    const auto found = std::ranges::find(armature.bones, name, &BoneData::name);
    return found == armature.bones.end() ? BoneData::NO_PARENT : static_cast<int>(found - armature.bones.begin());
}

/// A bone of those read so far, by the name that `key` gives.
int boneNamed(const ArmatureData& armature, const Value& owner, std::string_view key, std::string_view where) {
    const std::string name = textOf(owner, key, where);
    const int index = boneIndex(armature, name);
    if (index == BoneData::NO_PARENT)
        fail("{}: there is no bone \"{}\"{}", where, name, key == "parent" ? " before it" : "");
    return index;
}

void readBones(ArmatureData& armature, const Value& item, std::string_view where) {
    for (const Value& bone : listOf(item, "bone", where)) {
        BoneData data{.name = nameOf(bone, "bone", where)};
        const std::string at = fmt::format("{}, bone \"{}\"", where, data.name);
        if (boneIndex(armature, data.name) != BoneData::NO_PARENT)
            fail("{}: two bones have that name", at);
        if (!bone["parent"].isAbsent())
            data.parent = boneNamed(armature, bone, "parent", at);
        data.rest = poseOf(bone, {}, at);
        armature.bones.push_back(std::move(data));
    }
}

void readSlots(ArmatureData& armature, const Value& item, std::string_view where) {
    const Value::List& slots = listOf(item, "slot", where);
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const std::string at = fmt::format("{}, slot {}", where, index + 1);
        if (!slots[index].isObject())
            fail("{}: it is not an object", at);
        armature.slots.push_back(
            {.bone = boneNamed(armature, slots[index], "bone", at), .image = textOf(slots[index], "image", at)});
    }
}

BoneTrack trackOf(const ArmatureData& armature, const Value& item, std::string_view where) {
    const std::string name = nameOf(item, "bone", where);
    const std::string at = fmt::format("{}, bone \"{}\"", where, name);
    BoneTrack track{.bone = boneIndex(armature, name)};
    if (track.bone == BoneData::NO_PARENT)
        fail("{}: the armature has no such bone", at);
    for (const Value& key : listOf(item, "key", at)) {
        if (!key.isObject() || key["time"].isAbsent())
            fail("{}: a key has no time", at);
        const double time = numberOf(key, "time", 0, at);
        if (time < 0 || (!track.keys.empty() && time <= track.keys.back().time))
            fail("{}: the key at {} s is not later than the one before it", at, time);
        track.keys.push_back({.time = time, .pose = poseOf(key, armature.bones[track.bone].rest, at)});
    }
    if (track.keys.empty())
        fail("{}: it has no key", at);
    return track;
}

void readAnimations(ArmatureData& armature, const Value& item, std::string_view where) {
    for (const Value& animation : listOf(item, "animation", where)) {
        AnimationData data{.name = nameOf(animation, "animation", where)};
        const std::string at = fmt::format("{}, animation \"{}\"", where, data.name);
        if (armature.animation(data.name))
            fail("{}: two animations have that name", at);
        double lastKey = 0;
        for (const Value& track : listOf(animation, "bone", at)) {
            data.tracks.push_back(trackOf(armature, track, at));
            if (std::ranges::count(data.tracks, data.tracks.back().bone, &BoneTrack::bone) > 1)
                fail("{}: bone \"{}\" is moved twice", at, armature.bones[data.tracks.back().bone].name);
            lastKey = std::max(lastKey, data.tracks.back().keys.back().time);
        }
        data.duration = numberOf(animation, "duration", lastKey, at);
        if (data.duration < lastKey)
            fail("{}: its duration of {} s ends before its last key, at {} s", at, data.duration, lastKey);
        const Value& loop = animation["loop"];
        if (!loop.isAbsent() && !loop.isBoolean())
            fail("{}: \"loop\" is neither true nor false", at);
        data.loop = loop.boolOr(true);
        armature.animations.push_back(std::move(data));
    }
}

} // namespace

BonePose BoneTrack::poseAt(double time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &BoneKey::time);
    if (next == keys.begin())
        return keys.front().pose;
    if (next == keys.end())
        return keys.back().pose;
    const BoneKey& previous = *(next - 1);
    const double progress = (time - previous.time) / (next->time - previous.time);
    const auto between = [progress](double from, double to) { return from + (to - from) * progress; };
    const BonePose &from = previous.pose, &to = next->pose;
    return {.x = between(from.x, to.x),
            .y = between(from.y, to.y),
            .rotation = between(from.rotation, to.rotation),
            .scaleX = between(from.scaleX, to.scaleX),
            .scaleY = between(from.scaleY, to.scaleY)};
}

const AnimationData* ArmatureData::animation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &AnimationData::name);
    return found == animations.end() ? nullptr : &*found;
}

SkeletonData SkeletonData::parse(const Value& record) {
    SkeletonData skeleton{.name = nameOf(record, "skeleton record", "a skeleton")};
    const std::string where = fmt::format("skeleton \"{}\"", skeleton.name);
    for (const Value& item : listOf(record, "armature", where)) {
        ArmatureData armature{.name = nameOf(item, "armature", where)};
        const std::string at = fmt::format("{}, armature \"{}\"", where, armature.name);
        if (skeleton.armature(armature.name))
            fail("{}: two armatures have that name", at);
        readBones(armature, item, at);
        readSlots(armature, item, at);
        readAnimations(armature, item, at);
        skeleton.armatures.push_back(std::make_shared<const ArmatureData>(std::move(armature)));
    }
    return skeleton;
}

std::shared_ptr<const ArmatureData> SkeletonData::armature(std::string_view name) const {
    const auto found = std::ranges::find_if(armatures, [name](const auto& armature) { return armature->name == name; });
    return found == armatures.end() ? nullptr : *found;
}

} // namespace lumbrook
