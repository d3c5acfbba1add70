/*
 * Shows a text field on a background that is sized from it. The setters store a value and call
 * update(), which styles, fills and measures the field before it stretches the background. The
 * static fades serve any display object, and each first ends the tweens left by the other.
 */
#include "core/ui/ToolTip.h"

#include "core/ui/ViewBuilder.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace lumbrook {

void ToolTip::setUp() {
    Sprite::setUp();
    touchable = false;
    // The constructor stored the options as given, so the defaults are filled in here, before the
    // background reads its texture.
    setParameters(std::move(_text), std::move(_options));
    const ViewBuilder ui(this, "ToolTip");
    // Returning leaves _txtTip null, and update() then does nothing.
    if (!ui.has("support")) // The game data has not come yet.
        return;
    _support = ui.image("support", _options.scale9Texture);
    _txtTip = add<TextField>(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    _txtTip->name = "txtTip";
    _txtTip->touchable = false;
    update();
}

std::string ToolTip::text() const {
    const auto* fixed = std::get_if<std::string>(&_text);
    return fixed ? *fixed : std::get<Callback<std::string()>>(_text)();
}

void ToolTip::setText(Text text) {
    _text = std::move(text);
    update();
}

void ToolTip::setFixedWidth(int width) {
    _options.fixedWidth = width;
    update();
}

void ToolTip::setPadding(int padding) {
    _options.padding = padding;
    update();
}

TextStyle ToolTip::textSyle() const {
    TextStyle style = TextStyle::fromEntry(_options.textStyle, LayoutManager::askStyle(DEFAULT_STYLE));
    style.autoScale = false;
    return style;
}

void ToolTip::setTextSyle(Value textStyle) {
    _options.textStyle = std::move(textStyle);
    update();
}

void ToolTip::setScale9Texture(std::string texture) {
    _options.scale9Texture = std::move(texture);
    update();
}

void ToolTip::setParameters(Text text, ToolTipOptions options) {
    if (options.scale9Texture.empty())
        options.scale9Texture = DEFAULT_SCALE9_TEXTURE;
    // The defaults of the moment: a later change of them leaves this tooltip as it is.
    if (options.padding == 0)
        options.padding = DEFAULT_PADDING;
    _options = std::move(options);
    _text = std::move(text);
}

void ToolTip::update() {
    // Without a text the box keeps what it shows.
    const auto* fixed = std::get_if<std::string>(&_text);
    // A function counts as a text as soon as it is set, even if it returns an empty string.
    const bool hasText = fixed ? !fixed->empty() : static_cast<bool>(std::get<Callback<std::string()>>(_text));
    if (!_txtTip || !hasText)
        return;
    TextStyle::applyStyle(*_txtTip, textSyle());
    // A fixed width wraps the text; without one the field fits it both ways.
    _txtTip->autoSize = _options.fixedWidth != 0 ? AutoSize::Vertical : AutoSize::Both;
    if (_options.fixedWidth != 0)
        _txtTip->setSize(_options.fixedWidth, _txtTip->height());
    _txtTip->setText(text());

    // With a padding of 6, a field of 80 by 20 is put at (6, 6) on a background of 92 by 32.
    const auto inset = static_cast<double>(padding());
    _txtTip->setPosition({inset, inset});
    _support->setSize(_txtTip->width() + 2 * inset, _txtTip->height() + 2 * inset);
}

void ToolTip::fadeIn(const Ref<DisplayObject>& tooltip, Ptr<Sprite> parent) {
    // A fade-out still running would otherwise take the tooltip out of its parent when it
    // completes.
    killTweensOf(tooltip);
    tooltip->alpha = 0;
    parent->addChild(tooltip);
    tween(tooltip, TOOLTIP_FADE_TIME).alpha(1).ease(TOOLTIP_FADE_EASING).delay(TOOLTIP_DELAY);
}

void ToolTip::fadeOut(Ptr<DisplayObject> tooltip) {
    if (!tooltip)
        return;
    // This also cancels a fade-in that is still waiting out its delay.
    killTweensOf(tooltip);
    tween(tooltip, TOOLTIP_FADE_TIME)
        .alpha(0)
        .ease(TOOLTIP_FADE_EASING)
        .onComplete({tooltip.get(), &DisplayObject::removeFromParent});
}

} // namespace lumbrook
