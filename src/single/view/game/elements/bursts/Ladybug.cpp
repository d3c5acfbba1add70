/*
 * Goes off once: it clears its row, leaves the grid and plays its hit clip. The end of that clip
 * or a time limit, whichever comes first, leads to onWingsSpan. There the clip is sent off on a
 * flight of its own, the board is updated unless the ladybug was falling, and the ladybug is
 * disposed of.
 */
#include "single/view/game/elements/bursts/Ladybug.h"

#include "core/utils/MathUtil.h"
#include "platform/clips/AnimationClip.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr int WINGS_FPS = 55;
constexpr Duration FLIGHT_TIME = frames(120);
constexpr Duration SECOND_BLOW = frames(10); // A cocoon only cracks at the first.
constexpr double EXIT_Y = -270;

} // namespace

int Ladybug::activate(CellVO*) {
    // Protection is tested first, so a protected hit does not use up the single activation.
    if (isProtected() || std::exchange(_isActivated, true))
        return 0;
    GameEffects::playSound("ladybug");
    // Kept because more shots may have been counted by the time the wings have spread.
    _shotId = utils().shootCount;
    clearRow();
    wearClip("ladybug", Wear::InsteadOfPicture, WINGS_FPS, {}, Layer::Animations, From::Place);
    // Without its clip it stays on show where it was, out of the grid, and neither flies nor updates the board.
    if (_clip) {
        utils().addBubbleAnimationToQueue(this);
        play("hit", {this, &Ladybug::onWingsSpan});
        animationTimeout.startOnce(BLAST_TIME_LIMIT_MILLIS, {this, &Ladybug::onWingsSpan});
    }
    sendScore(LADYBUG_TYPE, 0);
    leaveGrid();
    return 0;
}

void Ladybug::drop() {
    _isDropping = true;
    activate();
}

void Ladybug::clearRow() {
    // Targets are gathered before the first pop, so changes to the grid cannot disturb the search;
    // one that an earlier pop disposed of is skipped below.
    BubbleList targets;
    for (const int offset : {1, 2, -1, -2})
        if (Ref<Bubble> target = grid().bubbleAt(_row, _column + offset))
            targets.push_back(std::move(target));
    for (const Ref<Bubble>& target : targets) {
        if (target.get() == this || target->isDisposed() || !target->isDestroyable())
            continue;
        if (target->is(COCOON_TYPE))
            later(SECOND_BLOW, [target] { target->pop(); });
        target->pop();
        grid().unregisterBubble(target);
    }
}

void Ladybug::onWingsSpan() {
    animationTimeout.stop();
    // flyAway empties _clip, so a second call, from the clip or the time limit, ends here.
    if (!_clip)
        return;
    flyAway();
    if (!_isDropping)
        utils().finalizeBomb(_shotId);
    dispose();
}

void Ladybug::flyAway() {
    GameEffects::playSound("ladybugFly");
    playLooping("fly");
    // Moved out of _clip so that the flight can go on after the ladybug is disposed of.
    const Ref<AnimationClip> clip = std::exchange(_clip, nullptr);
    clip->reparent(board().animationsContainer());

    const auto between = [](int least, int most) { return 1.0 * MathUtil::randomInt(least, most); };
    const Point exit = board().globalToLocal({between(200, 500), EXIT_Y});
    tween(clip, FLIGHT_TIME)
        .through({exit - Point{between(-60, 60), between(30, 50)}, exit - Point{between(-40, 40), between(-10, 20)},
                  exit - Point{between(-10, 10), between(-40, -20)}, exit})
        .ease(ease::LINEAR)
        .onComplete({clip, [flown = clip.get()] { onFlyAway(*flown); }});
}

void Ladybug::onFlyAway(AnimationClip& clip) {
    clip.dispose();
}

} // namespace lumbrook
