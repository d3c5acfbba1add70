#include "single/view/game/elements/blocks/Protector.h"

#include "platform/clips/AnimationClip.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/LevelTutorials.h"
#include "single/view/game/systems/ShootSystem.h"

namespace lumbrook {

namespace {

constexpr int MAX_CYCLE = 4;
constexpr int TUTORIAL_LEVEL = 501;

} // namespace

// A count above the shield's would climb for good and never shield again.
Protector::Protector(Ptr<Sprite> container, int row, int column, int cycleState)
    // A slot code of more than four z would start it above 4: it would count on without ever coming back to 4, so it
    // would never shield, and it would ask its clip for poses that the clip does not have.
    : Element(0, std::move(container), row, column, PROTECTOR_TYPE), _cycleCounter(std::min(cycleState, MAX_CYCLE)) {}

void Protector::setUp() {
    Element::setUp();
    constexpr Point CLIP_OFFSET{0, -4}; // From its place.
    wearClip("protector", Wear::InsteadOfPicture, 0, CLIP_OFFSET, Layer::Animations, From::Place);
    if (_clip)
        _clip->touchable = false;
}

void Protector::onDispose() {
    if (BoardUtils::instance())
        releaseNeighbours();
    Element::onDispose();
}

BubbleObject Protector::toObject() const {
    BubbleObject record = Element::toObject();
    record.cycleCounter = _cycleCounter;
    return record;
}

void Protector::activateOnInit() {
    if (_cycleCounter == MAX_CYCLE)
        protectNeighbours();
    else
        rest();
}

void Protector::activate() {
    if (!canTakeTurn())
        return;
    if (_cycleCounter == MAX_CYCLE) {
        _cycleCounter = 0;
        // A shield that was up wilts, and the first spot lights once it has.
        if (_isActive)
            play("pop", {this, &Protector::playGrowth});
        releaseNeighbours();
    }
    ++_cycleCounter;
    // Only the second and third spots light on their own turn.
    if (_cycleCounter == MAX_CYCLE)
        protectNeighbours();
    else if (_cycleCounter > 1)
        playGrowth();
}

void Protector::playGrowth() {
    play(fmt::format("state{}", _cycleCounter), {this, &Protector::rest});
}

/// Each sequence starts from the pose in which the one before it ends.
void Protector::rest() {
    restOn(_isActive ? "pop" : fmt::format("state{}", _cycleCounter + 1));
}

void Protector::protectNeighbours() {
    const ShootSystem* shooting = ShootSystem::instance();
    if (board().levelVO().number == TUTORIAL_LEVEL && !board().gameIsEnding && !(shooting && shooting->locked))
        LevelTutorials::trigger("toxicOpen");
    play("protect", {this, &Protector::rest});
    GameEffects::playSound("protectorShoot");
    _isActive = true;
    for (const CellVO* cell : grid().getAdjacentCells(_row, _column)) {
        if (!cell->bubble)
            create({.row = cell->row, .column = cell->column, .type = PROTECTED_SPACE_TYPE});
        if (cell->bubble.get() != this) {
            cell->bubble->protect();
            _protected.push_back(cell->bubble);
        }
    }
}

void Protector::releaseNeighbours() {
    if (std::exchange(_isActive, false))
        GameEffects::playSound("protectorPop");
    std::erase_if(_protected, std::mem_fn(&Weak<Bubble>::expired));
    for (const Weak<Bubble>& entry : _protected) {
        const Ref<Bubble> bubble = entry.lock();
        bubble->unprotect();
        if (bubble->is(PROTECTED_SPACE_TYPE))
            bubble->disposeSilently();
    }
}

void Protector::drop() {
    releaseNeighbours();
    restOn("state0");
    if (_clip)
        completeTweensOf(_clip);
    putClip(Layer::Own); // It falls inside the protector.
    Element::drop();
}

} // namespace lumbrook
