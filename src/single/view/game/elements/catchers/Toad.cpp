/*
 * Swallows up to three shots and pops after the third. eat decides whether a shot is food, swallow
 * replaces it with a shrinking copy and plays the eating clip, and onSwallowed restores the
 * picture or ends the toad. The count of eaten bubbles picks both picture and clip and is saved
 * with the toad. Blinking runs on its own timer and keeps the lids hidden while a clip is on.
 */
#include "single/view/game/elements/catchers/Toad.h"

#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr int APPETITE = 3;
constexpr int EAT_FPS = 30;
constexpr Duration SWALLOW_TIME = frames(15);
constexpr double SWALLOWED_SCALE = 0.1;
constexpr Point EYE_LIDS_CORNER{19, -4}; // Their top left corner, on the toad's cell.

} // namespace

void Toad::setUp() {
    Element::setUp();
    _eyeLids = addOverlay("components/toad_eyeLids");
    _eyeLids->pivotX = _eyeLids->pivotY = 0;
    _eyeLids->setPosition(EYE_LIDS_CORNER);
    _eyeLids->visible = false;
    delayedCall(BETWEEN_BLINKS.pick(), {this, &Toad::playIdleAnimation});
}

// With 0, 1 and 2 eaten this gives toad1, toad2 and toad3; the cap keeps it at toad3 after the
// third.
std::string Toad::getAssetName() const {
    return fmt::format("toad{}", std::min(_eatenBubbles + 1, APPETITE));
}

BubbleObject Toad::toObject() const {
    BubbleObject record = Element::toObject();
    record.eatenBubbles = _eatenBubbles;
    return record;
}

/// A blink, which only shows while the toad is in view. The next one comes a while after it is over.
void Toad::playIdleAnimation() {
    constexpr FrameRange BLINK{10, 15};
    _eyeLids->visible = !_clip && isInView();
    delayedCall(BLINK.pick(), {this, [this] {
                                   _eyeLids->visible = false;
                                   delayedCall(BETWEEN_BLINKS.pick(), {this, &Toad::playIdleAnimation});
                               }});
}

int Toad::eat(CellVO* addedCell) {
    if (isProtected())
        return 0;
    const Ref<Bubble> shot = addedCell ? addedCell->bubble : nullptr;
    if (!shot || shot->is(BOMB_TYPE, FIREBALL_TYPE, METEORITE_TYPE))
        return 1;
    // A full toad still playing its last clip takes no more.
    if (_eatenBubbles >= APPETITE)
        return 0;
    swallow(*shot);
    return 1;
}

void Toad::swallow(Bubble& shot) {
    shot.toEat = true;
    GameEffects::playSound("toadEat");
    const auto morsel = add<Image>(shot.asset()->texture());
    morsel->alignPivot();
    morsel->setPosition(globalToLocal(shot.pos()));
    tween(morsel, SWALLOW_TIME)
        .scale(SWALLOWED_SCALE)
        .position(_bubble->position())
        .onComplete({morsel, &Object::dispose});
    shot.disposeSilently();

    _eyeLids->visible = false;
    wearClip("toadEat", Wear::InsteadOfPicture, EAT_FPS);
    play(fmt::format("eat{}", ++_eatenBubbles), {this, &Toad::onSwallowed});
    // The third shot takes the toad out of the grid at once, though it pops only when the clip
    // ends.
    if (_eatenBubbles == APPETITE)
        leaveGrid();
}

void Toad::onSwallowed() {
    takeOffClip();
    // The type is the same, but the asset name may have changed with the count.
    setType(type());
    if (_eatenBubbles < APPETITE)
        return;
    pop(1);
    utils().dropBubbles();
}

void Toad::pop(int matchLength) {
    if (!isDisposed())
        GameEffects::playSound("toad");
    Element::pop(matchLength);
}

} // namespace lumbrook
