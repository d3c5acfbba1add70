#pragma once

#include "core/utils/ParamsAction.h"
#include "core/vos/TextStyle.h"
#include "platform/data/Value.h"
#include "platform/display/TextField.h"

#include <optional>

namespace lumbrook {

class AnimationClip;
class Image;
class Texture;
class Timeline;
class Tween;

/// What to do on each phase of a touch, and with what: an action receives its params, or nothing when it takes none.
struct TouchActions {
    using TouchAction = Callback<void(const Value::List& params)>;

    TouchAction onPress;
    Value::List onPressParams;
    TouchAction onRelease;
    Value::List onReleaseParams;
    TouchAction onMove;
    Value::List onMoveParams;
    TouchAction onRollOver;
    Value::List onRollOverParams;
    /// When a touch reaches the target without concerning it: the pointer has left it.
    TouchAction onRollOut;
    Value::List onRollOutParams;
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
    /// The platform of a build that is not for phones.
    static constexpr const char* FACEBOOK_SYSTEM = "FB";
    static constexpr double PHONE_DIAGONAL_THRESHOLD_INCHES = 6;
    /// When not empty, every device counts as AMAZON_SYSTEM.
    static inline std::string PLATFORM_FORCED;

    /// An untouchable field whose text shrinks to fit. `filters`, an object, supplies the glow and shadow fields of
    /// TextStyle by name.
    static Ref<TextField> createTextField(const std::string& font, double size, Color color, int width, int height,
                                          const Value* filters = nullptr, const std::string& align = "center",
                                          bool bold = false, double alpha = 1);
    /// An untouchable field, styled and placed.
    static Ref<TextField> createTextFieldFromStyle(const TextStyle& style, std::string text = {});

    static void addTouchAction(Ptr<DisplayObject> target, TouchActions actions, bool useHandCursor = true,
                               bool clearPreviousActions = true);
    /// Removes every touch listener of the target, whoever added it.
    static void clearTouchActions(Ptr<DisplayObject> target);

    /// Of a layout entry; what it leaves out is 0. Entries give only what they set (a centre without a size, a place
    /// without one), and a field that was not a number would carry the element off the display, or into a conversion
    /// to an integer that has no defined result.
    static Rectangle toRectangle(const Value& entry);
    static Point toPoint(const Value& entry);
    /// Takes the x and the y that `pos` has, and then moves by the offset. Nothing happens without a target or a pos.
    static void position(Ptr<DisplayObject> target, const Value& pos, std::optional<Point> offset = {});
    /// Back to the origin, unscaled, upright and opaque.
    static void reset(Ptr<DisplayObject> target);

    /// PHONE or TABLET, for a screen of that many pixels.
    static std::string getMobileDeviceType(double fullScreenWidth, double fullScreenHeight);
    /// One of the four phone _SYSTEM values, or FACEBOOK_SYSTEM for a build that is not for phones.
    static std::string getPlatform(bool isMobile = true);
    static PlatformInfo getPlatformInfo(bool isMobile = true);
    static std::string getUniqueId();
    /// Of the first network interface that has one; empty when none has.
    static std::string getMACAddress();

    // Effects, each on its own.
    /// Plays a clip once from its first frame, then takes it away, disposes of it and calls back with the params.
    static void playAndDispose(const Ref<AnimationClip>& clip, ParamsAction callback = {},
                               ParamsAction::Params callbackParams = {});
    /// Fades out, and then is disposed of, or else hidden at full opacity again.
    static Tween& fade(Ptr<DisplayObject> target, double duration = 0.3, bool destroy = true);
    /// Shrinks to nothing about its centre with a short swell first, and then is disposed of, or else hidden.
    static Tween& shrink(Ptr<DisplayObject> target, double duration = 0.3, bool destroy = true);
    /// A hop with a wobble of `jiggleSteps` swings, after a random wait of up to a second, repeated `repeat` more
    /// times (Animation::FOREVER without end) `repeatDelay` seconds apart.
    static Timeline& jiggle(Ptr<DisplayObject> target, double speed = 1, int jiggleSteps = 3, int repeat = -1,
                            double repeatDelay = 1);
    /// Drains the colour, at once or over `time` seconds.
    static void greyOut(Ptr<DisplayObject> target, double time = 0);
    /// An untouchable arrow at `pos` that bobs `displacement` units along where it points, `delay` seconds each way.
    /// Without a pivot, a wide texture points right from its left middle and another one up from its bottom centre.
    static Ref<Image> showArrow(Ref<Texture> texture, Point pos, double angle = 0, double scale = 1, double delay = 0.3,
                                double displacement = 20, std::optional<Point> pivot = {});
};

} // namespace lumbrook
