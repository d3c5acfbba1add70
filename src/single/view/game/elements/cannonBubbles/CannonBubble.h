#pragma once

#include "single/view/game/Bubble.h"

namespace lumbrook {

/// A bubble in the launcher or in flight, and the base of the special shots. It has a position instead of a cell.
class CannonBubble : public Bubble {
public:
    /// The position is in the container's pixels, not a cell.
    CannonBubble(int color, Ptr<Sprite> container, int positionX = 0, int positionY = 0, Type bubbleType = NORMAL_TYPE);

    /// It has just been fired.
    virtual void launch() {}
    virtual void bounceOffWall() {}
    virtual void bounceOffCeiling() {}
    /// It is lost without having landed.
    void burst();
    /// Lets the player tap it for a bonus while it tumbles in the finale.
    void setupCatch();

    /// (cos angle, sin angle): the way it flies is the other way. A bounce turns one part of it round.
    static Point speedOf(double angle);

    double angle = 0; // At which it was fired.
    Point speed;

protected:
    void centerBubble() override;

private:
    Point _startPosition;
};

} // namespace lumbrook
