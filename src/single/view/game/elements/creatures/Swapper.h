#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A colour bubble with a snake in it, which changes places with a plain neighbour between every two shots.
class Swapper : public Element {
public:
    Swapper(int color, Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(color, std::move(container), row, column, SWAPPER_TYPE) {}

    int takeTurn() override {
        swap();
        return 0;
    }
    /// Between two shots, while in view: changes places with a plain neighbour, if it has one.
    void swap();
    /// Its clip stops following it and falls inside it.
    void drop() override;

protected:
    void setUp() override;
    void playIdleAnimation() override;

private:
    static constexpr FrameRange IDLE_PAUSE{600, 1200};

    void swapWith(const Ref<Bubble>& partner);
    void onArrived();
};

} // namespace lumbrook
