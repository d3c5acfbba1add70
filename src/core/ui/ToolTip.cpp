#include "core/ui/ToolTip.h"

#include "core/ui/ViewBuilder.h"
#include "platform/tween/Tween.h"

namespace lumbrook {

void ToolTip::setUp() {
    Sprite::setUp();
    touchable = false;
    const ViewBuilder ui(this, "ToolTip");
    if (!ui.has("support")) // The game data has not come yet.
        return;
    _support = ui.image("support", DEFAULT_SCALE9_TEXTURE);
    _txtTip = ui.label("txtTip");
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

void ToolTip::setParameters(Text text, ToolTipOptions options) {
    _options = std::move(options);
    setText(std::move(text));
}

void ToolTip::update() {
    if (!_txtTip)
        return;
    TextStyle style = TextStyle::fromEntry(_options.textStyle, LayoutManager::askStyle(DEFAULT_STYLE));
    style.autoScale = false;
    style.width = _options.fixedWidth;
    _txtTip->autoSize = _options.fixedWidth != 0 ? AutoSize::Vertical : AutoSize::Both;
    TextStyle::applyStyle(*_txtTip, style);
    _txtTip->setText(text());

    // The style's margin keeps the text clear of the box's rounded corners.
    const double padding = _options.padding != 0 ? _options.padding : DEFAULT_PADDING;
    const Point inset{padding + style.margin, padding};
    _txtTip->setPosition(inset + style.offsets);
    _support->setSize(_txtTip->width() + 2 * inset.x, _txtTip->height() + 2 * inset.y);
}

void ToolTip::fadeIn(const Ref<DisplayObject>& tooltip, Ptr<Sprite> parent) {
    killTweensOf(tooltip);
    tooltip->alpha = 0;
    parent->addChild(tooltip);
    tween(tooltip, TOOLTIP_FADE_TIME).alpha(1).ease(TOOLTIP_FADE_EASING).delay(TOOLTIP_DELAY);
}

void ToolTip::fadeOut(Ptr<DisplayObject> tooltip) {
    if (!tooltip)
        return;
    killTweensOf(tooltip);
    tween(tooltip, TOOLTIP_FADE_TIME)
        .alpha(0)
        .ease(TOOLTIP_FADE_EASING)
        .onComplete({tooltip.get(), &DisplayObject::removeFromParent});
}

} // namespace lumbrook
