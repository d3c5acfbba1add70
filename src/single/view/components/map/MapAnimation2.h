#pragma once

#include "platform/display/Sprite.h"
#include "single/model/vos/MapAnimationVO2.h"

namespace lumbrook {

class AnimationClip;

/// A creature on the map that stands and idles, pops up here and there, or walks about in its box. Its position is
/// where its feet are. It starts switched off and without a clip.
class MapAnimation2 : public Sprite {
public:
    MapAnimation2(MapAnimationVO2 record, double rowTop) : vo(std::move(record)), sliceY(rowTop) {}

    const MapAnimationVO2 vo;
    const double sliceY; // The top of its row, from which the record's places are measured.

    /// Null until it has been enabled with its bundle loaded.
    const Ref<AnimationClip>& animation() const { return _animation; }
    /// Shows it; once switched off before, it fades in and starts again.
    void enabled();
    /// Hides, with nothing left running.
    void disabled();

protected:
    void setUp() override;

private:
    bool loadClip();
    void placeInBox();
    void start();
    /// Shows up at a new place of the box, then idles there.
    void appear();
    /// Either way when the record allows it, else as drawn.
    void faceAnyWay();
    void moveAbout();
    void onArrival();
    /// Plays one idle, pauses for the record's `delay` and goes on with `next`.
    void idleThen(void (MapAnimation2::*next)());
    void playIdle(bool loops);

    Ref<AnimationClip> _animation;
    bool _isDisabled = true; // Switched off: nothing of it runs.
};

} // namespace lumbrook
