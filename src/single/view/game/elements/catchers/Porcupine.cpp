/*
 * Spins at a shot that made no match and pops it silently; a matched shot, or any shot while it is
 * protected, gets no reaction.
 */
#include "single/view/game/elements/catchers/Porcupine.h"

#include "platform/clips/AnimationClip.h"
#include "single/view/game/Board.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

void Porcupine::setUp() {
    Element::setUp();
    constexpr Point CLIP_OFFSET{0, -5}; // From its place.
    wearClip("porcupine", Wear::InsteadOfPicture, 0, CLIP_OFFSET, Layer::Animations, From::Place);
    if (_clip)
        _clip->touchable = false;
    startIdling(IDLE_PAUSE, IDLE_PAUSE);
}

int Porcupine::activate(CellVO* addedCell) {
    const Ref<Bubble> shot = addedCell->bubble;
    if (isProtected() || (shot && shot->isMatched))
        return 0;
    GameEffects::playSound("porcupineSpin");
    play("pop");
    startIdling(IDLE_PAUSE, IDLE_PAUSE);
    // A shot already due to pop gets the spin but is not popped a second time.
    if (!shot || shot->toPop)
        return 0;
    shot->popSilently();
    return 1;
}

} // namespace lumbrook
