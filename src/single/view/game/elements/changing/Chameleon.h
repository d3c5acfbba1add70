#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Takes another colour of the board between every two shots.
class Chameleon : public Element {
public:
    Chameleon(int color, Ptr<Sprite> container, int row = 0, int column = 0, Type bubbleType = CHAMELEON_TYPE)
        : Element(color, std::move(container), row, column, bubbleType) {}

    int takeTurn() override { return changeColor(); }
    /// Between two shots, while in view: spins, and takes another colour of the board. 1 when it took part.
    int changeColor();

protected:
    void setUp() override;

private:
    std::vector<int> otherColors() const;
    Tween& spin(double scale);
    void onAnimationFinished();

    Ref<Image> _lizard;
};

} // namespace lumbrook
