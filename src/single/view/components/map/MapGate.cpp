/*
 * Shows a locked gate with a countdown and a chest, opens the unlock panel on a tap, and plays the
 * gate's removal. Each cooldown tick sets the timer's text and size anew from the profile's
 * remaining seconds. open() fades the gate out and disposes of it; after a purchase the chest
 * first moves to the gate's parent, where it opens, throws out the lock's boosters and fades once
 * they land.
 */
#include "single/view/components/map/MapGate.h"

#include "core/managers/AssetsManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/MathUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/ProfileEvent.h"
#include "single/model/ProfileModel.h"
#include "single/model/vos/LockVO.h"

namespace lumbrook {

namespace {

constexpr double CLIP_SCALE = 1.2;
constexpr Point TIMER_POSITION{-125, 28};
constexpr Point CHEST_POSITION{64, 58};

/// The nearer the end, the shorter and the larger the text.
struct CountdownStyle {
    int below; // Seconds.
    std::string_view pattern;
    std::optional<double> fontSize;
};
// The bounds must ascend, since styleFor() finds its row by binary search.
constexpr CountdownStyle COUNTDOWN_STYLES[] = {{60, StringUtil::SS_FORMAT, 200},
                                               {600, StringUtil::M_SS_FORMAT, 100},
                                               {std::numeric_limits<int>::max(), StringUtil::MM_SS_FORMAT, {}}};

constexpr Duration GATE_FADE = frames(40);
constexpr Duration CHEST_OPENING = frames(30);
constexpr Duration ICON_REST = frames(40);
constexpr Duration FADE = frames(20);
constexpr Point ICON_START{-15, -20}; // From the chest.
constexpr double ICON_START_SCALE = 0.3;
constexpr double ICON_ARC = 80;
constexpr double ICON_RISE = 20;

// Picks the first row whose bound is greater than the time left, so a bound belongs to the next
// row: 59 takes the first, 60 the second and 600 the third.
const CountdownStyle& styleFor(int secondsLeft) {
    return *std::ranges::lower_bound(COUNTDOWN_STYLES, secondsLeft, std::less_equal(), &CountdownStyle::below);
}

// The object is disposed of when the fade ends. The tween is returned so that a caller can add to
// it.
Tween& fadeAway(DisplayObject* object, Duration duration) {
    return tween(object, duration).alpha(0).onComplete({object, &Object::dispose});
}

void throwIcon(Sprite& layer, const Ref<Texture>& picture, const Ref<AnimationClip>& chest) {
    const auto icon = layer.add<Image>(picture);
    icon->name = "gateBooster";
    icon->touchable = false;
    icon->alignPivot();
    icon->setScale(ICON_START_SCALE);
    icon->setPosition(chest->position() + ICON_START);
    // With the icon starting at (100, 200) and a draw of (100, -20), the target is (200, 180) and
    // the path bends through (150, 100), 80 above the target.
    const Point target = icon->position() + Point(MathUtil::randomInt(-290, 250), MathUtil::randomInt(-80, 70));
    tween(icon, frames(MathUtil::randomInt(40, 50)))
        .through({{(icon->x + target.x) / 2, target.y - ICON_ARC}, target})
        .scale(1)
        .ease(ease::QUART_OUT)
        .onComplete({icon, [landed = icon.get(), chest] {
                         // The first icon to land starts the chest's fade, and later ones find it
                         // running. Icons thrown together land at most 10 frames apart, within the
                         // fade's 20, so the chest is not faded twice.
                         fadeAway(landed, FADE).y(landed->y - ICON_RISE).delay(ICON_REST);
                         if (!isTweening(chest))
                             fadeAway(chest.get(), FADE);
                     }});
}

// One icon flies for each unit of a gift, and a gift without a picture is passed over. The icons
// go into the chest's parent, so the chest must be in its final layer by now.
void throwBoosters(AnimationClip* chest, const std::vector<LockVO::Gift>& gifts) {
    for (const LockVO::Gift& gift : gifts)
        if (const auto picture = ViewBuilder::texture("helpers/" + gift.name))
            for (int count = 0; count < gift.amount; ++count)
                throwIcon(*chest->parent(), picture, ref(chest));
}

} // namespace

std::string MapGate::formatCountdown(int secondsLeft) {
    return StringUtil::formatTime(secondsLeft, styleFor(secondsLeft).pattern);
}

void MapGate::setUp() {
    Sprite::setUp();
    name = "gate";
    useHandCursor = true;
    if (const auto stain = addClip("stain_animation", {}))
        stain->play();
    _txtTimer = ViewBuilder(this, "MapScreen").label("txtMapLockTimer");
    _txtTimer->setPosition(TIMER_POSITION);
    // Kept before the first updateCountdown() changes it, as the size for times of 600 seconds or
    // more.
    _styleFontSize = _txtTimer->fontSize;
    _chest = addClip("gate_chest", CHEST_POSITION);
    if (_chest)
        _chest->setSequence("idle");

    updateCountdown();
    Context::dispatcher().on(ProfileEvent::MAP_LOCK_COOLDOWN_TICK, this, &MapGate::updateCountdown);
    on(TouchEvent::TOUCH, this, &MapGate::onTouch);
}

// The result may be null, so callers test it before use.
Ref<AnimationClip> MapGate::addClip(std::string_view animation, Point position) {
    const auto clip = addChild(Context::assetsManager().createAnimationClip(animation, "Level"));
    if (clip) {
        clip->setScale(CLIP_SCALE);
        clip->alignPivot();
        clip->setPosition(position);
        clip->loop = true;
    }
    return clip;
}

void MapGate::updateCountdown() {
    const int secondsLeft = Context::profileModel().getMapLockCooldown();
    _txtTimer->fontSize = styleFor(secondsLeft).fontSize.value_or(_styleFontSize);
    _txtTimer->setText(formatCountdown(secondsLeft));
}

void MapGate::onTouch(const TouchEvent& event) {
    // Followed on every touch, not just the last phase, so that a drag is known by the time the
    // finger lifts.
    _tap.follow(event.touch);
    const LockVO* lock = Context::profileModel().getMapLock();
    // The gate moves with a drag of the map, and so is still under the finger when the drag ends: that is no tap.
    if (event.touchOn(this, TouchPhase::Ended) && !_tap.wasDrag() && lock && requireOnline())
        openPanel(OpenPanelEvent::UNLOCK_PANEL, *lock);
}

void MapGate::open(bool purchased, const LockVO* lock) {
    // Taps during the fade no longer reach the gate.
    touchable = false;
    fadeAway(this, GATE_FADE);
    if (!purchased || !_chest)
        return;

    AnimationClip* chest = _chest.get();
    // As a child of the gate the chest would fade and go with it. The delayed calls below are
    // bound to the chest for the same reason: the gate's own fade ends at frame 40, just when the
    // chest opens, and the boosters follow at frame 70.
    chest->reparent(parent());
    chest->touchable = false;
    delayedCall(GATE_FADE, {chest, [chest] { AssetsManager::playAnimationClipSequence(chest, "open"); }});
    if (lock)
        delayedCall(GATE_FADE + CHEST_OPENING,
                    {chest, [chest, gifts = lock->helpers] { throwBoosters(chest, gifts); }});
}

} // namespace lumbrook
