/*
 * Lets loose bubbles fall through a physics world into the pots at the bottom, and opens and
 * closes the pots' lids. createPhysicSpace has to run before dropBubble, which hands the world to
 * the bubble; until then update does nothing. Each update steps the world, corrects and copies the
 * bodies' motion to the bubbles, and then looks for those that have reached a pot. _falling is the
 * shared record: a bubble enters it in dropBubble and leaves through forget, and the fall is over
 * when it is empty. The lids work in pairs, from the outside inwards.
 */
#include "single/view/game/systems/DropSystem.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "single/controller/SetupMap.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/Pot.h"
#include "single/view/game/systems/EndingSystem.h"

namespace lumbrook {

namespace {

// Speeds are in units a second.
constexpr Point GRAVITY{2, 1300};
constexpr Point DOWNWARD_PUSH{0, 300};

constexpr double WALL_THICKNESS = 10;
// The side walls reach this far above the board and end at its floor. For a board from y 0 to 800
// they span -50 to 800.
constexpr double WALL_OVERHANG = 50;
constexpr double WALL_MARGIN = 10;
constexpr double WALL_REBOUND = 30;

// Positions in _pots, which createPhysicSpace fills in the order of the ids: id 1 is at
// OUTER_LEFT, index 0.
enum PotIndex { OUTER_LEFT, INNER_LEFT, MIDDLE, INNER_RIGHT, OUTER_RIGHT };

} // namespace

void DropSystem::setUp() {
    Object::setUp();
}

void DropSystem::onDispose() {
    _falling.clear();
    if (_physicSpace)
        std::exchange(_physicSpace, nullptr)->dispose();
    Object::onDispose();
}

// With the list empty, the methods that cover and uncover do nothing, and no bubble counts as
// waiting on a lid.
void DropSystem::disposePots() {
    for (const Ref<Pot>& pot : std::exchange(_pots, {}))
        pot->dispose();
}

void DropSystem::createPhysicSpace() {
    // A second call changes nothing, so the walls, pots and listeners are not doubled.
    if (_physicSpace)
        return;
    _physicSpace = make<PhysicsWorld>(GRAVITY);
    const Rectangle space = _board.boardSpace;
    const Rectangle wall{0, space.top() - WALL_OVERHANG, WALL_THICKNESS, space.height + WALL_OVERHANG};
    const auto bounds = make<PhysicsBody>(PhysicsBody::Kind::Static);
    // The floor is one wall thickness longer at each end, which closes the corners under the side
    // walls.
    bounds->addRectangle({space.x - WALL_THICKNESS, space.bottom(), space.width + 2 * WALL_THICKNESS, WALL_THICKNESS});
    bounds->addRectangle(wall.translated({space.left() - WALL_THICKNESS, 0}));
    bounds->addRectangle(wall.translated({space.right(), 0}));
    _physicSpace->add(bounds);
    for (int id = 1; id <= Pot::COUNT; ++id)
        _pots.push_back(make<Pot>(id, _physicSpace, space.bottom()));
    _physicSpace->onContact(Pot::CB_TYPE_POT_COVER, Pot::CB_TYPE_BUBBLE,
                            {this, &DropSystem::potCoverInteractionListener});
    _physicSpace->onContact(Pot::CB_TYPE_POT_EDGE, Pot::CB_TYPE_BUBBLE, {this, &DropSystem::potInteractionListener});
}

void DropSystem::potCoverInteractionListener(PhysicsBody& lid, PhysicsBody&) {
    if (Pot* pot = lid.userData<Pot>())
        pot->coverBonuce();
}

void DropSystem::potInteractionListener(PhysicsBody& post, PhysicsBody&) {
    if (Pot* pot = post.userData<Pot>())
        pot->potBonuce();
}

// `remaining` exempts the bubble from the speed limit in steer. Forgetting it first keeps a single
// entry for a bubble that is dropped again.
Ref<PhysicsBody> DropSystem::dropBubble(Bubble& bubble, Point velocity, bool remaining) {
    forget(bubble); // It falls once, from where it is now.
    bubble.createPhysicBody(_physicSpace.get());
    const Ref<PhysicsBody>& body = bubble.physicBody();
    body->setForce(DOWNWARD_PUSH);
    body->setVelocity(velocity);
    _falling.push_back({ref(&bubble), remaining});
    return body;
}

// Does nothing for a bubble that is not falling, so DestroySystem can call it for any bubble of
// the board. The body is not touched.
void DropSystem::forget(const Bubble& bubble) {
    std::erase_if(_falling, [&](const Falling& falling) { return falling.graphic.get() == &bubble; });
}

BubbleList DropSystem::droppedBubbles() const {
    BubbleList bubbles;
    for (const Falling& falling : _falling)
        bubbles.push_back(falling.graphic);
    return bubbles;
}

void DropSystem::update() {
    if (!_physicSpace)
        return;
    // The world moves first, so that steer corrects this frame's positions and checkPotFall judges
    // the corrected ones.
    _physicSpace->step();
    for (const Falling& falling : _falling)
        if (falling.graphic->physicBody())
            steer(falling);
    checkPotFall();
}

void DropSystem::steer(const Falling& falling) {
    PhysicsBody& body = *falling.graphic->physicBody();
    Point velocity = body.velocity();
    // The finale's shots fly as fast as they were fired.
    if (!falling.remaining)
        velocity = {std::clamp(velocity.x, -velocityThreshold, velocityThreshold),
                    std::clamp(velocity.y, -velocityThreshold, velocityThreshold)};
    const Rectangle room = _board.boardSpace.inflated(-WALL_MARGIN, 0);
    // A second guard inside the physical walls. A body beyond the room's edge is put back on it
    // and sent inwards at 30, and its vertical speed starts again from 0.
    if (body.position().x < room.left()) {
        body.setPosition({room.left(), body.position().y});
        velocity = {WALL_REBOUND, 0};
    } else if (body.position().x > room.right()) {
        body.setPosition({room.right(), body.position().y});
        velocity = {-WALL_REBOUND, 0};
    }
    body.setVelocity(velocity);

    // Bodies live in stage coordinates, the bubbles in those of the board's frame.
    falling.graphic->setPosition(_board.frame()->globalToLocal(body.position()));
    falling.graphic->rotation = body.rotation();
}

// True only when every falling bubble is held at a covered pot; a single one elsewhere, or without
// a body, makes it false. The test for emptiness is needed because all_of is true for an empty
// list.
bool DropSystem::isWaitingOnLids() const {
    return !_falling.empty() && std::ranges::all_of(_falling, [this](const Falling& falling) {
        const auto& body = falling.graphic->physicBody();
        return body && std::ranges::any_of(_pots, [&](const Ref<Pot>& pot) {
                   return pot->isCovered() && pot->holds(body->position());
               });
    });
}

void DropSystem::checkPotFall() {
    // Walks over a copy, because forget takes entries out of _falling on the way. The copy's
    // references also keep a bubble alive after its entry is gone.
    for (const Falling& falling : std::vector(_falling)) {
        const Ref<Bubble>& bubble = falling.graphic;
        // A bubble that has lost its body can no longer move or reach a pot, so it is disposed
        // here instead of holding up the end of the fall.
        if (!bubble->physicBody()) {
            forget(*bubble);
            bubble->dispose();
            continue;
        }
        const Point point = bubble->physicBody()->position();
        for (const Ref<Pot>& pot : _pots) {
            // A pot that still shows its lid takes nothing in; it only bounces the lid, and the
            // remaining pots are still tried.
            if (pot->hasCoverImage()) {
                if (pot->isUnderCover(point))
                    pot->coverBonuce();
            } else if (pot->holds(point)) {
                // The bubble leaves the list before the test, so that the last one makes it empty
                // and the check for the game's end runs, just ahead of dropToPot.
                forget(*bubble);
                if (_falling.empty())
                    _board.checkGameEnding();
                bubble->dropToPot(*pot);
                break;
            }
        }
    }
}

// The first call covers the outer pair and shows fire mode 1, the second the inner pair and mode
// 2, and a third does nothing. The left pot of a pair speaks for both.
void DropSystem::coverPots() {
    if (_pots.empty() || _pots[INNER_LEFT]->isCovered())
        return;
    const bool isInnerPair = _pots[OUTER_LEFT]->isCovered();
    _pots[isInnerPair ? INNER_LEFT : OUTER_LEFT]->addCover();
    _pots[isInnerPair ? INNER_RIGHT : OUTER_RIGHT]->addCover();
    _board.utils().fireMode().showFireMode(isInnerPair ? 2 : 1);
}

// Goes the opposite way to coverPots: the inner pair opens first and brings mode 2 down to 1, then
// the outer pair opens and the mode is hidden.
void DropSystem::unCoverPots() {
    if (_pots.empty())
        return;
    const bool isInnerPair = _pots[INNER_LEFT]->isCovered();
    if (!isInnerPair && !_pots[OUTER_LEFT]->isCovered())
        return;
    _pots[isInnerPair ? INNER_LEFT : OUTER_LEFT]->removeCover();
    _pots[isInnerPair ? INNER_RIGHT : OUTER_RIGHT]->removeCover();
    if (isInnerPair)
        _board.utils().fireMode().showFireMode(1);
    else
        _board.utils().fireMode().hideFireMode();
}

void DropSystem::unCoverAllPots() {
    if (_pots.empty())
        return;
    // The side pots pay what the pots inside the lids paid.
    std::optional<int> score;
    // Read before the loop removes the lids, as the choice rests on them. With both pairs covered
    // and the middle pot at 5000, all four side pots get 5000; with only the outer pair covered,
    // they get the inner left pot's score. Without lids the scores stay.
    if (_pots[INNER_LEFT]->isCovered())
        score = _pots[MIDDLE]->score();
    else if (_pots[OUTER_LEFT]->isCovered())
        score = _pots[INNER_LEFT]->score();
    for (const PotIndex side : {OUTER_LEFT, INNER_LEFT, INNER_RIGHT, OUTER_RIGHT}) {
        if (score)
            _pots[side]->setScore(*score);
        _pots[side]->removeCover();
    }
    // Unlike in unCoverPots, the fire mode keeps its level and is shown again at it, although the
    // lids are gone.
    if (BoardUtils* utils = BoardUtils::instance(); utils && utils->fireMode().level() > 0)
        utils->fireMode().showFireMode(utils->fireMode().level());
}

} // namespace lumbrook
