/*
 * Pops the shot and itself, while a projectile flies to the moves counter and loads a meteorite on
 * arrival. The projectile carries on after the firestarter has popped, so its callback captures
 * only the clip. It counts as a pending animation from take-off until the meteorite has been
 * loaded into the cannon.
 */
#include "single/view/game/elements/bursts/Firestarter.h"

#include "core/utils/MathUtil.h"
#include "platform/clips/AnimationClip.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr Duration FLIGHT_TIME = frames(30);
constexpr Point ABOVE_THE_COUNT{0, -40};
constexpr Point ABOVE_THE_PLACE{0, -3}; // Where the projectile sets off, from the firestarter's place.

} // namespace

int Firestarter::activate(CellVO* addedCell) {
    if (isDisposed())
        return 0;
    GameEffects::playSound("lavaHit");
    if (const Ref<Bubble> shot = addedCell ? addedCell->bubble : nullptr; shot && !shot->toPop)
        shot->pop();
    flyProjectile();
    // The base pop, because the override here leads back to activate.
    Element::pop();
    return 0;
}

void Firestarter::flyProjectile() {
    const Ref<AnimationClip> projectile = GameEffects::createBubbleClip("firestarterProjectile");
    if (!projectile)
        return;
    const Point target = board().cannon().movesLeftCenter() + ABOVE_THE_COUNT;
    const Point start = posGlobal() + ABOVE_THE_PLACE;
    addAboveBoard(projectile, start);
    // A quarter turn is taken off, so a flight at an angle of pi / 2 leaves the clip unrotated.
    projectile->rotation = MathUtil::getAngle(start.x, start.y, target.x, target.y) - std::numbers::pi / 2;
    projectile->loop = true;
    projectile->play();
    utils().addPendingAnimation(projectile);
    tween(projectile, FLIGHT_TIME).position(target).ease(ease::LINEAR).onComplete(lasting([projectile] {
        projectile->dispose();
        board().cannon().loadSpecial(METEORITE_TYPE);
        GameEffects::playSound("lavaSling");
        utils().removePendingAnimationFromQueue(projectile);
    }));
}

} // namespace lumbrook
