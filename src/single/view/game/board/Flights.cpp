/*
 * Flies clips from a source bubble over to target bubbles and applies what follows on landing. A
 * target is first marked as a candidate, which keeps later draws from choosing it again, and then
 * a clip is launched, listed and sent along a swerving path. While it flies, a check after each
 * step looks at the target: a firefly whose target is leaving fades away, a butterfly turns to
 * another bubble or leaves the screen. The two lists hold what is still on its way, so a clip is
 * struck off once it lands or gives up, and the last firefly to go brings the board's status up to
 * date.
 */
#include "single/view/game/board/Flights.h"

#include "core/utils/ArrayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

// Paces are in frames per unit of the way.
constexpr double FIREFLY_PACE = 0.15;
constexpr double BUTTERFLY_PACE = 0.3;
// Growing takes less time than either flight, so a clip reaches full size on the way: over 200
// units it grows for 20 frames, while a firefly flies for 30 and a butterfly for 60.
constexpr double GROWTH_PACE = 0.1;
constexpr int SWERVE = 40;

constexpr double FIREFLY_START_SCALE = 0.7;
constexpr double FIREFLY_FADE_FRAMES = 10;
constexpr double BUTTERFLY_START_SCALE = 0.5;
constexpr double BUTTERFLY_FLIGHT_SCALE = 1.3;
constexpr double BUTTERFLY_FPS = 24;
constexpr int BUTTERFLY_TURNS = 3;
constexpr int BUTTERFLY_TURNS_ON_THE_WAY = 4;

// The flights hold a reference to their target, so these flags can still be read after the bubble
// has been disposed of in mid-flight.
bool isLeaving(const Bubble& bubble) {
    return bubble.toDrop || bubble.toPop || bubble.isDisposed();
}

// Either mark rules a bubble out, so a firefly and a butterfly are not sent to the same one.
bool isFreeTarget(const Bubble& bubble, const BoardUtils& utils) {
    return !isLeaving(bubble) && !bubble.isButterflyCandidate && !bubble.isFireflyCandidate &&
           utils.isVisibleOnBoard(bubble.row()) && bubble.asset();
}

} // namespace

void Flights::onDispose() {
    _fireflies.clear();
    _butterflies.clear();
    Object::onDispose();
}

void Flights::clear() {
    // Each list is emptied before its clips are disposed of, so nothing that a disposal sets off
    // can change the list being walked through. The board's status is not updated here, unlike
    // when the last firefly ends by itself.
    for (auto* clips : {&_fireflies, &_butterflies})
        for (const Ref<AnimationClip>& clip : std::exchange(*clips, {}))
            clip->dispose();
}

void Flights::forgetAll() {
    _fireflies.clear();
    _butterflies.clear();
}

// Returns null when there is no such clip, which callers test before they list or fly it.
Ref<AnimationClip> Flights::launch(std::string_view clipName, const Bubble& source, double scale) {
    Ref<AnimationClip> clip = _board.animationsContainer()->addChild(GameEffects::createBubbleClip(clipName));
    if (clip) {
        clip->setPosition(_board.globalToLocal(source.posGlobal()));
        clip->setScale(scale);
        clip->loop = true;
        clip->touchable = false;
    }
    return clip;
}

/// A swerving flight to a point of the board, head first.
Tween& Flights::fly(const Ref<AnimationClip>& clip, Point end, double pace, double scale, Action onStep,
                    bool isPacedStraight) {
    const Point control =
        end + Point{1.0 * MathUtil::randomInt(-SWERVE, SWERVE), 1.0 * MathUtil::randomInt(-SWERVE, SWERVE)};
    // The way is measured over both legs, by the control point. With the end 200 units off and a
    // detour that makes the legs 210 together, a pace of 0.3 gives 63 frames; paced straight, it
    // gives 60.
    const double way = isPacedStraight ? distance(clip->position(), end)
                                       : distance(clip->position(), control) + distance(control, end);
    // Compares the position with that of the step before. The art points upwards, hence the added
    // quarter turn: a step straight up has an angle of -pi/2 and leaves the rotation at 0. A step
    // of no length has no direction, so the last rotation stays.
    const auto turn = [flier = clip.get(), previous = clip->position(), onStep]() mutable {
        const Point step = flier->position() - std::exchange(previous, flier->position());
        if (step != Point())
            flier->rotation = std::atan2(step.y, step.x) + std::numbers::pi / 2;
        onStep();
    };
    // A butterfly that changes its target is still in its old flight, often inside that flight's
    // own step. Without this the old tweens would go on pulling at the clip beside the new ones.
    killTweensOf(clip);
    tween(clip, frames(way * GROWTH_PACE)).scale(scale);
    return tween(clip, frames(way * pace)).through({control, end}).ease(ease::LINEAR).onUpdate({clip, turn});
}

BubbleList Flights::getFireflyCandidates(int color) {
    BubbleList candidates = _board.grid().bubbles();
    std::erase_if(candidates, [&](const Ref<Bubble>& bubble) {
        const bool isPrey =
            bubble->isColorTaskCompatible() || bubble->is(Bubble::COLLECT_NUT_TYPE, Bubble::RACOON_TYPE);
        // Frozen is the one state that does not shield a bubble, since arrival can thaw it;
        // protection rules it out in either case.
        const bool isExposed = (bubble->state() == Bubble::NO_STATE || bubble->isFrozen()) && !bubble->isProtected();
        return !(isPrey && isExposed &&
                 (bubble->color() == color || bubble->color1() == color || bubble->color2() == color) &&
                 isFreeTarget(*bubble, _board.utils()));
    });
    for (const Ref<Bubble>& candidate : candidates)
        candidate->isFireflyCandidate = true;
    return candidates;
}

// Returns 0 when the clip is missing, and then nothing flies and nothing will arrive.
int Flights::flyFireflyAround(const Bubble& source, const Ref<Bubble>& target) {
    const Ref<AnimationClip> firefly = launch("fireflies", source, FIREFLY_START_SCALE);
    if (!firefly)
        return 0;
    firefly->setSequence(fmt::format("fly{}", target->color()));
    _fireflies.push_back(firefly);

    const Action watchTarget(this, [this, firefly, target] {
        if (!isLeaving(*target))
            return;
        // The flight is stopped before the fade begins, and the firefly counts as ended at once,
        // without waiting for the fade.
        killTweensOf(firefly);
        GameEffects::fadeAway(firefly, FIREFLY_FADE_FRAMES);
        endFirefly(firefly);
    });
    Tween& flight = fly(firefly, _board.globalToLocal(target->posGlobal()), FIREFLY_PACE, 1, watchTarget);
    flight.onComplete({this, [this, firefly, target] { onFireflyArrived(firefly, *target); }});
    return static_cast<int>(flight.duration().frames);
}

void Flights::onFireflyArrived(const Ref<AnimationClip>& firefly, Bubble& target) {
    target.isFireflyCandidate = false;
    // The half comes before the frozen test, so a half is exploded whatever its state. The target
    // is dealt with before endFirefly(), so that a board update by the last firefly sees the
    // result.
    if (target.is(Bubble::HALF_TYPE))
        target.explode(1);
    else if (target.isFrozen())
        target.setState(Bubble::NO_STATE);
    else
        target.pop();
    firefly->dispose();
    endFirefly(firefly);
}

void Flights::endFirefly(const Ref<AnimationClip>& firefly) {
    // The update needs both a firefly struck off by this call and an empty list. Of three
    // fireflies the first two leave 2 and 1 behind and the third updates the board; a call for one
    // that is no longer listed does nothing.
    if (std::erase(_fireflies, firefly) && _fireflies.empty())
        _board.utils().updateBoardStatus();
}

BubbleList Flights::getButterflyCandidates(int amount) {
    BubbleList pool = _board.grid().bubbles();
    std::erase_if(
        pool, [&](const Ref<Bubble>& bubble) { return !bubble->isPlain() || !isFreeTarget(*bubble, _board.utils()); });
    BubbleList candidates;
    // Each bubble drawn leaves the pool, so none comes twice, and the list may fall short: with
    // two free bubbles and an amount of 3, it holds two.
    while (std::ssize(candidates) < amount && !pool.empty())
        candidates.emplace_back(*ArrayUtil::getRandomElement(pool, true))->isButterflyCandidate = true;
    return candidates;
}

void Flights::flyButterflyAround(const Bubble& source, const Ref<Bubble>& target) {
    const Ref<AnimationClip> butterfly = launch("butterfly", source, BUTTERFLY_START_SCALE);
    if (!butterfly)
        return;
    target->setButterflyCountdown(BUTTERFLY_TURNS_ON_THE_WAY);
    butterfly->setSequence("fly");
    _butterflies.push_back(butterfly);
    flyButterflyTo(butterfly, target);
}

void Flights::flyButterflyTo(const Ref<AnimationClip>& butterfly, const Ref<Bubble>& target) {
    const Action watchTarget(this, [this, butterfly, target] {
        if (isLeaving(*target))
            changeLandBubble(butterfly);
    });
    fly(butterfly, _board.globalToLocal(target->posGlobal()), BUTTERFLY_PACE, BUTTERFLY_FLIGHT_SCALE, watchTarget)
        .onComplete({this, [this, butterfly, target] { onButterflyFlyComplete(butterfly, *target); }});
}

bool Flights::changeLandBubble(const Ref<AnimationClip>& butterfly) {
    // The old target is still marked or leaving at this point, so the draw cannot return it.
    const BubbleList others = getButterflyCandidates(1);
    if (others.empty())
        takeOffButterfly(butterfly, BUTTERFLY_PACE, ease::QUAD_OUT);
    else
        flyButterflyTo(butterfly, others.front());
    return !others.empty();
}

void Flights::onButterflyFlyComplete(const Ref<AnimationClip>& butterfly, Bubble& target) {
    // A target that is leaving on the last step of the way is given up as on any other step.
    if (isLeaving(target))
        return static_cast<void>(changeLandBubble(butterfly));
    // The butterfly does not wait above its target: it heads for another bubble and asks again
    // there, as often as needed.
    if (!_board.utils().canButterfliesLand()) {
        if (changeLandBubble(butterfly))
            target.isButterflyCandidate = false;
        return;
    }
    if (!target.isButterflied()) {
        target.setState(Bubble::BUTTERFLY_STATE);
        target.isButterflyCandidate = false;
    }
    target.setButterflyCountdown(BUTTERFLY_TURNS);
    if (!target.asset())
        return takeOffButterfly(butterfly, BUTTERFLY_PACE, ease::QUAD_OUT);
    // Once seated, the butterfly belongs to the bubble. Left in the list, it would count as flying
    // and clear() would dispose of it under the bubble.
    std::erase(_butterflies, butterfly);
    target.seatButterfly(butterfly, BUTTERFLY_TURNS);
}

void Flights::clearButterfly(const Ref<AnimationClip>& butterfly) {
    std::erase(_butterflies, butterfly);
    killTweensOf(butterfly);
    butterfly->dispose();
}

void Flights::takeOffButterfly(const Ref<AnimationClip>& butterfly, double pace, Ease ease, bool isPacedStraight) {
    // Off the list from here on, a departing butterfly no longer counts as flying, and clear()
    // does not reach it. One that a bubble lets go is not listed, and then this changes nothing.
    std::erase(_butterflies, butterfly);
    // The clip must be in the layer before fly() reads its position, because the way is measured
    // and flown in the layer's coordinates.
    butterfly->reparent(_board.animationsContainer());
    butterfly->loop = true;
    butterfly->setFps(BUTTERFLY_FPS);
    butterfly->setSequence("fly");
    const Point aboveTheScreen{1.0 * MathUtil::randomInt(150, 400), -100};
    // The point is taken in the coordinates of the board's view and used as they stand in the board's layer.
    const Point away = _board.parent() ? _board.parent()->globalToLocal(aboveTheScreen) : aboveTheScreen;
    fly(butterfly, away, pace, BUTTERFLY_FLIGHT_SCALE, {}, isPacedStraight)
        .ease(ease)
        .onComplete({this, [this, butterfly] { clearButterfly(butterfly); }});
}

} // namespace lumbrook
