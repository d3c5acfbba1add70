#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A swarm that swallows the shot which lands beside it, and sends a firefly to every bubble of that colour in view.
class Firefly : public Element {
public:
    explicit Firefly(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(0, std::move(container), row, column, FIREFLY_TYPE) {}

    /// A shot has landed beside it.
    int activate(CellVO* addedCell = nullptr) override { return activate(addedCell, NO_COLOR); }
    /// Swallows the shot and sends a firefly to every bubble in view of the colour of the shot, or of `color` when
    /// there was none. The frames of the longest flight and one more; 0 when it sends none, is protected or has gone.
    int activate(CellVO* addedCell, int color);
    void pop(int) override { activate(); }
    /// It falls as a plain bubble would, without its clip.
    void drop() override {
        takeOffClip();
        Element::drop();
    }
    /// Never lit: a swarm is no target of the boosters.
    void highlight(double, bool) override {}

protected:
    void setUp() override;

private:
    /// Returns the length of the longest flight.
    int sendFireflies(int color) const;
};

} // namespace lumbrook
