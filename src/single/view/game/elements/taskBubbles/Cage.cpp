#include "single/view/game/elements/taskBubbles/Cage.h"

#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "single/controller/SetupMap.h"
#include "single/view/game/Board.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr Point CLIP_OFFSET{18, -8}; // From the picture's pivot.
// The chain's links stand on their bottom middles, upwards from a point of the cage's own, two for every row above it.
constexpr Point FIRST_LINK{Bubble::BUBBLE_SLOT_SIZE.x, 6};
constexpr double LINK_SPACING = 16 * SetupMap::RATIO;
constexpr int LINKS_PER_ROW = 2;
constexpr Point LANDING{40 * SetupMap::RATIO, 10 * SetupMap::RATIO}; // From the middle of the goal's picture.

} // namespace

void Cage::setUp() {
    MultiBubble::setUp();
    grid().hangers.push_back(ref(this));
    markChainCells();
    wearClip("cage", Wear::InsteadOfPicture, 0, CLIP_OFFSET, Layer::Animations);
    addChain();
    startIdling({30, 300}, {150, 800});
}

/// It stands one row above its cell, on the line through the cell's middle, and hangs from there.
void Cage::centerBubble() {
    setPosition({grid().getCellPosition(_row, _column).x, (_row - 1) * BUBBLE_SLOT_SIZE.y});
    pivotX = PICTURE_PIVOT.x;
    pivotY = PICTURE_PIVOT.y;
}

void Cage::centerPivot() {
    MultiBubble::centerPivot();
    // The picture's pivot is the cage's own, so the picture's corner is the cage's: its cage hangs below that point.
    _bubble->setPosition(PICTURE_PIVOT);
}

/// The chain runs through one cell of every second row, and between two cells of the others.
void Cage::markChainCells() const {
    for (int row = 0; row < _row; ++row)
        for (CellVO& cell : grid().cellMatrix()[row])
            if (std::abs(cell.position.x - x) <= BUBBLE_SLOT_SIZE.x / 2)
                cell.isCageOccupied = true;
}

void Cage::addChain() {
    for (int link = 0; link < _row * LINKS_PER_ROW; ++link) {
        const Ref<Image> part = addChildAt(GameEffects::createImage("bubble/components/chainPart"), 0);
        part->pivotX = part->width() / 2;
        part->pivotY = part->height();
        part->setPosition(FIRST_LINK - Point{0, link * LINK_SPACING});
    }
}

int Cage::activate(CellVO* landed) {
    if (const Ref<Bubble> shot = landed->bubble; shot && !shot->toPop && landed->isCageOccupied)
        shot->popSilently();
    return 0;
}

void Cage::activateHanger() {
    sendToTasksBar(1, LANDING, Holds::Turn);
    GameEffects::playSound("cage");
    pop();
}

} // namespace lumbrook
