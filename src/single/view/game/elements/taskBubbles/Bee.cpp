#include "single/view/game/elements/taskBubbles/Bee.h"

#include "platform/clips/AnimationClip.h"

namespace lumbrook {

namespace {

struct Kind {
    std::string_view clip;
    Point clipOffset; // From the picture's place.
    double arrivalScale;
    Point landing; // From the middle of the goal's picture.
};

const std::map<Bubble::Type, Kind> KINDS{
    {Bubble::COLLECT_BUBBLE_TYPE, {"bee1", {0, 0}, 1, {30, 24}}},
    {Bubble::COLLECT_TRIANGLE_UP_TYPE, {"bee3", {0, -5}, 0.7, {20, 16}}},
    {Bubble::COLLECT_RHOMBUS_TYPE, {"bee4", {0, -5}, 0.7, {30, 24}}},
    {Bubble::COLLECT_HEX_TYPE, {"bee7", {-3, -5}, 0.6, {24, 22}}},
};

// Between two plays of a bee's idle sequence, in frames.
constexpr int SHORTEST_IDLE_PAUSE = 30;
constexpr int LONGEST_IDLE_PAUSE = 300;

} // namespace

void Bee::setUp() {
    MultiBubble::setUp();
    const Kind& kind = KINDS.at(type());
    wearClip(kind.clip, Wear::InsteadOfPicture, 0, kind.clipOffset, Layer::Animations);
    if (!_clip)
        return;
    _clip->touchable = false;
    startIdling({SHORTEST_IDLE_PAUSE, LONGEST_IDLE_PAUSE}, {SHORTEST_IDLE_PAUSE, LONGEST_IDLE_PAUSE});
}

void Bee::pop(int matchLength) {
    const Kind& kind = KINDS.at(type());
    if (_clip)
        killTweensOf(_clip);
    sendToTasksBar(kind.arrivalScale, kind.landing, Holds::OfferOfShots);
    MultiBubble::pop(matchLength);
}

void CollectBubble::setUp() {
    Element::setUp();
    const Kind& kind = KINDS.at(type());
    wearClip(kind.clip, Wear::InsteadOfPicture, 0, kind.clipOffset, Layer::Animations);
    if (_clip)
        startIdling({SHORTEST_IDLE_PAUSE, LONGEST_IDLE_PAUSE}, {SHORTEST_IDLE_PAUSE, LONGEST_IDLE_PAUSE});
}

void CollectBubble::pop(int matchLength) {
    if (isDisposed())
        return;
    const Kind& kind = KINDS.at(type());
    if (_clip)
        killTweensOf(_clip);
    sendToTasksBar(kind.arrivalScale, kind.landing, Holds::OfferOfShots);
    Element::pop(matchLength);
}

void CollectBubble::moveBubble(int row, int column, Point destination, Action onComplete, double moveTime, double delay,
                               Ease ease) {
    // The clip rides inside the bee for the move, and goes back to the animations layer at the new cell.
    Element::moveBubble(row, column, destination, std::move(onComplete), moveTime, delay, ease);
}

} // namespace lumbrook
