#include "single/view/game/elements/bursts/Bomb.h"

#include "platform/clips/AnimationClip.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr int BLAST_FPS = 60;
constexpr Duration BLAST_DELAY = frames(2);

} // namespace

int Bomb::activate(CellVO* addedCell) {
    return activate(addedCell ? addedCell->bubble.get() : nullptr);
}

int Bomb::activate(Bubble* collidingBubble) {
    if (isProtected() || std::exchange(_isActivated, true))
        return 0;
    toPop = true;
    _shotId = utils().shootCount;
    leaveGrid();
    utils().addBubbleAnimationToQueue(this);
    GameEffects::playSound("bomb");
    wearClip("bomb", Wear::InsteadOfPicture, BLAST_FPS);
    play({}, {this, &Bomb::animationEnd});
    animationTimeout.startOnce(BLAST_TIME_LIMIT_MILLIS, {this, &Bomb::animationEnd});
    onExplosion(collidingBubble);
    return 0;
}

void Bomb::onExplosion(const Bubble* shot) {
    for (const Ref<Bubble>& victim : grid().getNeighbours(_row, _column)) {
        if (!victim->isDestroyable())
            continue;
        victim->toDrop = true; // So that it does not fall before it pops.
        later(BLAST_DELAY, [victim, isCocoon = victim->is(COCOON_TYPE)] {
            if (isCocoon)
                victim->pop();
            victim->pop();
        });
        if (victim->is(BOMB_TYPE, LADYBUG_TYPE))
            utils().addBubbleAnimationToQueue(victim);
        else if (victim.get() != shot)
            grid().unregisterBubble(victim);
    }
}

void Bomb::animationEnd() {
    animationTimeout.stop();
    sendScore(BOMB_TYPE, 0);
    utils().finalizeBomb(_shotId);
    dispose();
}

} // namespace lumbrook
