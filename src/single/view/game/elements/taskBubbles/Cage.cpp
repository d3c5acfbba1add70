#include "single/view/game/elements/taskBubbles/Cage.h"

#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "single/controller/SetupMap.h"
#include "single/view/game/Board.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr Point PICTURE_OFFSET{0, -20}; // Its roof rises between the two chain cells above it.
constexpr double FIRST_LINK_HEIGHT = 76;
constexpr double LINK_LENGTH = 30;
constexpr int LINKS_PER_ROW = 2;
constexpr Point LANDING{40 * SetupMap::RATIO, 10 * SetupMap::RATIO}; // From the middle of the goal's picture.

} // namespace

void Cage::setUp() {
    MultiBubble::setUp();
    grid().hangers.push_back(ref(this));
    markChainCells();
    wearClip("cage", Wear::InsteadOfPicture);
    addChain();
    startIdling({30, 300}, {150, 800});
}

void Cage::centerPivot() {
    Element::centerPivot();
    _bubble->setPosition(_bubble->position() + PICTURE_OFFSET);
}

/// The chain runs through one cell of every second row, and between two cells of the others.
void Cage::markChainCells() const {
    for (int row = 0; row < _row; ++row)
        for (CellVO& cell : grid().cellMatrix()[row])
            if (std::abs(cell.position.x - x) <= BUBBLE_SLOT_SIZE.x / 2)
                cell.isCageOccupied = true;
}

void Cage::addChain() {
    for (int link = 0; link < _row * LINKS_PER_ROW; ++link)
        setChildIndex(addOverlay("components/chainPart", {0, -FIRST_LINK_HEIGHT - link * LINK_LENGTH}), 0);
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
