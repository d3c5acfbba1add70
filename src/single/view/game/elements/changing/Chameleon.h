#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Takes another colour of the board between every two shots.
class Chameleon : public Element {
public:
    using Element::Element;

    int takeTurn() override;

protected:
    void setUp() override;

private:
    std::vector<int> otherColors() const;
    Tween& spin(double scale);
    void changeColor();

    Ref<Image> _lizard;
};

} // namespace lumbrook
