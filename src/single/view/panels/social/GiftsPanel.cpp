/*
 * Builds two pages, one of gifts to send and one of received messages, and shows the one whose tab
 * is selected. Both pages are made once and stay alive, so switching only changes visibility and
 * drawing order. The received page is refilled from HelpersModel at each MESSAGES_CHANGE, also
 * while it is hidden.
 */
#include "single/view/panels/social/GiftsPanel.h"

#include "core/ui/Group.h"
#include "core/ui/RadioGroup.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/ScrollContainer.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/HelperEvent.h"
#include "single/model/HelpersModel.h"
#include "single/view/components/social/GiftsNotification.h"
#include "single/view/components/social/SocialParts.h"
#include "single/view/panels/social/GiftItem.h"
#include "single/view/panels/social/MessageItem.h"

namespace lumbrook {

namespace {

// The values are the places of the tabs in the RadioGroup, so the order must match the list given
// to it. showSelectedTab() also finds the other tab as 1 - selected, which works for just two
// tabs, 0 and 1.
enum Tab { SEND_TAB, RECEIVED_TAB };

} // namespace

void GiftsPanel::createChildren() {
    const auto ui = createCommonChildren("GiftsPanel", lang("panel_gifts_title"));
    const auto addTab = [&ui](const std::string& element) {
        return ui.toggle(element, "panels/giftsTab", "panels/giftsTabActive", {}, lang("panel_gifts_" + element));
    };
    _sendTab = addTab("sendTab");
    _receivedTab = addTab("receivedTab");
    // Its place is given on the panel; it lives in the tab, to move with it.
    _giftsNotification = ui.into(_receivedTab).place("giftsNotification", make<GiftsNotification>());
    // The point is in the panel's coordinates, so it goes by way of the stage's into the tab's.
    _giftsNotification->setPosition(_receivedTab->globalToLocal(localToGlobal(ui.point("giftsNotification"))));
    _tabs = make<RadioGroup>(std::vector{_sendTab, _receivedTab}, Action(this, &GiftsPanel::showSelectedTab), SEND_TAB);
    _holder = ui.image("holder", "panels/holder");

    _sendPage = add<Sprite>();
    createSendPage(ui.into(_sendPage));
    _receivedPage = add<Sprite>();
    createReceivedPage(ui.into(_receivedPage));
    // Called by hand for the first time, as it needs both pages, which do not exist yet when the
    // tabs are grouped.
    showSelectedTab();
    announceContentReady();
}

void GiftsPanel::onDispose() {
    // The group is not a child of the panel, so it is disposed of here.
    _tabs->dispose();
    Panel::onDispose();
}

void GiftsPanel::createSendPage(const ViewBuilder& ui) {
    const HelpersModel::Helpers gifts = Context::helpersModel().giftHelpers();
    _giftsGroup = make<Group>(Group::HORIZONTAL_LAYOUT, ui.number("giftsGroup.gap"));
    for (const Ref<HelperVO>& gift : gifts) {
        // Lives are left out while ENABLE_LIFE_GIFT is off; other gifts are always listed.
        if (gift->name != HelpersModel::LIFE_GIFT || HelpersModel::ENABLE_LIFE_GIFT)
            _giftsGroup->add<GiftItem>(gift);
    }
    ui.place("giftsGroup", _giftsGroup);
    // Done after the tiles are in, since their number decides the group's width.
    AlignUtil::center(support, _giftsGroup);
    // The characters fill the space beside a single tile of lives. With a second gift in the list
    // they are left out.
    if (HelpersModel::ENABLE_LIFE_GIFT && gifts.size() == 1 && gifts.front()->name == HelpersModel::LIFE_GIFT) {
        ui.decoration("char3", "panels/char3");
        ui.decoration("char4", "panels/char4");
    }
}

void GiftsPanel::createReceivedPage(const ViewBuilder& ui) {
    _messagesScroller = addScroller(ui, "messagesScroller");
    _messagesScroller->scrollStep = 10;
    _messagesGroup = _messagesScroller->content().add<Group>(Group::VERTICAL_LAYOUT, ui.number("messagesGroup.gap"));
    // Its place is given on the panel, like the container's.
    _messagesGroup->setPosition(ui.point("messagesGroup") - _messagesScroller->position());
    _txtNoMessages = ui.label("txtNoMessages", lang("panel_gifts_noMessages"));
    // Moves the label from the page into the scroller, so its position must be made relative to
    // that: a label at (40, 120) with the scroller at (30, 100) goes to (10, 20).
    _messagesScroller->content().addChild(_txtNoMessages);
    _txtNoMessages->setPosition(_txtNoMessages->position() - _messagesScroller->position());
    _txtNoMessages->visible = false;
    // Needs both the group and the label, so it comes after them.
    fillMessages();
    Context::dispatcher().on(HelperEvent::MESSAGES_CHANGE, this, &GiftsPanel::fillMessages);
}

// Builds the list anew instead of comparing it with the old one, so a message cannot appear twice.
void GiftsPanel::fillMessages() {
    _messagesGroup->disposeChildren();
    for (const Ref<MessageVO>& message : Context::helpersModel().messages())
        _messagesGroup->add<MessageItem>(message);
    _txtNoMessages->visible = _messagesGroup->numChildren() == 0;
}

void GiftsPanel::showSelectedTab() {
    // Adding a part again brings it to the front. With the send tab selected (0), the order from
    // back to front is received tab, holder, send tab, pages.
    const int selected = _tabs->selectedIndex();
    _sendPage->visible = selected == SEND_TAB;
    _receivedPage->visible = selected == RECEIVED_TAB;
    // The other tab goes behind the holder.
    for (const Ref<DisplayObject>& part : std::initializer_list<Ref<DisplayObject>>{
             _tabs->getButtonAt(1 - selected), _holder, _tabs->getButtonAt(selected), _sendPage, _receivedPage})
        addChild(part);
}

} // namespace lumbrook
