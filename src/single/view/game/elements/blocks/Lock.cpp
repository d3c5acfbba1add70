/*
 * Puts a state on the bubbles left and right of it and clears it when it goes. Popping and falling
 * both unlock first, then leave the rest to the base class.
 */
#include "single/view/game/elements/blocks/Lock.h"

#include "platform/display/Image.h"
#include "single/view/game/Board.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr double FADE_FRAMES = 10;

} // namespace

void Lock::setUp() {
    Element::setUp();
    _padlock = addOverlay("lock");
}

void Lock::setNeighboursState(State state) const {
    for (const int side : {-1, 1})
        if (const Ref<Bubble> neighbour = grid().bubbleAt(_row, _column + side))
            neighbour->setState(state);
}

void Lock::unlockBubbles() {
    if (!_padlock || isDisposed())
        return;
    GameEffects::playSound("unlock");
    setNeighboursState(NO_STATE);
    // Giving the padlock away empties the field, which makes a later call return early.
    GameEffects::fadeAway(std::exchange(_padlock, nullptr), FADE_FRAMES);
}

void Lock::pop(int matchLength) {
    unlockBubbles();
    Element::pop(matchLength);
}

void Lock::drop() {
    unlockBubbles();
    Element::drop();
}

} // namespace lumbrook
