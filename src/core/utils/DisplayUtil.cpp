#include "core/utils/DisplayUtil.h"

#include "core/utils/AlignUtil.h"
#include "core/utils/MathUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/data/Value.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/Services.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"

#include <iterator>
#include <sstream>

namespace lumbrook {

namespace {

constexpr const char* RUNTIME_TEXT = "1.0 Desktop";

const DeviceInfo& device() {
    return *services().device;
}

bool systemTextNames(std::string_view word) {
    return device().systemText.find(word) != std::string::npos;
}

/// From a system text such as "iPhone OS 14.2 iPhone10,3".
void describeAppleDevice(PlatformInfo& info) {
    std::istringstream text(device().systemText);
    const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
    if (const auto os = std::ranges::find(words, "OS"); words.end() - os > 1)
        info.os = "iOS " + *std::next(os);
    info.model = words.back();
    info.manufacturer = info.brand = "Apple";
}

void callActionFor(const TouchActions& actions, const Touch* touch) {
    if (!touch)
        return actions.onRollOut(actions.onRollOutParams);
    switch (touch->phase) {
    case TouchPhase::Began:
        return actions.onPress(actions.onPressParams);
    case TouchPhase::Moved:
        return actions.onMove(actions.onMoveParams);
    case TouchPhase::Ended:
        return actions.onRelease(actions.onReleaseParams);
    case TouchPhase::Hover:
        break;
    }
    actions.onRollOver(actions.onRollOverParams);
}

/// At the end of an effect: disposed of, or else hidden.
Action finish(Ptr<DisplayObject> target, bool destroy, std::function<void(DisplayObject&)> hide) {
    return {target.get(), [target, destroy, hide = std::move(hide)] {
                if (destroy) {
                    target->removeFromParent();
                    target->dispose();
                } else {
                    hide(*target);
                    target->visible = false;
                }
            }};
}

} // namespace

Ref<TextField> DisplayUtil::createTextField(const std::string& font, double size, Color color, int width, int height,
                                            const Value* filters, const std::string& align, bool bold, double alpha) {
    return createTextFieldFromStyle(
        TextStyle::createStyle(font, size, color, filters, align, bold,
                               Rectangle{0, 0, static_cast<double>(width), static_cast<double>(height)}, {}, alpha));
}

Ref<TextField> DisplayUtil::createTextFieldFromStyle(const TextStyle& style, std::string text) {
    const auto field = make<TextField>(style.width, style.height, std::move(text));
    TextStyle::applyStyle(*field, style);
    field->touchable = false;
    return field;
}

void DisplayUtil::addTouchAction(Ptr<DisplayObject> target, TouchActions actions, bool useHandCursor,
                                 bool clearPreviousActions) {
    if (clearPreviousActions)
        clearTouchActions(target);
    target->useHandCursor = useHandCursor;
    target->on(TouchEvent::TOUCH, target.get(), [target, actions = std::move(actions)](const TouchEvent& event) {
        callActionFor(actions, event.touchOn(target));
    });
}

void DisplayUtil::clearTouchActions(Ptr<DisplayObject> target) {
    target->useHandCursor = false;
    target->offAll(TouchEvent::TOUCH);
}

Rectangle DisplayUtil::toRectangle(const Value& entry) {
    // A field that the entry lacks reads 0, not "not a number": that would put whatever is placed by it nowhere.
    return {entry["x"].numberOr(0), entry["y"].numberOr(0), entry["width"].numberOr(0), entry["height"].numberOr(0)};
}

Point DisplayUtil::toPoint(const Value& entry) {
    return toRectangle(entry).position();
}

void DisplayUtil::position(Ptr<DisplayObject> target, const Value& pos, std::optional<Point> offset) {
    if (!target || pos.isNone())
        return;
    if (!pos["x"].isNone())
        target->x = pos["x"].toNumber();
    if (!pos["y"].isNone())
        target->y = pos["y"].toNumber();
    if (offset)
        target->setPosition(target->position() + *offset);
}

void DisplayUtil::reset(Ptr<DisplayObject> target) {
    target->x = target->y = target->pivotX = target->pivotY = target->rotation = 0;
    target->scaleX = target->scaleY = target->alpha = 1;
}

std::string DisplayUtil::getMobileDeviceType(double fullScreenWidth, double fullScreenHeight) {
    const double diagonal = Point{fullScreenWidth, fullScreenHeight}.length() / device().screenDpi;
    return diagonal < PHONE_DIAGONAL_THRESHOLD_INCHES ? PHONE : TABLET;
}

std::string DisplayUtil::getPlatform(bool isMobile) {
    if (!isMobile)
        return FACEBOOK_SYSTEM;
    if (device().manufacturer == "Amazon" || !PLATFORM_FORCED.empty())
        return AMAZON_SYSTEM;
    if (systemTextNames("iPhone") || systemTextNames("iPad"))
        return IOS_SYSTEM;
    return systemTextNames("Linux") ? ANDROID_SYSTEM : OTHER_SYSTEM;
}

PlatformInfo DisplayUtil::getPlatformInfo(bool isMobile) {
    PlatformInfo info{.platform = getPlatform(isMobile), .runtime = RUNTIME_TEXT};
    if (info.platform == IOS_SYSTEM) {
        describeAppleDevice(info);
    } else if (info.platform == ANDROID_SYSTEM) {
        info.manufacturer = device().manufacturer;
        info.model = device().model;
        info.brand = device().brand;
        info.os = device().osName;
        info.name = device().name;
    }
    return info;
}

std::string DisplayUtil::getUniqueId() {
    return device().uniqueId;
}

std::string DisplayUtil::getMACAddress() {
    return device().macAddress;
}

void DisplayUtil::playAndDispose(const Ref<AnimationClip>& clip, ParamsAction callback,
                                 ParamsAction::Params callbackParams) {
    if (!clip)
        return;
    clip->on(Event::COMPLETE, clip.get(),
             [clip = clip.get(), callback = std::move(callback), params = std::move(callbackParams)] {
                 clip->stop();
                 clip->removeFromParent();
                 clip->dispose();
                 callback(params);
             });
    clip->gotoAndPlay(1);
}

Tween& DisplayUtil::fade(Ptr<DisplayObject> target, double duration, bool destroy) {
    killTweensOf(target);
    return tween(target, seconds(duration)).alpha(0).onComplete(finish(target, destroy, [](DisplayObject& faded) {
        faded.alpha = 1;
    }));
}

Tween& DisplayUtil::shrink(Ptr<DisplayObject> target, double duration, bool destroy) {
    killTweensOf(target);
    AlignUtil::pivotCenter(target);
    return tween(target, seconds(duration))
        .scale(0)
        .ease(ease::BACK_IN)
        .onComplete(finish(target, destroy, [](DisplayObject&) {}));
}

Timeline& DisplayUtil::jiggle(Ptr<DisplayObject> target, double speed, int jiggleSteps, int repeat,
                              double repeatDelay) {
    killTweensOf(target);
    Timeline& wobble = timeline(target);
    if (!target)
        return wobble;
    AlignUtil::pivotCenter(target);
    const double restingY = target->y;
    const double restingRotation = target->rotation;
    constexpr double SWING = std::numbers::pi / 12;
    wobble.append(tween(target, seconds(0.2 / speed)).y(restingY - 10));
    for (int step = 0; step < jiggleSteps; ++step) {
        wobble.append(tween(target, seconds(0.1 / speed)).rotation(-SWING));
        wobble.append(tween(target, seconds(0.1 / speed)).rotation(SWING));
    }
    wobble.append(tween(target, seconds(0.2 / speed)).y(restingY).rotation(restingRotation));
    return wobble.delay(seconds(MathUtil::randomNumber(0, 1))).repeat(repeat).repeatDelay(seconds(repeatDelay));
}

void DisplayUtil::greyOut(Ptr<DisplayObject> target, double time) {
    if (!target)
        return;
    if (time == 0) {
        target->colorFilter = ColorMatrixFilter().adjustSaturation(-1);
        return;
    }
    target->colorFilter = ColorMatrixFilter();
    auto saturation = std::make_shared<double>(0);
    tween(target, seconds(time))
        .property(
            "saturation", [saturation] { return *saturation; },
            [target, saturation](double value) {
                *saturation = value;
                target->colorFilter = ColorMatrixFilter().adjustSaturation(value);
            },
            -1);
}

Ref<Image> DisplayUtil::showArrow(Ref<Texture> texture, Point pos, double angle, double scale, double delay,
                                  double displacement, std::optional<Point> pivot) {
    const auto arrow = make<Image>(std::move(texture));
    arrow->touchable = false;
    arrow->setPosition(pos);
    arrow->setScale(scale);
    arrow->rotation = angle;
    const Point size = arrow->localBounds().size();
    const bool isUpright = !pivot && size.x <= size.y;
    const Point origin = pivot ? *pivot : isUpright ? Point{size.x / 2, size.y} : Point{0, size.y / 2};
    arrow->pivotX = origin.x;
    arrow->pivotY = origin.y;
    if (displacement != 0 && delay != 0) {
        const Point direction =
            isUpright ? Point{std::sin(angle), -std::cos(angle)} : Point{std::cos(angle), std::sin(angle)};
        tween(arrow, seconds(delay)).position(pos + direction * displacement).repeat(Animation::FOREVER).yoyo();
    }
    return arrow;
}

} // namespace lumbrook
