/*
 * Shows a two-state lid over a colour bubble, with a still picture for each state and a clip for
 * the change between them. The cycle counter alone decides which state holds. A turn steps the
 * counter, puts the clip in place of the pictures, and ten frames later the picture that fits the
 * counter returns.
 */
#include "single/view/game/elements/blocks/Closer.h"

#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr double LID_VOLUME = 0.1;
constexpr Duration LID_SWING = frames(10); // Until the lid's picture takes over from its clip.
constexpr Point CLIP_OFFSET{0, -8};        // From its place.
constexpr Duration BEFORE_CLIP_JOINS = frames(1);

} // namespace

void Closer::setUp() {
    Element::setUp();
    _openLid = addLid("closerOff", OPEN_LID_OFFSET);
    _closedLid = addLid("closerOn", CLOSED_LID_OFFSET);
    raiseLids();
    const bool startsOpen = cycleCounter == 0;
    startsOpen ? uncover() : cover();
    // The lid's clip rests on the animations layer, from the next frame on, and shows only while the lid swings.
    wearClip("bat", Wear::OverPicture, 0, CLIP_OFFSET, Layer::Animations, From::Place);
    if (!_clip)
        return;
    _clip->touchable = false;
    _clip->removeFromParent();
    restOn(startsOpen ? "idle_open" : "idle_closed");
    // A clip that has found a parent within that frame, as when the closer drops at once, stays
    // where it is.
    delayedCall(BEFORE_CLIP_JOINS, {this, [this] {
                                        if (_clip && !_clip->parent())
                                            putClip(Layer::Animations);
                                    }});
}

Ref<Image> Closer::addLid(std::string_view resourceName, Point offset) {
    const Ref<Image> lid = addOverlay(resourceName);
    // With the pivot at zero, the position below is that of the picture's top left corner.
    lid->pivotX = lid->pivotY = 0;
    lid->setPosition(Point{_bubbleRect.x, _bubbleRect.y} + offset);
    lid->visible = false;
    return lid;
}

void Closer::updateBubble(std::string_view resourceName) {
    Element::updateBubble(resourceName);
    raiseLids();
}

void Closer::raiseLids() {
    // Right above the picture, under the ice or the chain of a state.
    for (const Ref<Image>& lid : {_closedLid, _openLid})
        if (lid && _bubble)
            setChildIndex(lid, childIndex(_bubble) + 1);
}

Image* Closer::shownLid() const {
    for (const Ref<Image>& lid : {_openLid, _closedLid})
        if (lid && lid->visible)
            return lid.get();
    return nullptr;
}

void Closer::hideLids() {
    for (const Ref<Image>& lid : {_openLid, _closedLid})
        if (lid)
            lid->visible = false;
}

void Closer::activateOnInit() {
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
    // From 0 it steps to 1, closed; from 1 to 2, which is past the maximum and wraps to 0, open.
    if (++cycleCounter > MAX_CYCLE)
        cycleCounter = 0;
    isClosed() ? cover() : uncover();
    showClip(true);
    play(isClosed() ? "close" : "open");
    hideLids();
    GameEffects::playSound("bat", LID_VOLUME);
    // The picture is chosen when the delay ends, from the counter as it is then.
    delayedCall(LID_SWING, {this, &Closer::showImage});
}

void Closer::showImage() {
    showClip(false);
    hideLids();
    if (const Ref<Image>& lid = isClosed() ? _closedLid : _openLid)
        lid->visible = true;
}

void Closer::showClip(bool isShown) {
    _isSwinging = isShown;
    // The clip can lie on another layer, where hiding the closer would not hide it, so both
    // conditions count here. The flag keeps the swing itself, and a closer shown again in
    // mid-swing gets its clip back.
    if (_clip)
        _clip->visible = isShown && visible;
}

void Closer::changeBubbleVisibility(bool isShown) {
    Element::changeBubbleVisibility(isShown);
    showClip(_isSwinging);
}

void Closer::pop(int matchLength) {
    removeClip();
    Element::pop(matchLength);
}

void Closer::drop() {
    if (_clip)
        killTweensOf(_clip);
    putClip(Layer::Own); // It falls inside the closer.
    Element::drop();
}

} // namespace lumbrook
