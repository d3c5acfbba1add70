#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A colour bubble with a snake in it, which changes places with a plain neighbour between every two shots.
class Swapper : public Element {
public:
    using Element::Element;

    int takeTurn() override;

protected:
    void setUp() override;
    void playIdleAnimation() override;

private:
    static constexpr FrameRange IDLE_PAUSE{600, 1200};

    void swap(const Ref<Bubble>& partner);
    void onArrived();
};

} // namespace lumbrook
