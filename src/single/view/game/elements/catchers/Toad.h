#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Swallows the shots that hit it before they can match, and bursts after the third.
class Toad : public Element {
public:
    explicit Toad(const BubbleObject& record) : Element(record), _eatenBubbles(record.eatenBubbles) {}

    int activate(CellVO* landed) override;
    void pop(int matchLength) override;
    BubbleObject toObject() const override;

protected:
    void setUp() override;
    std::string getAssetName() const override;
    void playIdleAnimation() override;

private:
    void eat(Bubble& shot);
    void onSwallowed();

    int _eatenBubbles;
    Ref<Image> _eyeLids;
};

} // namespace lumbrook
