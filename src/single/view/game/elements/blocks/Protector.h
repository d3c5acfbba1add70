#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A toadstool that grows for three turns, and in the fourth shields the six cells around it with its spores.
class Protector : public Element {
public:
    /// `cycleState` is the number of its spots that are lit.
    explicit Protector(Ptr<Sprite> container, int row = 0, int column = 0, int cycleState = 0);

    void activateOnInit() override;
    int takeTurn() override {
        activate();
        return 0;
    }
    using Element::activate;
    /// Between two shots, while in view: steps on in its cycle, and shields its neighbours at the end of it.
    void activate();
    void drop() override;
    BubbleObject toObject() const override;
    /// Its count over the turns; at 4 it shields.
    int cycleCounter() const { return _cycleCounter; }

protected:
    void setUp() override;
    void onDispose() override;

private:
    void protectNeighbours();
    void releaseNeighbours();
    void playGrowth();
    void rest();

    int _cycleCounter;
    bool _isActive = false;
    std::vector<Weak<Bubble>> _protected; // In this cycle or an earlier one.
};

} // namespace lumbrook
