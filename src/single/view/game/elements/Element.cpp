/*
 * Gives board objects a clip to wear and the common steps around the grid, idling and the way to
 * the tasks bar. wearClip() hangs the clip above the picture or on the board's animations layer,
 * and putClip() moves it between the two when the element is moved. Sequences go through
 * startSequence(), which keeps one follow-up action that the clip's end sets off. A goal item
 * finally hands its clip over to the screen, where it flies on apart from the element.
 */
#include "single/view/game/elements/Element.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/ScreensManager.h"
#include "core/ui/Screen.h"
#include "core/utils/ArrayUtil.h"
#include "core/utils/MathUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "single/controller/Context.h"
#include "single/view/bars/level/TasksBar.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/elements/ElementCatalogue.h"
#include "single/view/screens/GameScreen.h"

namespace lumbrook {

namespace {

constexpr Duration SECOND_BLOW = frames(10);

} // namespace

Duration Element::FrameRange::pick() const {
    return frames(MathUtil::randomInt(least, most));
}

Element::Element(int color, Ptr<Sprite> container, int row, int column, Type type)
    : Bubble(color, std::move(container), row, column, type) {}

void Element::onDispose() {
    // The follow-up goes first, so that an ending clip finds nothing left to call.
    _afterSequence = {};
    if (_clip && _clip->parent() != this)
        release(_clip); // It is not among the children that go with the element.
    _clip = nullptr;
    Bubble::onDispose();
}

// The board.

BoardGrid& Element::grid() {
    return utils().grid();
}

Ref<Bubble> Element::create(const BubbleObject& record) {
    Ref<Bubble> bubble = ElementCatalogue::createElement(board(), record);
    grid().registerBubble(bubble);
    board().raiseAnimations();
    return bubble;
}

int Element::randomColor() {
    // With no colour left in play, the answer is colour 1.
    return ArrayUtil::getRandomElement(utils().getAvailableColors()).value_or(1);
}

std::vector<CellVO*> Element::findFreeCells(bool withChains) {
    std::vector<CellVO*> cells;
    // Rows and cells are taken by reference because the result points into the grid's own matrix;
    // pointers to copies would dangle. A free cell with no neighbour is left out, as a bubble put
    // there would touch nothing.
    for (std::vector<CellVO>& row : grid().cellMatrix())
        for (CellVO& cell : row)
            if (!cell.bubble && (withChains || !cell.isCageOccupied) &&
                !grid().getNeighbours(cell.row, cell.column).empty())
                cells.push_back(&cell);
    return cells;
}

void Element::addAboveBoard(const Ref<DisplayObject>& object, Point pos) {
    // The board's parent lies at the stage's origin.
    board().parent()->addChild(object);
    object->setPosition(pos);
    object->touchable = false;
}

bool Element::isInGrid() const {
    // Tests for this very object, not just for a filled cell: once a successor holds the cell, the
    // old element is no longer in the grid.
    return grid().bubbleAt(_row, _column).get() == this;
}

bool Element::isInView() const {
    return utils().isVisibleOnBoard(_row);
}

bool Element::canTakeTurn() {
    // activateOnVisible() stands first so that it runs on every call. Behind the other tests it
    // would be skipped whenever one of them failed.
    return activateOnVisible() && isInView() && isInGrid() && !toPop;
}

void Element::leaveGrid() {
    grid().unregisterBubble(this);
    release(_overlay);
    setOnTopLayer();
    board().raiseAnimations();
}

Ref<Bubble> Element::giveWayTo(Type type, int color) {
    // The successor is made before this element leaves. leaveGrid() then raises this one, which
    // puts it over the newcomer.
    Ref<Bubble> successor = create({.row = _row, .column = _column, .type = type, .color = color});
    leaveGrid();
    return successor;
}

void Element::strikeAgainIfCocoon(const Ref<Bubble>& target) {
    if (!target->is(COCOON_TYPE))
        return;
    later(SECOND_BLOW, [target] {
        target->pop();
        // The turn may have dropped its loose bubbles before this late blow: what hung on the cocoon alone would
        // otherwise stay in the air until the next shot.
        utils().dropBubbles();
    });
}

// Its picture and its clip.

void Element::updateBubble(std::string_view resourceName) {
    Bubble::updateBubble(resourceName);
    // Applied again after the base's update, so that a picture hidden behind a clip stays hidden
    // when its image changes.
    _bubble->visible = _isPictureShown;
}

void Element::showPicture(bool isShown) {
    _bubble->visible = _isPictureShown = isShown;
}

void Element::wearClip(std::string_view clipName, Wear wear, int fps, Point offset, Layer layer, From from) {
    // This also shows the picture again, which is why the early return for a missing clip leaves
    // the element visible.
    takeOffClip();
    _clip = addChildAt(GameEffects::createBubbleClip(clipName), childIndex(_bubble) + 1);
    if (!_clip)
        return;
    // These three must be set before putClip(), since clipSpot() works from them.
    _clipOffset = offset;
    _clipLayer = layer;
    _clipFrom = from;
    pivotClip({_bubble->pivotX, _bubble->pivotY});
    putClip(layer);
    _clip->setFps(fps);
    // The follow-up is taken out before it runs. It may call play() with a follow-up of its own,
    // which clearing afterwards would wipe out. When none is set, an empty action is called, which
    // does nothing.
    _clip->on(Event::COMPLETE, this, [this] { std::exchange(_afterSequence, {})(); });
    showPicture(wear == Wear::OverPicture);
}

void Element::pivotClip(Point pivot) {
    // A clip is drawn about its origin, as the picture is about its middle.
    if (_clip) {
        // With a picture 60 wide, a pivot of 30 from its left edge becomes 0 on the clip, and one
        // of 40 becomes 10.
        _clip->pivotX = pivot.x - _bubble->width() / 2;
        _clip->pivotY = pivot.y - _bubble->height() / 2;
    }
}

void Element::putClip(Layer layer) {
    // Null when the element does not lie directly on a board; a clip meant for the animations
    // layer is then worn inside the element.
    const auto* onBoard = dynamic_cast<const Board*>(parent());
    if (!_clip)
        return;
    const Point spot = clipSpot(layer);
    if (layer == Layer::Animations && onBoard) {
        const Ref<Sprite>& animations = onBoard->animationsContainer();
        animations->addChild(_clip);
        // The element and the layer have different coordinates, so the spot goes by way of the
        // stage.
        _clip->setPosition(animations->globalToLocal(localToGlobal(spot)));
    } else if (_clip->parent() != this) {
        addChildAt(_clip, childIndex(_bubble) + 1);
        _clip->setPosition(spot);
    } else {
        _clip->setPosition(spot);
    }
}

Point Element::clipSpot(Layer layer) const {
    // The place counts in two cases: when the clip is on the layer now, or when it is worn inside
    // for good. A layer clip that is just riding inside measures its offset from the picture: an
    // offset of (0, -10) means 10 above the pivot on the layer, but 10 above the picture's
    // position on the ride.
    const bool isFromPlace = _clipFrom == From::Place && (layer == Layer::Animations || _clipLayer == Layer::Own);
    return (isFromPlace ? Point{pivotX, pivotY} : _bubble->position()) + _clipOffset;
}

void Element::moveBubble(int row, int column, Point destination, Action onComplete, double moveTime, double delay,
                         Ease ease) {
    if (_clipLayer == Layer::Own || !_clip)
        return Bubble::moveBubble(row, column, destination, std::move(onComplete), moveTime, delay, ease);
    putClip(Layer::Own);
    Bubble::moveBubble(row, column, destination,
                       {this,
                        [this, onComplete = std::move(onComplete)] {
                            // The clip is back on its layer before the caller's action runs, so
                            // that action may already play or replace it.
                            putClip(Layer::Animations);
                            onComplete();
                        }},
                       moveTime, delay, ease);
}

void Element::takeOffClip() {
    release(_clip);
    showPicture(true);
}

void Element::removeClip() {
    // A disposed element has already let its clip go in onDispose().
    if (isDisposed())
        return;
    clearIdleAnimation();
    _afterSequence = {};
    if (_clip)
        killTweensOf(_clip);
    takeOffClip();
}

void Element::play(std::string_view sequence, Action then) {
    // Without a clip no end will be reported, so the action is run a frame later. It does not run
    // inside play() itself, and callers can finish their own step first.
    if (!_clip && then)
        delayedCall(frames(1), then);
    startSequence(sequence, false, true, std::move(then));
}

void Element::playLooping(std::string_view sequence) {
    startSequence(sequence, true, true, {});
}

void Element::restOn(std::string_view sequence) {
    startSequence(sequence, false, false, {});
}

void Element::startSequence(std::string_view sequence, bool loops, bool isPlaying, Action then) {
    if (!_clip)
        return;
    // Replaces the follow-up of the sequence before, which is dropped without running; otherwise
    // it would go off at the end of the new one.
    _afterSequence = std::move(then);
    _clip->loop = loops;
    _clip->setSequence(sequence, isPlaying);
}

void Element::startIdling(FrameRange first, FrameRange later) {
    // Ends the calls of an earlier start, so that two chains do not run side by side.
    clearIdleAnimation();
    _idlePause = later;
    delayedCall(first.pick(), {this, &Element::onIdleTime});
}

void Element::clearIdleAnimation() {
    killDelayedCalls(this, &Element::onIdleTime);
}

void Element::onIdleTime() {
    if (isInView())
        playIdleAnimation();
    // Set even when out of view, so idling resumes once the element is in view again. As it comes
    // after playIdleAnimation(), clearing the idle calls from in there does not end the chain.
    delayedCall(_idlePause.pick(), {this, &Element::onIdleTime});
}

// A goal item's way to the tasks bar.

void Element::sendToTasksBar(double arrivalScale, Point landing, Holds holds) {
    if (!_clip || isDisposeSilently)
        return;
    // The element gives up its clip here, so disposing of the element afterwards leaves the flight
    // alone.
    const Ref<AnimationClip> clip = std::exchange(_clip, nullptr);
    // It keeps its place on screen, wherever it stood on the board, and is collected over the bars of the screen.
    const Point onStage = clip->parent() ? clip->parent()->localToGlobal(clip->position()) : pos();
    if (const Ref<Screen> screen = Context::screensManager().currentScreen()) {
        screen->addChild(clip);
        clip->setPosition(screen->globalToLocal(onStage));
        clip->touchable = false;
    } else {
        addAboveBoard(clip, onStage);
    }
    if (holds == Holds::Turn)
        utils().addBubbleAnimationToQueue(clip);
    else
        utils().addPendingAnimation(clip);
    AssetsManager::playAnimationClipSequence(
        clip, "collect",
        lasting([this, freed = clip.get(), arrivalScale, landing] { flyToTasksBar(*freed, arrivalScale, landing); }));
}

void Element::flyToTasksBar(AnimationClip& clip, double arrivalScale, Point landing) {
    // Taken off both lists, as this step does not know which of the two sendToTasksBar() chose.
    const Action onArrival = lasting([arrived = &clip] {
        arrived->dispose();
        utils().removePendingAnimationFromQueue(arrived);
        utils().removeBubbleAnimationFromQueue(arrived);
    });
    const GameScreen* screen = GameEffects::gameScreen();
    // With no bar to fly to, the item counts as arrived at once, so that whatever waits for it is
    // not held up.
    if (!screen || !screen->taskBar())
        return onArrival();
    clip.loop = true;
    clip.setSequence("flight");
    screen->taskBar()->flyItem(ref(&clip), {.scale = arrivalScale, .onComplete = onArrival, .targetOffset = landing});
}

} // namespace lumbrook
