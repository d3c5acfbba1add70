#pragma once

#include "single/view/game/elements/Element.h"
#include "single/view/game/elements/IHanger.h"

namespace lumbrook {

/// Holds up everything connected to it, as the top row does, and falls once it holds nothing.
class Ghost : public Element, public IHanger {
public:
    explicit Ghost(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(0, std::move(container), row, column, GHOST_TYPE) {}

    /// Nothing: it falls like a bubble.
    void activateHanger() override {}
    void moveBubble(int row, int column, Point destination, Action onComplete, double moveTime, double delay,
                    Ease ease) override;

protected:
    void setUp() override;
};

} // namespace lumbrook
