#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Swallows the shots that hit it before they can match, and bursts after the third.
class Toad : public Element {
public:
    explicit Toad(Ptr<Sprite> container, int row = 0, int column = 0, int eatenBubbles = 0)
        : Element(0, std::move(container), row, column, TOAD_TYPE), _eatenBubbles(eatenBubbles) {}

    /// The shot that hit it has landed beside it: it swallows it unless that is a bomb, a fireball or a meteorite.
    /// 0 while protected or full, else 1.
    int eat(CellVO* addedCell);
    int eatenBubbles() const { return _eatenBubbles; }
    void pop(int matchLength) override;
    BubbleObject toObject() const override;

protected:
    void setUp() override;
    std::string getAssetName() const override;
    void playIdleAnimation() override;

private:
    static constexpr FrameRange BETWEEN_BLINKS{30, 360};

    void swallow(Bubble& shot);
    void onSwallowed();

    int _eatenBubbles;
    Ref<Image> _eyeLids;
};

} // namespace lumbrook
