#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A swarm that swallows the shot which lands beside it, and sends a firefly to every bubble of that colour in view.
class Firefly : public Element {
public:
    using Element::Element;

    int activate(CellVO* landed) override;
    void pop(int) override { activate(nullptr); }
    void highlight(double, bool) override {}

protected:
    void setUp() override;

private:
    /// Returns the length of the longest flight.
    int sendFireflies(int color) const;
};

} // namespace lumbrook
