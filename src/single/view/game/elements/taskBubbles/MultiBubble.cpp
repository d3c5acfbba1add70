#include "single/view/game/elements/taskBubbles/MultiBubble.h"

#include "core/managers/AssetsManager.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "single/model/vos/SlotVO.h"
#include "single/view/bars/level/TasksBar.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"
#include "single/view/screens/GameScreen.h"

namespace lumbrook {

void MultiBubble::setUp() {
    Element::setUp();
    _board = dynamic_cast<Board*>(parent());
    setShape();
    // Under everything else of its container, the aiming layer too. The bee of one cell is a bubble like any other
    // in this.
    if (parent() && !is(COLLECT_BUBBLE_TYPE))
        parent()->setChildIndex(this, 0);
}

Point MultiBubble::center() const {
    return _bubble ? Point{_bubble->width() / 2, _bubble->height() / 2} : Point();
}

void MultiBubble::addBubble(int row, int column) {
    if (connectedBubbles.empty())
        connectedBubbles.push_back(place());
    if (!grid().cell(row, 0))
        grid().addRow(row); // And the one after it.
    // A cell beyond the end of its row is left out.
    if (grid().cell(row, column))
        connectedBubbles.push_back({row, column});
}

void MultiBubble::addShapeOfType() {
    for (const GridPos covered : shape())
        if (covered != place())
            addBubble(covered.row, covered.column);
}

void MultiBubble::drop() {
    if (!std::exchange(isExploded, true))
        pop();
}

std::vector<GridPos> MultiBubble::shape() const {
    return coveredPlaces(type(), place(), grid().isShorterRow(_row));
}

void MultiBubble::centerPivot() {
    Element::centerPivot();
    const std::vector<GridPos> places = shape();
    Point sum;
    for (const GridPos place : places)
        sum = sum + grid().getCellPosition(place.row, place.column) - grid().getCellPosition(_row, _column);
    _bubble->setPosition(_bubble->position() + sum * (1.0 / std::ssize(places)));
}

void MultiBubble::sendToTasksBar(double arrivalScale, Point landing, Holds holds) {
    if (!_clip || isDisposeSilently)
        return;
    const Ref<AnimationClip> clip = std::exchange(_clip, nullptr);
    addAboveBoard(clip, pos());
    if (holds == Holds::Turn)
        utils().addBubbleAnimationToQueue(clip);
    else
        utils().addPendingAnimation(clip);
    AssetsManager::playAnimationClipSequence(
        clip, "collect",
        lasting([this, freed = clip.get(), arrivalScale, landing] { flyToTasksBar(*freed, arrivalScale, landing); }));
}

void MultiBubble::flyToTasksBar(AnimationClip& clip, double arrivalScale, Point landing) {
    const Action onArrival = lasting([arrived = &clip] {
        arrived->dispose();
        utils().removePendingAnimationFromQueue(arrived);
        utils().removeBubbleAnimationFromQueue(arrived);
    });
    const GameScreen* screen = GameEffects::gameScreen();
    if (!screen || !screen->taskBar())
        return onArrival();
    clip.loop = true;
    clip.setSequence("flight");
    screen->taskBar()->flyItem(ref(&clip), {.scale = arrivalScale, .onComplete = onArrival, .targetOffset = landing});
}

} // namespace lumbrook
