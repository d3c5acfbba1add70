#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Destroys everything destroyable around it when a shot lands beside it, when it is popped and when it comes loose.
class Bomb : public Element {
public:
    using Element::Element;

    int activate(CellVO* landed) override;
    void pop(int) override { activate(nullptr); }
    void drop() override { activate(nullptr); }

private:
    void onExplosion(const Bubble* shot);
    void animationEnd();

    bool _isActivated = false;
};

} // namespace lumbrook
