/*
 * Shows the shot as a looping clip that turns with the cannon's aim until launch, then takes the
 * angle it was fired at. setUp starts the frame listener, followAim turns the clip, and launch
 * ends the listening. With no clip the plain picture stays visible and no listener is added.
 */
#include "single/view/game/elements/cannonBubbles/SpecialShot.h"

#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "platform/runtime/Runtime.h"
#include "single/view/game/Board.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

// An aim of pi / 2 gives the clip a rotation of 0.
constexpr double STRAIGHT_UP = std::numbers::pi / 2;

} // namespace

SpecialShot::SpecialShot(Ptr<Sprite> container, Point position, Type type)
    : CannonBubble(SPECIAL_COLOR, container, static_cast<int>(position.x), static_cast<int>(position.y), type) {}

void SpecialShot::setUp() {
    CannonBubble::setUp();
    // A meteorite borrows the firestarter's clip; the others go by their own type.
    _clip = addChild(GameEffects::createBubbleClip(is(METEORITE_TYPE) ? FIRESTARTER_TYPE : type()));
    if (!_clip)
        return;
    _bubble->visible = false;
    _clip->setPosition(_bubble->position());
    _clip->loop = true;
    _clip->setSequence("idle");
    runtime().on(Event::ENTER_FRAME, this, &SpecialShot::followAim);
}

/// Only while it is the one to go next; in second place it keeps the way it last pointed.
void SpecialShot::followAim() {
    const Cannon& cannon = board().cannon();
    if (cannon.firstBubble().get() == this)
        _clip->rotation = cannon.angle() - STRAIGHT_UP;
}

void SpecialShot::launch() {
    runtime().off(Event::ENTER_FRAME, this, &SpecialShot::followAim);
    if (_clip)
        _clip->rotation = angle - STRAIGHT_UP;
}

} // namespace lumbrook
