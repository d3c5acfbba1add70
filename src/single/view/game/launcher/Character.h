#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class AnimationClip;

/// The mascot beside the launcher: it idles and blinks, hands the bubbles over and jumps for joy in the finale.
class Character : public Sprite {
public:
    explicit Character(int id) : _id(id) {}

    void load();
    /// Celebrates again and again.
    void success();

protected:
    void setUp() override;

private:
    void idle();
    void jump(int times);
    void play(std::string_view sequence, double fps, Action then = {}, bool backwards = false);

    int _id;
    Ref<AnimationClip> _clip;
    Action _then;
    bool _isBlinking = false;
    int _repeats = 0;
    bool _isCelebrating = false;
};

} // namespace lumbrook
