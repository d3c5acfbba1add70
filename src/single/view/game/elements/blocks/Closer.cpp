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
    setClosed(_isClosed);
    showImage();
}

BubbleObject Closer::toObject() const {
    BubbleObject record = Element::toObject();
    record.cycleCounter = _isClosed;
    return record;
}

int Closer::takeTurn() {
    if (isFireflyCandidate || !canTakeTurn())
        return 0;
    setClosed(!_isClosed);
    GameEffects::playSound("bat", LID_VOLUME);
    release(_lid);
    wearClip("bat", Wear::OverPicture);
    play(_isClosed ? "close" : "open");
    delayedCall(LID_SWING, {this, &Closer::showImage});
    return 0;
}

void Closer::setClosed(bool isClosed) {
    _isClosed = isClosed;
    isClosed ? cover() : uncover();
}

void Closer::showImage() {
    takeOffClip();
    release(_lid);
    _lid = addOverlay(_isClosed ? "closerOn" : "closerOff");
    setChildIndex(_lid, childIndex(_bubble) + 1); // Under the ice or the chain of a state.
}

} // namespace lumbrook
