/*
 * Assembles a message box from a support, an icon, two texts, a close button and a row of buttons,
 * added in that order so that later parts lie on top. The parts come from a generic alert's
 * record, or from fields that a derived class fills through createFrame() and setIcon() before it
 * calls createChildren(). Parts that exist already are kept, and the rest is placed against the
 * support.
 */
#include "core/ui/Alert.h"

#include "core/utils/AlignUtil.h"
#include "core/utils/DisplayUtil.h"
#include "platform/display/SlicedImage.h"

namespace lumbrook {

namespace {

constexpr Point ALERT_OFFSETS{0, -30};

} // namespace

void Alert::createChildren() {
    offsets = ALERT_OFFSETS;
    if (const auto* init = initObj.find<GenericAlertInit>()) {
        const GenericAlertRecord& record = init->genericAlert;
        supportTexture = record.supportTexture;
        // The record holds a plain rectangle and plain styles, so these optionals are set from
        // here on: the support is nine-sliced, and a text shows whenever it is not empty.
        supportGrid = record.supportGrid;
        supportLayout = record.supportLayout;
        title = record.title;
        titleStyle = record.titleStyle;
        message = record.message;
        messageStyle = record.messageStyle;
        buttons = record.buttons;
        buttonsGap = record.buttonsGap;
    }
    if (!support && !supportTexture.empty()) {
        const auto texture = ViewBuilder::texture(supportTexture);
        support = supportGrid ? Ref<DisplayObject>(make<Scale9Image>(texture, *supportGrid))
                              : Ref<DisplayObject>(make<Image>(texture));
        if (!supportLayout.empty())
            LayoutManager::apply(support, supportLayout);
        addChild(support);
    }
    // The icon that setIcon() made, or else one of the icon texture, goes over what the alert built so far.
    if (icon && !iconImage) {
        iconImage = make<Image>(icon);
        if (iconPosition)
            iconImage->setPosition(*iconPosition);
        else if (support)
            AlignUtil::leftTop(support, iconImage);
    }
    // setIcon() leaves its image without a parent; added after the support, it is not covered by
    // it.
    if (iconImage)
        addChild(iconImage);
    if (!txtTitle && titleStyle && !title.empty())
        txtTitle = addChild(DisplayUtil::createTextFieldFromStyle(*titleStyle, title));
    if (!txtBody && messageStyle && !message.empty())
        txtBody = addChild(DisplayUtil::createTextFieldFromStyle(*messageStyle, message));
    if (closeButton && closeButtonOffset && support) {
        AlignUtil::align(support, closeButton, {Alignment::Edge::End, Alignment::Edge::Start}, *closeButtonOffset);
        addChild(closeButton);
    }
    if (!buttons.empty())
        setButtons(buttons, buttonsGap, buttonsOffset, buttonsLayout, buttonsAlign);
    announceContentReady();
}

void Alert::onDispose() {
    Panel::onDispose();
    icon.reset();
    iconImage.reset();
    txtBody.reset();
    buttons.clear();
    buttonsContainer.reset();
}

ViewBuilder Alert::createFrame(std::string layoutKey, std::string titleText, std::string messageText,
                               std::string_view supportTexture) {
    const ViewBuilder ui =
        createCommonChildren(std::move(layoutKey), {}, {.supportTexture = std::string(supportTexture), .txtTitle = ""});
    // The texts are just noted here and become fields in Alert::createChildren(), which has to run
    // afterwards. An empty text asks for no style.
    title = std::move(titleText);
    message = std::move(messageText);
    if (!title.empty())
        titleStyle = ui.style("titleStyle");
    if (!message.empty())
        messageStyle = ui.style("messageStyle");
    return ui;
}

void Alert::setIcon(std::string_view textureName, std::string_view layoutKey) {
    iconImage = make<Image>(ViewBuilder::texture(textureName));
    iconImage->touchable = false;
    // A set position replaces the whole layout entry, its scale included.
    if (iconPosition)
        iconImage->setPosition(*iconPosition);
    else
        LayoutManager::apply(iconImage, layoutKey);
}

void Alert::setButtons(std::vector<Ref<Button>> row, double gap, Point offset, Group::Layout layout, Alignment align) {
    // The row is taken by value because createChildren() passes this very member.
    buttons = std::move(row);
    buttonsGap = gap;
    buttonsOffset = offset;
    buttonsLayout = layout;
    buttonsAlign = align;
    // A second call replaces the row instead of adding another.
    release(buttonsContainer);
    buttonsContainer = add<Group>(layout, gap, align);
    for (const auto& button : buttons)
        buttonsContainer->addChild(button);
    // Centring depends on the group's size, so the buttons have to be in it first.
    alignButtons(offset);
}

void Alert::alignButtons(Point offset) {
    if (buttonsContainer && support)
        AlignUtil::centerBottom(support, buttonsContainer, offset);
}

Rectangle Alert::contentRect() const {
    std::optional<Rectangle> united;
    for (const auto& child : children()) {
        // The first child sets the rectangle instead of joining an empty one at the origin: a lone
        // child from 40 to 60 gives 40 to 60. Without children the result is an empty rectangle.
        if (child && child != support)
            united = united ? united->united(child->bounds()) : child->bounds();
    }
    return united.value_or(Rectangle());
}

} // namespace lumbrook
