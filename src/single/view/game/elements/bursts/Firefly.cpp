/*
 * Settles on one colour, swallows the shot, sends a firefly to each candidate of that colour and
 * pops the swarm. All refusals come before the first effect, so a refused call changes nothing on
 * the board. A pop from outside takes the same path through activate, without a cell.
 */
#include "single/view/game/elements/bursts/Firefly.h"

#include "core/utils/ArrayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/board/Flights.h"
#include "single/view/game/systems/ShootSystem.h"

namespace lumbrook {

void Firefly::setUp() {
    Element::setUp();
    constexpr Point CLIP_OFFSET{0, -3}; // From its place.
    wearClip("firefly", Wear::InsteadOfPicture, 0, CLIP_OFFSET, Layer::Animations, From::Place);
    playLooping("idle");
}

int Firefly::activate(CellVO* addedCell, int color) {
    // The attached bubble's colour wins over the argument, and a random available colour stands in
    // when the result cannot be played.
    if (const int shotColor = ShootSystem::instance()->attachedBubbleColor; shotColor != NO_COLOR)
        color = shotColor;
    if (!isPlayColor(color))
        color = ArrayUtil::getRandomElement(utils().getAvailableColors()).value_or(NO_COLOR);
    // With no colour left to send it stays, for a later shot.
    if (isProtected() || !isPlayColor(color) || isDisposed())
        return 0;
    GameEffects::playSound("firefly");
    if (const Ref<Bubble> shot = addedCell ? addedCell->bubble : nullptr; shot && isMatchColor(shot->color()))
        shot->popSilently();
    const int longest = sendFireflies(color);
    // The base pop, since this class's own pop would call activate again.
    Element::pop();
    return longest > 0 ? longest + 1 : 0;
}

int Firefly::sendFireflies(int color) const {
    int longest = 0;
    for (const Ref<Bubble>& target : utils().flights().getFireflyCandidates(color)) {
        target->setColor(color); // Tells a half bubble which of its colours goes.
        longest = std::max(longest, utils().flights().flyFireflyAround(*this, target));
    }
    return longest;
}

} // namespace lumbrook
