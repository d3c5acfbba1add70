/*
 * Builds one gift's tile from its name alone: the name picks the texture and the label, and
 * decides whether the button has an action.
 */
#include "single/view/panels/social/GiftItem.h"

#include "core/ui/Button.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "single/controller/Navigation.h"
#include "single/model/HelpersModel.h"

namespace lumbrook {

void GiftItem::setUp() {
    const std::string& gift = _vo->name;
    const ViewBuilder ui(this, "GiftItem");
    ui.picture("support", "panels/giftItem");
    const auto picture = add<Image>(ViewBuilder::texture("helpers/" + gift + "Big"));
    picture->name = "helperIcon";
    // The layout gives a rectangle instead of a size, so that pictures of different sizes fill the
    // same place.
    AlignUtil::fit(ui.rectangle("helperIcon"), picture);
    ui.label("txtHelper", lang("helper_" + gift));
    const Action pickFriends(this, [] { openPanel(OpenPanelEvent::SEND_LIVES_PANEL); });
    // For other gifts the button is still drawn, with no action behind it.
    sendButton = ui.button("sendButton", "panels/inviteAllButton",
                           gift == HelpersModel::LIFE_GIFT ? pickFriends : nullptr, lang("button_sendGift"));
}

} // namespace lumbrook
