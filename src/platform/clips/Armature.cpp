/*
 * Builds nested sprites from skeleton data and poses them for a point in time. play and
 * advanceTime set the animation and its time, then showPose works out the bones from these two
 * alone, so no pose depends on the one before. Bones, slots and images are matched by index, so
 * their order must stay that of the data.
 */
#include "platform/clips/Armature.h"

#include "platform/clips/SkeletonData.h"
#include "platform/display/Image.h"

#include <cmath>

namespace lumbrook {

namespace {

void place(DisplayObject& bone, const BonePose& pose) {
    bone.x = pose.x;
    bone.y = pose.y;
    bone.rotation = pose.rotation;
    bone.scaleX = pose.scaleX;
    bone.scaleY = pose.scaleY;
}

} // namespace

Armature::Armature(std::shared_ptr<const ArmatureData> data, std::vector<Ref<Texture>> images)
    : _data(std::move(data)), _images(std::move(images)) {}

void Armature::setUp() {
    Sprite::setUp();
    for (const BoneData& bone : _data->bones) {
        // Needs a parent to stand before its children in the data.
        Sprite& holder = bone.parent == BoneData::NO_PARENT ? *this : *_bones[bone.parent];
        _bones.push_back(holder.add<Sprite>());
    }
    for (std::size_t index = 0; index < _data->slots.size(); ++index) {
        const auto image = _bones[_data->slots[index].bone]->add<Image>(_images[index]);
        image->alignPivot();
    }
    _animation = _data->animations.empty() ? nullptr : &_data->animations.front();
    showPose();
}

void Armature::onDispose() {
    _bones.clear();
    _images.clear();
    // Makes advanceTime return early; showPose would otherwise look up the tracks' bones in the
    // emptied list.
    _animation = nullptr;
    Sprite::onDispose();
}

std::string_view Armature::armatureName() const {
    return _data->name;
}

bool Armature::play(std::string_view animation) {
    const AnimationData* found = _data->animation(animation);
    if (!found || isDisposed())
        return false;
    _animation = found;
    _time = 0;
    showPose();
    return true;
}

std::string_view Armature::animation() const {
    return _animation ? std::string_view(_animation->name) : std::string_view();
}

void Armature::advanceTime(double seconds) {
    if (!_animation || !(seconds > 0))
        return;
    const double duration = _animation->duration;
    // At 0.9 s of a looping 1 s animation, a step of 0.3 s leads to 0.2 s; without looping it
    // stays at 1 s. A duration of zero avoids fmod, which would give NaN.
    _time =
        _animation->loop && duration > 0 ? std::fmod(_time + seconds, duration) : std::min(_time + seconds, duration);
    showPose();
}

Ref<Sprite> Armature::bone(std::string_view name) const {
    const auto found = std::ranges::find(_data->bones, name, &BoneData::name);
    const auto index = static_cast<std::size_t>(found - _data->bones.begin());
    // Covers two cases: an unknown name gives an index past the end, and after disposal the list
    // is empty.
    return index < _bones.size() ? _bones[index] : nullptr;
}

void Armature::showPose() {
    // Tracks need not cover every bone, so the rest pose comes first; otherwise a bone would keep
    // what the previous animation did to it.
    for (std::size_t index = 0; index < _bones.size(); ++index)
        place(*_bones[index], _data->bones[index].rest);
    if (!_animation)
        return;
    for (const BoneTrack& track : _animation->tracks)
        place(*_bones[track.bone], track.poseAt(_time));
}

} // namespace lumbrook
