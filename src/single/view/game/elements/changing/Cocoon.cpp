#include "single/view/game/elements/changing/Cocoon.h"

#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr int CRACK_WAIT = 5;
constexpr int CRACK_FPS = 60;

} // namespace

int Cocoon::crack() {
    if (isProtected() || isDisposed() || std::exchange(_isCracked, true))
        return 0;
    GameEffects::playSound("cocoon");
    const Ref<AnimationClip> clip = GameEffects::createBubbleClip("cocoon");
    if (!clip)
        return 0; // It keeps its look, but the next blow pops it.
    sendScore(COCOON_TYPE);
    setType(NORMAL_TYPE);
    playClipHere(clip, CRACK_FPS, {this, &Cocoon::onCocoonDestroyed});
    return CRACK_WAIT;
}

void Cocoon::onCocoonDestroyed() {
    setType(NORMAL_TYPE);
    if (_overlay)
        addChild(_overlay); // Back on top of the new picture.
    // On its way out it shows as a plain bubble of its colour, not as the goal's.
    if ((toPop || toDrop) && BoardUtils::isCarrot(color()))
        fakeBubbleImage(fmt::format("bubble{}", color()));
}

int Cocoon::activate(CellVO* addedCell) {
    const Bubble* landed = addedCell ? addedCell->bubble.get() : nullptr;
    return landed && landed->is(MULTICOLOR_TYPE, HALF_TYPE) ? 0 : crack();
}

// Beside a multicolour or a half it stays shut, and only thaws if it is frozen.
void Cocoon::onExplosionNearby(Bubble& exploding) {
    if (is(COCOON_TYPE) && !exploding.is(MULTICOLOR_TYPE, HALF_TYPE))
        crack();
    else
        Element::onExplosionNearby(exploding);
}

void Cocoon::pop(int matchLength) {
    if (_isCracked)
        Element::pop(matchLength);
    else if (isProtected())
        toPop = isMatched = false; // It stays, so shots and searches must find it again.
    else
        crack();
}

void Cocoon::drop() {
    crack();
    Element::drop();
}

} // namespace lumbrook
