#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Destroys everything destroyable around it when a shot lands beside it, when it is popped and when it comes loose.
class Bomb : public Element {
public:
    explicit Bomb(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(0, std::move(container), row, column, BOMB_TYPE) {}

    /// The landing sets it off with the shot that landed, as long as no toad is swallowing that.
    int activate(CellVO* addedCell) override;
    /// Sets it off, unless it is protected or has gone off already. The turn waits through the animation queue.
    int activate(Bubble* collidingBubble = nullptr);
    void pop(int) override { activate(); }
    void drop() override { activate(); }

private:
    void onExplosion(const Bubble* shot);
    void animationEnd();

    bool _isActivated = false;
    int _shotId = 0; // The shot that set it off.
};

} // namespace lumbrook
