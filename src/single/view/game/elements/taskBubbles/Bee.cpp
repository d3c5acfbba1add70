#include "single/view/game/elements/taskBubbles/Bee.h"

#include "platform/clips/AnimationClip.h"

namespace lumbrook {

namespace {

struct Kind {
    std::string_view clip;
    double arrivalScale;
};

const std::map<Bubble::Type, Kind> KINDS{
    {Bubble::COLLECT_BUBBLE_TYPE, {"bee1", 1}},
    {Bubble::COLLECT_TRIANGLE_UP_TYPE, {"bee3", 0.7}},
    {Bubble::COLLECT_RHOMBUS_TYPE, {"bee4", 0.7}},
    {Bubble::COLLECT_HEX_TYPE, {"bee7", 0.6}},
};

} // namespace

void Bee::setUp() {
    constexpr FrameRange IDLE_PAUSE{30, 300};
    MultiBubble::setUp();
    wearClip(KINDS.at(type()).clip, Wear::InsteadOfPicture);
    startIdling(IDLE_PAUSE, IDLE_PAUSE);
}

void Bee::pop(int matchLength) {
    sendToTasksBar(KINDS.at(type()).arrivalScale, Holds::OfferOfShots);
    MultiBubble::pop(matchLength);
}

} // namespace lumbrook
