/*
 * Runs one obstacles' turn in two passes over a short-lived object. The first pass, scan, lets
 * some elements act at once and sorts the rest into lists and flags. The second, act, uses those
 * to spread ice and cocoons, fix the layers and run the remaining turns in a set order. Nothing
 * outlives the turn but the delayed calls of the flowers, and the frame count handed back covers
 * these.
 */
#include "single/view/game/systems/ObstaclesSystem.h"

#include "core/utils/ArrayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "single/controller/Context.h"
#include "single/model/GameModel.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

// In frames.
constexpr int SPIDER_WAIT = 10;
constexpr int SWAP_WAIT = 20;
constexpr int FLOWER_WAIT = 10;

// Works on its own copy, so the caller's list stays whole. Disposed bubbles are left out because
// the lists outlive the scan, and an element may be gone by the time its type is asked for.
BubbleList ofType(BubbleList bubbles, Bubble::Type type) {
    std::erase_if(bubbles, [&](const Ref<Bubble>& bubble) { return !bubble->is(type) || bubble->isDisposed(); });
    return bubbles;
}

} // namespace

int ObstaclesSystem::takeTurn(Board& board) {
    ObstaclesSystem turn(board);
    // Bites come before the scan, so the countdowns in scan already see this turn's mosquitoes.
    turn.addMosquitos();
    for (const Ref<Bubble>& bubble : board.grid().bubbles())
        turn.scan(bubble);
    const int wait = turn.act();
    board.raiseAnimations();
    return wait;
}

bool ObstaclesSystem::isInView(const Bubble& bubble) const {
    return _board.utils().isVisibleOnBoard(bubble.row());
}

void ObstaclesSystem::addMosquitos() {
    if (_board.mosquitosToAdd == 0)
        return;
    BubbleList victims = ofType(_board.grid().bubbles(), Bubble::NORMAL_TYPE);
    std::erase_if(victims, std::mem_fn(&Bubble::isBitten));
    // The counter is zeroed before the first bite, so bites that find no victim are not carried
    // over to a later turn.
    for (int bites = std::exchange(_board.mosquitosToAdd, 0); bites > 0 && !victims.empty(); --bites)
        (*ArrayUtil::getRandomElement(victims, true))->bite();
}

void ObstaclesSystem::scan(const Ref<Bubble>& bubble) {
    // Each clip goes to the very bottom in its turn and pushes the earlier ones up, so bubbles
    // scanned later lie beneath those scanned before them.
    if (AnimationClip* clip = bubble->animation(); clip && clip->parent())
        clip->parent()->setChildIndex(clip, 0);
    // A plain bubble has nothing to do, unless a butterfly is on its way to it.
    if (bubble->isPlain() && !bubble->isButterflyCandidate)
        return;
    _scanned.push_back(bubble);
    if (bubble->is(Bubble::CHAMELEON_TYPE)) {
        // The compound assignment does not short-circuit, so every chameleon takes its turn even
        // after one has changed.
        _chameleonChanged |= bubble->takeTurn() != 0;
    } else if (bubble->is(Bubble::SWAPPER_TYPE)) {
        bubble->takeTurn();
        _swapperInView |= isInView(*bubble);
    } else if (bubble->is(Bubble::WOOD_TYPE)) {
        bubble->takeTurn();
    } else if (bubble->is(Bubble::FLOWER_TYPE, Bubble::COLLECT_FROG_TYPE)) {
        bubble->setOnBottomLayer();
        if (bubble->is(Bubble::FLOWER_TYPE) && isInView(*bubble))
            _flowers.push_back(bubble);
    }

    // A spider or frozen bubble that does not activate stops here: it spreads nothing and its
    // mosquito and butterfly countdowns stand still. It stays in the scanned list all the same.
    const bool spreads = bubble->is(Bubble::SPIDER_TYPE) || bubble->isFrozen();
    if (spreads && !bubble->activateOnVisible())
        return;
    if (bubble->is(Bubble::SPIDER_TYPE))
        _spiders.push_back(bubble);
    if (bubble->isFrozen() && isInView(*bubble))
        _iced.push_back(bubble);
    bubble->countdownMosquito();
    bubble->countdownButterfly();
}

int ObstaclesSystem::act() {
    if (_chameleonChanged)
        GameEffects::playSound("chameleon");
    spreadIce();
    const bool spiderMoved = spreadCocoon();
    // A spider's jump delays the turn only for the sake of flowers; without any, the wait stays 0.
    int wait = spiderMoved && !_flowers.empty() ? SPIDER_WAIT : 0;

    for (const Bubble::Type type : {Bubble::SPIDERS_TYPE, Bubble::TOAD_TYPE, Bubble::SPAWNER_TYPE})
        for (const Ref<Bubble>& element : ofType(_scanned, type))
            element->setOnTopLayer();
    for (const Ref<Bubble>& flower : _flowers)
        flower->setOnBottomLayer();
    if (const BubbleList spawners = ofType(_scanned, Bubble::SPAWNER_TYPE);
        !spawners.empty() && !Context::gameModel().checkTaskDone()) {
        // The spawners' wait replaces the spiders' and is the longest of their own: turns of 4 and
        // 12 frames give 12.
        wait = 0;
        for (const Ref<Bubble>& spawner : spawners)
            wait = std::max(wait, spawner->takeTurn());
    }
    if (_swapperInView)
        wait = SWAP_WAIT;

    // Each type's list is made when its turn comes, so a closer or protector disposed by an
    // earlier type no longer acts.
    for (const Bubble::Type type : {Bubble::RACOON_TYPE, Bubble::CLOSER_TYPE, Bubble::PROTECTOR_TYPE}) {
        for (const Ref<Bubble>& element : ofType(_scanned, type)) {
            if (type != Bubble::RACOON_TYPE)
                element->setOnTopLayer();
            element->takeTurn();
        }
    }
    // The calls belong to the flowers, as this object is gone once takeTurn returns. With a
    // spider's jump and neither spawner nor swapper, flowers act after 10 frames and the result is
    // 20; with a swapper in view, 20 and 30.
    for (const Ref<Bubble>& flower : _flowers)
        delayedCall(frames(wait), {flower, &Bubble::takeTurn});
    return _flowers.empty() ? wait : wait + FLOWER_WAIT;
}

/// One plain bubble under the ice freezes.
void ObstaclesSystem::spreadIce() {
    BubbleList candidates;
    // Two iced bubbles can share a bubble below them. It is listed once, so its chance of being
    // chosen does not double.
    for (const Ref<Bubble>& ice : _iced)
        for (const Ref<Bubble>& below : _board.grid().getBubblesBelow(ice->row(), ice->column()))
            if (below->isPlain() && below->canFreeze && !ArrayUtil::arrayContainsValue(candidates, below))
                candidates.push_back(below);
    if (const auto chosen = ArrayUtil::getRandomElement(candidates))
        (*chosen)->freeze();
}

/// Each spider jumps onto a plain neighbour that no earlier spider could have taken. True when one does.
bool ObstaclesSystem::spreadCocoon() {
    if (_spiders.empty())
        return false;
    // Once for the whole pass, whether or not a spider finds a bubble to jump onto.
    GameEffects::playSound("spider");
    BubbleList claimed;
    for (const Ref<Bubble>& spider : _spiders) {
        BubbleList candidates = isInView(*spider) ? _board.grid().getNeighboursByBubble(*spider) : BubbleList();
        std::erase_if(candidates, [&](const Ref<Bubble>& prey) {
            return !prey->isPlain() || prey->hasSwapped || prey->toPop || ArrayUtil::arrayContainsValue(claimed, prey);
        });
        // All candidates are claimed, not just the chosen one. If the first spider can reach A and
        // B and takes A, a second one beside B and C is left with C alone.
        claimed.insert(claimed.end(), candidates.begin(), candidates.end());
        if (const auto chosen = ArrayUtil::getRandomElement(candidates))
            spider->spread(*chosen);
    }
    return !claimed.empty();
}

} // namespace lumbrook
