#include "core/utils/DisplayUtil.h"

#include "platform/data/Value.h"
#include "platform/display/Touch.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/Services.h"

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

const Action& actionFor(const TouchActions& actions, const Touch* touch) {
    if (!touch)
        return actions.onRollOut;
    switch (touch->phase) {
    case TouchPhase::Began:
        return actions.onPress;
    case TouchPhase::Moved:
        return actions.onMove;
    case TouchPhase::Ended:
        return actions.onRelease;
    case TouchPhase::Hover:
        break;
    }
    return actions.onRollOver;
}

} // namespace

Ref<TextField> DisplayUtil::createTextField(double size, Color color, int width, int height, HAlign align, bool bold) {
    const auto field =
        createTextFieldFromStyle({.size = size, .color = color, .bold = bold, .width = width, .height = height});
    field->hAlign = align;
    return field;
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
        actionFor(actions, event.touchOn(target))();
    });
}

void DisplayUtil::clearTouchActions(Ptr<DisplayObject> target) {
    target->useHandCursor = false;
    target->offAll(TouchEvent::TOUCH);
}

Rectangle DisplayUtil::toRectangle(const Value& entry) {
    Rectangle box{entry["x"].numberOr(0), entry["y"].numberOr(0), entry["width"].numberOr(0),
                  entry["height"].numberOr(0)};
    if (!entry["cx"].isNone())
        box.x = entry["cx"].toNumber() - box.width / 2;
    if (!entry["cy"].isNone())
        box.y = entry["cy"].toNumber() - box.height / 2;
    return box;
}

Point DisplayUtil::toPoint(const Value& entry) {
    return toRectangle(entry).position();
}

void DisplayUtil::reset(Ptr<DisplayObject> target) {
    target->x = target->y = target->pivotX = target->pivotY = target->rotation = 0;
    target->scaleX = target->scaleY = target->alpha = 1;
}

std::string DisplayUtil::getMobileDeviceType(double fullScreenWidth, double fullScreenHeight) {
    const double diagonal = Point{fullScreenWidth, fullScreenHeight}.length() / device().screenDpi;
    return diagonal < PHONE_DIAGONAL_THRESHOLD_INCHES ? PHONE : TABLET;
}

std::string DisplayUtil::getPlatform() {
    if (device().manufacturer == "Amazon")
        return AMAZON_SYSTEM;
    if (systemTextNames("iPhone") || systemTextNames("iPad"))
        return IOS_SYSTEM;
    return systemTextNames("Linux") ? ANDROID_SYSTEM : OTHER_SYSTEM;
}

PlatformInfo DisplayUtil::getPlatformInfo() {
    PlatformInfo info{.platform = getPlatform(), .runtime = RUNTIME_TEXT};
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

} // namespace lumbrook
