#include "single/view/game/elements/taskBubbles/Bee.h"

#include "platform/clips/AnimationClip.h"

namespace lumbrook {

namespace {

struct Kind {
    std::string_view clip;
    double arrivalScale;
    Point landing; // From the middle of the goal's picture.
};

const std::map<Bubble::Type, Kind> KINDS{
    {Bubble::COLLECT_BUBBLE_TYPE, {"bee1", 1, {30, 24}}},
    {Bubble::COLLECT_TRIANGLE_UP_TYPE, {"bee3", 0.7, {20, 16}}},
    {Bubble::COLLECT_RHOMBUS_TYPE, {"bee4", 0.7, {30, 24}}},
    {Bubble::COLLECT_HEX_TYPE, {"bee7", 0.6, {24, 22}}},
};

} // namespace

void Bee::setUp() {
    constexpr FrameRange IDLE_PAUSE{30, 300};
    MultiBubble::setUp();
    wearClip(KINDS.at(type()).clip, Wear::InsteadOfPicture);
    startIdling(IDLE_PAUSE, IDLE_PAUSE);
}

void Bee::pop(int matchLength) {
    const Kind& kind = KINDS.at(type());
    sendToTasksBar(kind.arrivalScale, kind.landing, Holds::OfferOfShots);
    MultiBubble::pop(matchLength);
}

} // namespace lumbrook
