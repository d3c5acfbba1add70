#include "single/view/game/elements/changing/Multicolor.h"

#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/systems/ShootSystem.h"

namespace lumbrook {

namespace {

constexpr int CHANGE_FPS = 50;
constexpr Point CLIP_OFFSET{0, -2}; // From its place.
constexpr Duration BEFORE_MATCH = frames(10);
constexpr std::array<std::string_view, Bubble::COLOR_COUNT> SEQUENCES{"blue", "orange", "purple", "red", "green"};

} // namespace

void Multicolor::onExplosionNearby(Bubble& exploding) {
    // Beside a half it is only thawed, if it is frozen.
    if (is(MULTICOLOR_TYPE) && !exploding.is(HALF_TYPE))
        activate(true, &exploding);
    else
        Element::onExplosionNearby(exploding);
}

int Multicolor::activate(bool, Bubble* explodingBubble) {
    if (isProtected())
        return 0;
    if (_successor || !explodingBubble || explodingBubble->color() == NO_COLOR)
        return 1;
    const int color = explodingBubble->color() == SPECIAL_COLOR ? randomColor() : explodingBubble->color();
    _successor = giveWayTo(NORMAL_TYPE, color);
    showSuccessor(false);
    completeTweensOf(this);
    wearClip("multicolor", Wear::OverPicture, CHANGE_FPS, CLIP_OFFSET, Layer::Animations, From::Place);
    // A sixth colour has no sequence of its own.
    play(isPlayColor(color) ? SEQUENCES.at(color - 1) : std::string_view(), {this, &Multicolor::onChanged});
    animationTimeout.startOnce(CHANGE_TIME_LIMIT_MILLIS, {this, &Multicolor::onChanged});
    utils().addBubbleAnimationToQueue(this);
    GameEffects::playSound("multicolor");
    return 1;
}

void Multicolor::showSuccessor(bool isShown) const {
    if (_successor->asset())
        _successor->asset()->visible = isShown;
}

void Multicolor::onChanged() {
    animationTimeout.stop();
    killDelayedCalls(this);
    takeOffClip();
    visible = false;
    showSuccessor(true);
    // A successor that has fallen or popped meanwhile is off the board: a match from its old cell would pop bubbles
    // that it no longer touches.
    if (!_successor->toDrop && !_successor->isDisposed() &&
        ShootSystem::instance()->multicolorMatchCheck(*_successor)) {
        delayedCall(BEFORE_MATCH, {this, &Multicolor::followUp});
        animationTimeout.startOnce(CHANGE_TIME_LIMIT_MILLIS, {this, &Multicolor::followUp});
    } else {
        followUp();
    }
}

/// Once, at the earlier of its two calls.
void Multicolor::followUp() {
    animationTimeout.stop();
    killDelayedCalls(this, &Multicolor::followUp);
    if (!_successor->toDrop && !_successor->isDisposed())
        ShootSystem::instance()->multicolorMatch(*_successor);
    dispose();
}

} // namespace lumbrook
