/*
 * Popping adds five to the board's count of mosquitos to add, unless the bubble is already
 * disposed.
 */
#include "single/view/game/elements/creatures/Mosquito.h"

#include "single/view/game/Board.h"

namespace lumbrook {

namespace {

constexpr int BITES = 5;

} // namespace

void Mosquito::pop(int matchLength) {
    if (!isDisposed())
        board().mosquitosToAdd += BITES;
    Element::pop(matchLength);
}

} // namespace lumbrook
