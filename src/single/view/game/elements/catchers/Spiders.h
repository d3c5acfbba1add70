#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A web. It wraps a shot that lands beside it into a new web, and five that hang together fall.
class Spiders : public Element {
public:
    explicit Spiders(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(WEB_COLOR, std::move(container), row, column, SPIDERS_TYPE) {}

    int activate(CellVO* cell) override;
    /// Lets the webs connected to this one fall, if there are enough of them.
    void checkForSpidersSize();
    /// Calls off the size check that it has in store.
    void disposeAnimation() override;

private:
    void wrap(Bubble& shot);

    bool _checksSize = false;
};

} // namespace lumbrook
