#pragma once

#include "platform/display/Sprite.h"
#include "single/view/components/map/TapWatcher.h"

namespace lumbrook {

class AnimationClip;
class TextField;
struct LockVO;

/// The player's closed gate on the map: a stain of goo, the time left and a chest. A tap offers to open it for coins.
class MapGate : public Sprite {
public:
    /// "7", "9:59", "10:00", "1:00:00".
    static std::string formatCountdown(int secondsLeft);

    /// Fades away. The chest of a gate that was bought stays behind, opens and throws out the boosters of its record,
    /// when the catalogue has one.
    void open(bool purchased, const LockVO* lock);

protected:
    void setUp() override;

private:
    Ref<AnimationClip> addClip(std::string_view animation, Point position);
    void updateCountdown();
    void onTouch(const TouchEvent& event);

    Ref<TextField> _txtTimer;
    Ref<AnimationClip> _chest;
    double _styleFontSize = 0;
    TapWatcher _tap;
};

} // namespace lumbrook
