#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

class TextField;

/// A colour bubble that counts the turns down, and then leaps to the launcher and eats a shot.
class Racoon : public Element {
public:
    explicit Racoon(const BubbleObject& record) : Element(record), _cycleCounter(record.cycleCounter) {}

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
