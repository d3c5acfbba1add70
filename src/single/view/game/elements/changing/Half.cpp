#include "single/view/game/elements/changing/Half.h"

#include "platform/clips/AnimationClip.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr int CHANGE_FPS = 40;

} // namespace

Half::Half(const BubbleObject& record) : Element(record), _color1(record.colors.at(0)), _color2(record.colors.at(1)) {
    setColor(_color1);
}

std::string Half::getAssetName() const {
    return fmt::format("half{}{}", _color1, _color2);
}

BubbleObject Half::toObject() const {
    BubbleObject record = Element::toObject();
    record.colors = {_color1, _color2};
    return record;
}

void Half::explode(int matchLength) {
    if (isProtected()) {
        toPop = isMatched = false;
        return;
    }
    if (std::exchange(_isActivated, true))
        return;
    if (!isInGrid())
        return pop(matchLength);
    if (color() != _color1)
        _color2 = _color1; // From here on it is the colour left behind.
    GameEffects::playSound("half");
    completeTweensOf(this);
    giveWayTo(NORMAL_TYPE, _color2);
    utils().addBubbleAnimationToQueue(this);
    wearClip("halfBubble", Wear::OverPicture, CHANGE_FPS);
    play("change", {this, &Half::onAnimationEnd});
    delayedCall(CHANGE_TIME_LIMIT, {this, &Object::dispose});
}

void Half::onAnimationEnd() {
    showPicture(false);
    play("clear", {this, &Object::dispose});
}

} // namespace lumbrook
