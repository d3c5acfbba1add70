#pragma once

#include "core/utils/AlignUtil.h"
#include "core/vos/TextStyle.h"
#include "platform/data/Value.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Ease.h"

namespace lumbrook {

class TextField;

/// How a tooltip looks and, when it is assigned to a target, where and when it shows.
struct ToolTipOptions {
    std::optional<Alignment> align; // The side of the finger that it lies on; ToolTip::DEFAULT_ALIGN when unset.
    std::optional<Point> offset;    // Its distance from the finger; ToolTip::DEFAULT_OFFSET when unset.
    int fixedWidth = 0;             // Unless 0, the text wraps at this width.
    Value textStyle;                // A style entry to lay over the default.
    int padding = 0;                // DEFAULT_PADDING when 0.
    std::string scale9Texture;      // The background's texture; DEFAULT_SCALE9_TEXTURE when empty.
    bool allowClick = false;        // It shows under a finger too, not only a hovering pointer.
    Weak<Sprite> parent;            // DEFAULT_PARENT when unset.
};

/// An untouchable box that fits itself around a text. PopUpManager::assignToolTip() ties one to a target.
class ToolTip : public Sprite {
public:
    /// A text, or a function that gives it anew at each update().
    using Text = std::variant<std::string, Callback<std::string()>>;

    static inline Duration TOOLTIP_FADE_TIME = seconds(0.2);
    static inline Duration TOOLTIP_DELAY = seconds(0.7);
    static inline Ease TOOLTIP_FADE_EASING = ease::LINEAR;
    // The background's texture and the text style's layout key.
    static constexpr std::string_view DEFAULT_SCALE9_TEXTURE = "toolTip";
    static constexpr std::string_view DEFAULT_STYLE = "ToolTip.txtTip";
    static inline int DEFAULT_PADDING = 6;
    static inline Weak<Sprite> DEFAULT_PARENT;
    static inline Alignment DEFAULT_ALIGN = AlignUtil::ALIGN_RIGHT_BOTTOM;
    static inline Point DEFAULT_OFFSET{10, 10};
    // The text field's size before its first text.
    static constexpr int DEFAULT_WIDTH = 100;
    static constexpr int DEFAULT_HEIGHT = 30;

    explicit ToolTip(Text text = {}, ToolTipOptions options = {})
        : _text(std::move(text)), _options(std::move(options)) {}

    std::string text() const;
    void setText(Text text);
    int fixedWidth() const { return _options.fixedWidth; }
    void setFixedWidth(int width);
    int padding() const { return _options.padding; }
    void setPadding(int padding);
    /// The style the text is given: the style entry over the default one.
    TextStyle textSyle() const;
    void setTextSyle(Value textStyle);
    const std::string& scale9Texture() const { return _options.scale9Texture; }
    /// Kept for an update; the background that is there stays.
    void setScale9Texture(std::string texture);
    /// Keeps the settings, with the defaults for those not given, and leaves what shows until the next update().
    void setParameters(Text text, ToolTipOptions options);
    /// Fits the box around the text again.
    void update();

    /// Adds any tooltip to a parent, where it appears after TOOLTIP_DELAY.
    static void fadeIn(const Ref<DisplayObject>& tooltip, Ptr<Sprite> parent);
    /// Fades any tooltip away and takes it out of its parent.
    static void fadeOut(Ptr<DisplayObject> tooltip);

protected:
    void setUp() override;

private:
    Text _text;
    ToolTipOptions _options;
    Ref<DisplayObject> _support;
    Ref<TextField> _txtTip;
};

} // namespace lumbrook
