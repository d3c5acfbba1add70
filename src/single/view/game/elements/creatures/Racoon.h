#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

class TextField;

/// A colour bubble that counts the turns down, and then leaps to the launcher and eats a shot.
class Racoon : public Element {
public:
    /// `cycleState` is the count of turns left.
    Racoon(int color, Ptr<Sprite> container, int row = 0, int column = 0, int cycleState = 0)
        : Element(color, std::move(container), row, column, RACOON_TYPE), _cycleCounter(cycleState) {}

    int takeTurn() override {
        activate();
        return 0;
    }
    using Element::activate;
    /// Between two shots, while in view: counts down, and at the end of its count eats a shot.
    void activate();
    void pop(int matchLength) override;
    BubbleObject toObject() const override;
    /// The turns left until it eats a shot.
    int cycleCounter() const { return _cycleCounter; }

protected:
    void setUp() override;

private:
    void leapToLauncher();
    static void eatShot();

    int _cycleCounter;
    Ref<TextField> _txtCount;
};

} // namespace lumbrook
