#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Takes another colour of the board between every two shots.
class Chameleon : public Element {
public:
    using Element::Element;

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
