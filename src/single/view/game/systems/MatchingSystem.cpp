/*
 * Works out what a shot sets off once it rests in a cell, and how many frames its effects ask for.
 * land() runs its stages in a fixed order: neighbours that act before a match, the match itself,
 * then the other neighbours; a last step makes the bubbles around swing. The cell is read again
 * between stages, because an earlier one may have taken the shot out of it. explodeMatched() sets
 * toPop at once although the bubbles burst one after another, and later stages use that flag to
 * tell a live shot from a spent one.
 */
#include "single/view/game/systems/MatchingSystem.h"

#include "core/utils/ArrayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/board/BoardSearch.h"
#include "single/view/game/elements/cannonBubbles/Lava.h"
#include "single/view/game/elements/catchers/Toad.h"

namespace lumbrook {

namespace {

// What land() starts from and returns if no stage adds to it or replaces it, which keeps "nothing
// happened" apart from a wait of 0.
constexpr int NO_WAIT = -1;
constexpr int FRAMES_PER_EXPLOSION = 2;
constexpr int EXPLOSIONS_PER_EARLY_DROP = 7;
constexpr Duration AFTER_MULTICOLOR = frames(20);

struct Ripple {
    double reach;
    Duration time; // Each way.
    Duration delay;
};
// Both rings come to rest together: the inner one after 2 * 8 = 16 frames, the outer one after 2 +
// 2 * 7 = 16.
constexpr Ripple INNER_RIPPLE{15, frames(8), frames(0)};
constexpr Ripple OUTER_RIPPLE{6, frames(7), frames(2)};

/// The toad that the shot hit, while the shot is still in its cell and not about to pop.
Toad* toadThatEats(Bubble& element, const CellVO& landed, const Bubble* hit) {
    const bool eats = element.is(Bubble::TOAD_TYPE) && &element == hit && landed.bubble && !landed.bubble->toPop;
    return eats ? dynamic_cast<Toad*>(&element) : nullptr;
}

/// Calls `visit` with whatever each cell around the landing holds when its turn comes.
template <class Visit>
void sweep(BoardGrid& grid, const CellVO& landed, Visit visit) {
    // The local reference keeps an element alive during its visit, even if the visit empties its
    // cell.
    for (const CellVO* cell : grid.getAdjacentCells(landed.row, landed.column))
        if (const Ref<Bubble> element = cell->bubble)
            visit(*element);
}

void bop(const BoardGrid& grid, Bubble& bubble, Point center, const Ripple& ripple) {
    // Finishes a swing still under way, so that the position read below is the resting place.
    // Otherwise the new swing would return to a displaced spot.
    completeTweensOf(&bubble);
    AnimationClip* const clip = bubble.animation();
    if (clip)
        completeTweensOf(clip);
    const BubbleList around = grid.getNeighboursByBubble(bubble);
    const bool isOnFlower = std::ranges::any_of(
        around, [](const Ref<Bubble>& near) { return near->is(Bubble::FLOWER_TYPE, Bubble::FLOWER_COUNTER_TYPE); });
    const Point away = bubble.position() - center;
    // A bubble exactly at the centre has no direction to swing in, and its zero length would be
    // divided by below.
    if (isOnFlower || bubble.is(Bubble::CAGE_TYPE) || away == Point())
        return;
    // Scales the direction to the ripple's reach. A bubble 30 to the right and 40 below is 50
    // away, so a reach of 15 gives a factor of 0.3 and an offset of (9, 12).
    const Point offset = away * (ripple.reach / away.length());
    tween(&bubble, ripple.time).position(bubble.position() + offset).delay(ripple.delay).repeat(1).yoyo();
    // A clip that is the element's child swings with it; one on the animations layer swings the same way by itself.
    if (clip && clip->parent() != &bubble)
        tween(clip, ripple.time).position(clip->position() + offset).delay(ripple.delay).repeat(1).yoyo();
}

} // namespace

// `hit` is the bubble that the shot struck; toads and spider nests react only if they are that
// one. A plain match of three with no other effect returns 7.
int MatchingSystem::land(CellVO& cell, Bubble* hit) {
    int wait = NO_WAIT;
    if (cell.bubble)
        wait += activateAdjacentBubblesBeforeMatch(cell, hit);
    if (cell.bubble)
        wait = match(cell, wait);
    wait += activateAdjacentBubbles(cell, hit);
    if (cell.bubble)
        bopNearestBubbles(cell);
    return wait;
}

// A toad here can take the shot before it counts for a match. Effects in this stage run side by
// side, so the longest wait stands for all of them.
int MatchingSystem::activateAdjacentBubblesBeforeMatch(CellVO& landed, Bubble* hit) {
    int wait = 0;
    sweep(_board.grid(), landed, [&](Bubble& element) {
        if (Toad* const toad = toadThatEats(element, landed, hit))
            wait = std::max(wait, toad->eat(&landed));
        else if (element.is(Bubble::SPIDERS_TYPE) && landed.bubble)
            wait = std::max(wait, element.activate(&landed));
    });
    return wait;
}

// A match replaces the wait passed in, and a fireball or a meteorite resets it to 0; a shot that
// matches nothing hands it back unchanged.
int MatchingSystem::match(CellVO& landed, int wait) {
    const Ref<Bubble> shot = landed.bubble;
    if (shot->is(Bubble::RAINBOW_TYPE))
        return matchRainbow(shot, wait);
    if (shot->is(Bubble::FIREBALL_TYPE, Bubble::METEORITE_TYPE)) {
        shot->activate(&landed);
        _board.scoredThisTurn = true;
        return 0;
    }
    if (const Ref<Lava> lava = as<Lava>(shot))
        return explodeMatched(lava->activate());
    if (!shot->is(Bubble::NORMAL_TYPE))
        return wait;
    const BubbleList group = BoardSearch::checkForMatch(_board.grid(), *shot);
    return group.size() >= MIN_MATCH ? explodeMatched(group) : wait;
}

// Each neighbour's group goes off without a check against MIN_MATCH. The groups burst side by
// side, so the longest counts, and the rainbow's own 3 frames are added: with a largest group of
// four that is 9 + 3 = 12.
int MatchingSystem::matchRainbow(const Ref<Bubble>& rainbow, int wait) {
    for (const Ref<Bubble>& neighbour : _board.grid().getNeighboursByBubble(*rainbow))
        wait = std::max(wait, explodeMatched(BoardSearch::checkForMatch(_board.grid(), *neighbour)));
    wait += explodeMatched({rainbow});
    GameEffects::playSound("rainbow");
    rainbow->toPop = false; // The elements around it still take it for a live shot.
    return wait;
}

void MatchingSystem::multicolorMatch(const Bubble& bubble) {
    const BubbleList group = BoardSearch::checkForMatch(_board.grid(), bubble);
    if (group.size() < MIN_MATCH)
        return;
    explodeMatched(group);
    // Matches in quick succession share one update, 20 frames after the last: with matches at
    // frames 0 and 12 it comes at frame 32.
    killDelayedCalls(this, &MatchingSystem::dropAfterMulticolor);
    delayedCall(AFTER_MULTICOLOR, {this, &MatchingSystem::dropAfterMulticolor});
}

void MatchingSystem::dropAfterMulticolor() {
    _board.utils().updateBoardStatus();
}

// Frogs come first, as they may use up the shot; the toads and bombs after them look at what is
// left of it. The stages overlap, so the longest wait is returned.
int MatchingSystem::activateAdjacentBubbles(CellVO& landed, Bubble* hit) {
    int wait = activateFrogs(landed);
    sweep(_board.grid(), landed, [&](Bubble& element) {
        if (Toad* const toad = toadThatEats(element, landed, hit))
            wait = std::max(wait, toad->eat(&landed));
    });
    wait = std::max(wait, activateBursts(landed));
    sweep(_board.grid(), landed, [&](Bubble& element) { wait = std::max(wait, activateOther(element, landed, hit)); });
    return wait;
}

int MatchingSystem::activateFrogs(CellVO& landed) {
    int wait = 0;
    sweep(_board.grid(), landed, [&](Bubble& element) {
        // Frogs add up their waits, unlike the other neighbours: two that ask for 10 frames each
        // make 20.
        if (element.is(Bubble::COLLECT_FROG_TYPE))
            wait += element.activate(&landed);
    });
    if (wait > 0) {
        _board.scoredThisTurn = true;
        if (const Ref<Bubble> shot = landed.bubble; shot && !shot->toPop)
            shot->popSilently();
    }
    return wait;
}

/// The crystal balls first; then the bombs that are still bombs once the balls have cast their spells. Bombs listed
/// before the balls act, as they would be otherwise, would include one that a ball has just made a plain bubble, and it
/// would still blow up its neighbours.
int MatchingSystem::activateBursts(CellVO& landed) {
    int wait = 0;
    for (const Bubble::Type type : {Bubble::CRYSTAL_BALL_TYPE, Bubble::BOMB_TYPE}) {
        BubbleList bursts;
        sweep(_board.grid(), landed, [&](Bubble& element) {
            if (!element.is(type))
                return;
            _board.scoredThisTurn = true;
            // A bomb needs a shot that is still in the cell and not marked to be eaten; a crystal
            // ball goes off regardless. The turn counts as scored even if the bomb is left out.
            if (type == Bubble::CRYSTAL_BALL_TYPE || (landed.bubble && !landed.bubble->toEat))
                bursts.push_back(ref(&element));
        });
        for (const Ref<Bubble>& burst : bursts)
            wait = std::max(wait, burst->activate(&landed));
    }
    return wait;
}

int MatchingSystem::activateOther(Bubble& element, CellVO& landed, Bubble* hit) {
    // The shot is popped before the ladybug's own reaction below.
    if (const Ref<Bubble> shot = landed.bubble; shot && element.is(Bubble::LADYBUG_TYPE))
        shot->pop();
    const bool scores = element.is(Bubble::LADYBUG_TYPE, Bubble::SUPPLIER_TYPE, Bubble::FIRESTARTER_TYPE);
    const bool reacts = scores || (element.is(Bubble::SPIDER_NEST_TYPE) && &element == hit) ||
                        element.is(Bubble::COCOON_TYPE, Bubble::PORCUPINE_TYPE, Bubble::SPIDERS_TYPE,
                                   Bubble::MYSTERY_TYPE, Bubble::FIREFLY_TYPE, Bubble::CAGE_TYPE);
    _board.scoredThisTurn |= scores;
    return reacts ? element.activate(&landed) : 0;
}

/// Sets the group off one bubble after another, and returns the frames that this takes.
int MatchingSystem::explodeMatched(const BubbleList& group) {
    const auto length = static_cast<int>(group.size());
    // The delayed calls belong to the effects object, so killing this system's own calls does not
    // stop a running chain.
    Object* effects = _board.utils().effects();
    int time = 0;
    for (int count = 1; count <= length; ++count) {
        const Ref<Bubble>& bubble = group[count - 1];
        // Marked now and not when it bursts, so that the rest of the landing already treats the
        // whole group as spent.
        bubble->toPop = bubble->isMatched = true;
        delayedCall(frames(time), {effects, [this, bubble, length] { explode(*bubble, length); }});
        // Three bubbles burst at frames 0, 3 and 5, and the return value is 7. An empty group
        // returns 0.
        time = count * FRAMES_PER_EXPLOSION + 1;
        // In a long chain what has come loose starts to fall after every seventh burst, not only
        // at the end: the first time at frame 15.
        if (count % EXPLOSIONS_PER_EARLY_DROP == 0)
            delayedCall(frames(time), {effects, [this] { _board.utils().dropBubbles(); }});
    }
    _board.scoredThisTurn |= length > 0;
    return time;
}

void MatchingSystem::explode(Bubble& bubble, int matchLength) {
    // The neighbours are told while the bubble has yet to burst. One reaction may dispose of
    // another neighbour or of the bubble itself, so both are checked just before use.
    for (const Ref<Bubble>& neighbour : _board.grid().getNeighboursByBubble(bubble))
        if (!neighbour->isDisposed())
            neighbour->onExplosionNearby(bubble);
    _butterfliesActivated |= bubble.is(Bubble::BUTTERFLY_TYPE);
    if (!bubble.isDisposed())
        bubble.explode(matchLength);
}

void MatchingSystem::bopNearestBubbles(const CellVO& landed) {
    const BoardGrid& grid = _board.grid();
    // The list is kept in order: index 0 is the landed bubble, then the inner ring up to
    // innerCount, then the outer ring. With an innerCount of 4, indexes 1 to 3 swing by 15 and
    // those from 4 on by 6. No bubble may appear twice, as a second bop would cut the first short.
    BubbleList reached = ArrayUtil::createUniqueCopy(grid.getNeighbours(landed.row, landed.column));
    const std::size_t innerCount = reached.size(); // The landed bubble, which does not swing, comes first.
    for (std::size_t i = 1; i < innerCount; ++i)
        for (const Ref<Bubble>& outer : grid.getNeighbours(reached[i]->row(), reached[i]->column()))
            if (!ArrayUtil::arrayContainsValue(reached, outer))
                reached.push_back(outer);
    for (std::size_t i = 1; i < reached.size(); ++i)
        bop(grid, *reached[i], landed.position, i < innerCount ? INNER_RIPPLE : OUTER_RIPPLE);
}

} // namespace lumbrook
