#include "single/view/panels/social/GiftItem.h"

#include "single/controller/Navigation.h"
#include "single/model/HelpersModel.h"
#include "single/model/vos/HelperVO.h"
#include "single/view/components/social/SocialParts.h"

namespace lumbrook {

void GiftItem::setUp() {
    Sprite::setUp();
    const ViewBuilder ui(this, "GiftItem");
    ui.picture("support", "panels/giftItem");
    ui.picture("helperIcon", "helpers/" + _gift->name + "Big");
    ui.label("txtHelper", lang("helper_" + _gift->name));
    sendButton = ui.button("sendButton", "panels/inviteAllButton", {this, &GiftItem::onSend}, lang("button_sendGift"));
}

void GiftItem::onSend() {
    if (_gift->name == HelpersModel::LIFE_GIFT)
        openPanel(OpenPanelEvent::SEND_LIVES_PANEL);
}

} // namespace lumbrook
