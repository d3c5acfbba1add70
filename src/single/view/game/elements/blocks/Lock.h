#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A colour bubble that keeps the two beside it in its row locked until it pops or falls.
class Lock : public Element {
public:
    Lock(int color, Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(color, std::move(container), row, column, LOCK_TYPE) {}

    void activateOnInit() override { lockBubbles(); }
    /// Locks the neighbours to its left and right.
    void lockBubbles() const { setNeighboursState(LOCKED_STATE); }
    /// Once. It clears whatever state the two have by then.
    void unlockBubbles();
    void pop(int matchLength) override;
    void drop() override;

protected:
    void setUp() override;

private:
    void setNeighboursState(State state) const;

    Ref<Image> _padlock;
};

} // namespace lumbrook
