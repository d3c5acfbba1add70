#include "single/view/game/elements/blocks/Closer.h"

#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr double LID_VOLUME = 0.1;
constexpr Duration LID_SWING = frames(10); // Until the lid's picture takes over from its clip.

} // namespace

void Closer::setUp() {
    Element::setUp();
    isClosed() ? cover() : uncover();
    wearClip("bat", Wear::OverPicture);
    restOn(isClosed() ? "idle_closed" : "idle_open");
}

void Closer::activateOnInit() {
    if (!isClosed())
        cycleCounter = 0;
    isClosed() ? cover() : uncover();
    showImage();
}

BubbleObject Closer::toObject() const {
    BubbleObject record = Element::toObject();
    record.cycleCounter = cycleCounter;
    return record;
}

void Closer::activate() {
    if (isFireflyCandidate || !canTakeTurn())
        return;
    if (++cycleCounter > MAX_CYCLE)
        cycleCounter = 0;
    isClosed() ? cover() : uncover();
    GameEffects::playSound("bat", LID_VOLUME);
    release(_lid);
    wearClip("bat", Wear::OverPicture);
    play(isClosed() ? "close" : "open");
    delayedCall(LID_SWING, {this, &Closer::showImage});
}

void Closer::showImage() {
    takeOffClip();
    release(_lid);
    _lid = addOverlay(isClosed() ? "closerOn" : "closerOff");
    setChildIndex(_lid, childIndex(_bubble) + 1); // Under the ice or the chain of a state.
}

} // namespace lumbrook
