#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Pops the shot that lands beside it and throws a meteorite to the launcher, as an extra shot. Popping it throws one
/// too; falling does not.
class Firestarter : public Element {
public:
    explicit Firestarter(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(0, std::move(container), row, column, FIRESTARTER_TYPE) {}

    int activate(CellVO* addedCell = nullptr) override;
    /// Nothing: its projectile flies on its own.
    void disposeAnimation() override {}
    void pop(int) override { activate(); }

private:
    void flyProjectile();
};

} // namespace lumbrook
