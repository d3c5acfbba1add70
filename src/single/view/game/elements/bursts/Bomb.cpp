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
    wearClip("bomb", Wear::InsteadOfPicture, BLAST_FPS, {}, Layer::Animations, From::Place);
    _shotId = utils().shootCount;
    // Without its clip it stays where it is, spent, and sets nothing off. It is not left due to pop: the board would
    // then never come to rest, and the offer of more shots and the level's end would wait for it for good.
    if (!_clip) {
        toPop = false;
        return 0;
    }
    setOnTopLayer();
    board().raiseAnimations();
    play({}, {this, &Bomb::animationEnd});
    GameEffects::playSound("bomb");
    onExplosion(collidingBubble);
    leaveGrid();
    utils().addBubbleAnimationToQueue(this);
    animationTimeout.startOnce(BLAST_TIME_LIMIT_MILLIS, {this, &Bomb::animationEnd});
    return 0;
}

void Bomb::onExplosion(const Bubble* shot) {
    for (const Ref<Bubble>& victim : grid().getNeighbours(_row, _column)) {
        if (victim.get() == this || !victim->isDestroyable())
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
