#include "single/view/game/elements/changing/Multicolor.h"

#include "platform/clips/AnimationClip.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/systems/ShootSystem.h"

namespace lumbrook {

namespace {

constexpr int CHANGE_FPS = 50;
constexpr Duration BEFORE_MATCH = frames(10);
constexpr std::array<std::string_view, Bubble::COLOR_COUNT> SEQUENCES{"blue", "orange", "purple", "red", "green"};

} // namespace

void Multicolor::onExplosionNearby(Bubble& exploding) {
    if (!is(MULTICOLOR_TYPE) || isProtected() || _successor || exploding.is(HALF_TYPE) || exploding.color() == NO_COLOR)
        return;
    const int color = isPlayColor(exploding.color()) ? exploding.color() : randomColor();
    GameEffects::playSound("multicolor");
    completeTweensOf(this);
    _successor = giveWayTo(NORMAL_TYPE, color);
    utils().addBubbleAnimationToQueue(this);
    wearClip("multicolor", Wear::OverPicture, CHANGE_FPS);
    play(SEQUENCES.at(color - 1), {this, &Multicolor::onChanged});
    delayedCall(CHANGE_TIME_LIMIT, {this, &Multicolor::onChanged});
}

void Multicolor::onChanged() {
    killDelayedCalls(this);
    takeOffClip();
    visible = false;
    if (!_successor->toDrop && !_successor->isDisposed() && ShootSystem::instance()->multicolorMatchCheck(*_successor))
        delayedCall(BEFORE_MATCH, {this, &Multicolor::followUp});
    else
        dispose();
}

void Multicolor::followUp() {
    if (!_successor->toDrop && !_successor->isDisposed())
        ShootSystem::instance()->multicolorMatch(*_successor);
    dispose();
}

} // namespace lumbrook
