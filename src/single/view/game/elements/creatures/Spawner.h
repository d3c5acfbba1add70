#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A colour bubble that swells from turn to turn, and at every third spits a new bubble onto the board.
class Spawner : public Element {
public:
    Spawner(int color, Ptr<Sprite> container, int row = 0, int column = 0, int cycleCounter = 0)
        : Element(color, std::move(container), row, column, SPAWNER_TYPE), _cycleCounter(cycleCounter) {}

    int takeTurn() override { return countDown(); }
    /// Between two shots: counts on, and grows a bubble at the end of its count. 20 when it grows one, else 0.
    int countDown();
    void pop(int matchLength) override;
    /// It falls as a plain bubble would, without its clip.
    void drop() override {
        takeOffClip();
        Element::drop();
    }
    BubbleObject toObject() const override;
    /// The turns it has counted towards its next bubble.
    int cycleCounter() const { return _cycleCounter; }

protected:
    std::string getAssetName() const override;

private:
    void spawn();

    int _cycleCounter;
    bool _isArmed = false; // It counts, in view or not, once it has been seen.
};

} // namespace lumbrook
