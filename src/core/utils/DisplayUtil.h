#pragma once

#include "core/vos/TextStyle.h"
#include "platform/display/TextField.h"

namespace lumbrook {

/// What to do on each phase of a touch.
struct TouchActions {
    Action onPress;
    Action onRelease;
    Action onMove;
    Action onRollOver;
    Action onRollOut;
};

/// The device, as the server, the statistics and the support mail are told of it. What is unknown stays empty.
struct PlatformInfo {
    std::string platform;
    std::string model;
    std::string brand;
    std::string manufacturer;
    std::string os;
    std::string browser;
    std::string runtime;
    std::string name;
};

/// Small services around the display tree and the device.
class DisplayUtil {
public:
    static constexpr const char* PHONE = "phone";
    static constexpr const char* TABLET = "tablet";
    static constexpr const char* IOS_SYSTEM = "iOS";
    static constexpr const char* ANDROID_SYSTEM = "Android";
    static constexpr const char* AMAZON_SYSTEM = "Amazon";
    static constexpr const char* OTHER_SYSTEM = "OtherOS";
    static constexpr double PHONE_DIAGONAL_THRESHOLD_INCHES = 6;

    /// An untouchable field whose text shrinks to fit.
    static Ref<TextField> createTextField(double size, Color color, int width, int height,
                                          HAlign align = HAlign::Center, bool bold = false);
    /// An untouchable field, styled and placed.
    static Ref<TextField> createTextFieldFromStyle(const TextStyle& style, std::string text = {});

    static void addTouchAction(Ptr<DisplayObject> target, TouchActions actions, bool useHandCursor = true,
                               bool clearPreviousActions = true);
    /// Removes every touch listener of the target, whoever added it.
    static void clearTouchActions(Ptr<DisplayObject> target);

    /// Of a layout entry; what it leaves out is 0.
    static Rectangle toRectangle(const Value& entry);
    static Point toPoint(const Value& entry);
    /// Back to the origin, unscaled, upright and opaque.
    static void reset(Ptr<DisplayObject> target);

    /// PHONE or TABLET, for a screen of that many pixels.
    static std::string getMobileDeviceType(double fullScreenWidth, double fullScreenHeight);
    /// One of the four _SYSTEM values.
    static std::string getPlatform();
    static PlatformInfo getPlatformInfo();
    static std::string getUniqueId();
};

} // namespace lumbrook
