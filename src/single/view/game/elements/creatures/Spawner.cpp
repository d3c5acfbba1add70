/*
 * Runs a bubble that swells over a cycle of three counts and then sends a new bubble of random
 * colour to a free cell. countDown() advances the counter, wears the clip of that count and, at
 * the third, joins the animation queue and books spawn() for a frame later. The counter also
 * selects the picture and goes into the record of toObject().
 */
#include "single/view/game/elements/creatures/Spawner.h"

#include "core/utils/ArrayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr int CYCLE = 3;
constexpr int MOUTH_FPS = 30;
constexpr Point MOUTH_OFFSET{0, -5}; // From its place.
constexpr int SPAWN_WAIT = 20;
constexpr double START_SCALE = 0.4;
constexpr double FLIGHT_FRAMES = 22;
constexpr Duration GROWTH_TIME = frames(6);
constexpr Duration AFTER_SPAWN = frames(7);

} // namespace

std::string Spawner::getAssetName() const {
    return _cycleCounter > 0 ? fmt::format("spawner{}_{}", color(), _cycleCounter) : Element::getAssetName();
}

BubbleObject Spawner::toObject() const {
    BubbleObject record = Element::toObject();
    record.cycleCounter = _cycleCounter;
    return record;
}

int Spawner::countDown() {
    _isArmed |= isInView();
    if (!_isArmed || !activateOnVisible())
        return 0;
    // The clip goes by the count before it wraps, the stored counter by the count after: from 2
    // the count is 3, so clip 3 plays and the counter returns to 0.
    const int count = _cycleCounter + 1;
    _cycleCounter = count % CYCLE;
    setType(type());
    // The counter has already moved on, so a cycle that ends out of view gives no bubble and
    // starts again from 0.
    if (!isInView())
        return 0;
    wearClip(fmt::format("spawner{}_{}", color(), count), Wear::InsteadOfPicture, MOUTH_FPS, MOUTH_OFFSET, Layer::Own,
             From::Place);
    // Without its clip a spawner shows nothing at this turn, and grows nothing.
    if (!_clip)
        return 0;
    play({}, {this, &Spawner::takeOffClip});
    if (count < CYCLE)
        return 0;
    GameEffects::playSound("spawn");
    utils().addBubbleAnimationToQueue(this);
    delayedCall(frames(1), {this, &Spawner::spawn});
    return SPAWN_WAIT;
}

void Spawner::spawn() {
    // Booked before the search, so that the queue is released even when no visible cell is free
    // and the method returns early.
    delayedCall(AFTER_SPAWN, {this, [this] { utils().removeBubbleAnimationFromQueue(this); }});
    std::vector<CellVO*> cells = findFreeCells();
    std::erase_if(cells, [](const CellVO* cell) { return !utils().isVisibleOnBoard(cell->row); });
    const CellVO* cell = ArrayUtil::getRandomElement(cells).value_or(nullptr);
    if (!cell)
        return;
    const Ref<Bubble> spawned = create({.row = cell->row, .column = cell->column, .color = randomColor()});
    // It is created for the target cell but placed on the spawner's, so that the flight starts
    // there.
    spawned->setPosition(grid().getCellPosition(_row, _column));
    spawned->moveBubble(cell->row, cell->column, cell->position, {spawned, [] { board().raiseAnimations(); }},
                        FLIGHT_FRAMES);
    // The picture grows, not the bubble, whose own tweens end when something else moves it.
    tweenFrom(spawned->asset(), GROWTH_TIME).scale(START_SCALE);
}

void Spawner::pop(int matchLength) {
    if (!isDisposed())
        GameEffects::playSound("spawner");
    Element::pop(matchLength);
}

} // namespace lumbrook
