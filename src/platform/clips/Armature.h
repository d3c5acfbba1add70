#pragma once

#include "platform/display/Sprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace lumbrook {

class Texture;
struct AnimationData;
struct ArmatureData;

/// A skeleton shown: one group for each bone, nested like the bones, with the images of the slots on them. It plays
/// one animation at a time, its first from the start when it is made, and moves only when it is advanced (the
/// skeleton clock does that on every frame).
class Armature : public Sprite {
public:
    /// `images` holds one texture for each slot of the data, in order.
    Armature(std::shared_ptr<const ArmatureData> data, std::vector<Ref<Texture>> images);

    std::string_view armatureName() const;
    /// Starts an animation from its beginning; false, changing nothing, when the armature has none of that name.
    bool play(std::string_view animation);
    /// Empty when the armature has no animation.
    std::string_view animation() const;
    /// Seconds into the current animation.
    double time() const { return _time; }
    /// Moves the current animation on by some seconds and poses the bones for its new time.
    void advanceTime(double seconds);
    /// The group of a bone, which stands where the bone's pose puts it; null when there is none of that name.
    Ref<Sprite> bone(std::string_view name) const;

protected:
    void setUp() override;
    void onDispose() override;

private:
    void showPose();

    std::shared_ptr<const ArmatureData> _data;
    std::vector<Ref<Texture>> _images;
    std::vector<Ref<Sprite>> _bones;
    const AnimationData* _animation = nullptr;
    double _time = 0;
};

} // namespace lumbrook
