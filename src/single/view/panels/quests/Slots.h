#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Event.h"

namespace lumbrook {

class AnimationClip;
class Button;
class Group;
class Image;
class SlotsReel;
class TextField;

/// The machine's news, on the machine.
struct SlotsEvent : Event {
    static constexpr EventType<SlotsEvent> SPIN_STARTED{"spinStarted"};
    static constexpr EventType<SlotsEvent> SPIN_ENDED{"spinEnded"};
    /// The call failed, or its answer names nothing that the reels can show.
    static constexpr EventType<SlotsEvent> SPIN_FAILED{"spinFailed"};
};

/// The three reels with their lever and spin button. A spin is one call to the server, whose answer names the prize
/// that the reels stop on; the panel around it shows and grants the prize.
class Slots : public Sprite {
public:
    static constexpr int REELS_NO = 3;

    Slots(int slotType, bool isJackpot) : _slotType(slotType), _isJackpot(isJackpot) {}

    /// Arms the spin button for the next spin, free or paid.
    void enableSpinAgain();
    /// Stops the machine from taking touches, for good.
    void lock();
    bool isJackpot() const { return _isJackpot; }

protected:
    void setUp() override;

private:
    void createSpinButton(std::string_view element);
    void onSpin();
    void onSpinResult(const Value& answer);
    void onSpinError();
    void onReelsStopped();
    void setLeverEnabled(bool enabled);

    int _slotType;
    bool _isJackpot;
    std::vector<Ref<SlotsReel>> _reels;
    Ref<AnimationClip> _lever;
    Ref<Button> _spinButton;
    Ref<Image> _coinSymbol;
    Ref<TextField> _txtSpinCost;
    bool _isSpinning = false;
};

} // namespace lumbrook
