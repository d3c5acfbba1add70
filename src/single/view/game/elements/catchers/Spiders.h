#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A web. It wraps a shot that lands beside it into a new web, and five that hang together fall.
class Spiders : public Element {
public:
    explicit Spiders(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(WEB_COLOR, std::move(container), row, column, SPIDERS_TYPE) {}

    /// Wraps the shot in the cell into a new web, which it then sees whether five webs hang together.
    int activate(CellVO* cell) override;
    /// Lets the webs connected to `bubble` fall, if there are enough of them, and stops holding the offer of more
    /// shots for a web that it has wrapped.
    void checkForSpidersSize(const Ref<Bubble>& bubble);
    /// Calls off the size checks that it has in store.
    void disposeAnimation() override;

private:
    /// This new web takes the shot's place. True when its threads are closing round it, which takes a while.
    bool wrap(Bubble& shot);

    int _sizeChecks = 0; // Those it has in store.
};

} // namespace lumbrook
