/*
 * Shows one received gift with its sender and a single button that changes with the state of the
 * message. updateButton() works that state out from the message and the models each time, and runs
 * at creation, after accepting and on three events. onAction() repeats the check of accepted, so a
 * tap does what the label says.
 */
#include "single/view/panels/social/MessageItem.h"

#include "core/utils/AlignUtil.h"
#include "core/utils/StringUtil.h"
#include "single/controller/Context.h"
#include "single/events/HelperEvent.h"
#include "single/events/LifeEvent.h"
#include "single/model/HelpersModel.h"
#include "single/model/social/FriendsModel.h"
#include "single/model/vos/MessageVO.h"
#include "single/view/components/social/SocialParts.h"

namespace lumbrook {

namespace {

constexpr std::string_view ACTION_SKIN = "panels/buyFriendButton";

} // namespace

void MessageItem::setUp() {
    name = "gift_" + _message->gift;
    const ViewBuilder ui(this, "MessageItem");
    ui.image("support", "panels/messageItem");
    addPortrait(ui, "photo", Context::friendsModel().getFriendPhoto(_message->senderId));
    const auto picture = add<Image>(ViewBuilder::texture("helpers/" + _message->gift));
    picture->name = "helperIcon";
    AlignUtil::fit(ui.rectangle("helperIcon"), picture, false);
    ui.label("txtMessage", lang("panel_gifts_message", _message->senderName, lang("helper_" + _message->gift)));
    ui.label("txtQuestion", lang("panel_gifts_question"));
    // The blank label is replaced by updateButton() on the next line.
    _actionButton = ui.button("actionButton", ACTION_SKIN, {this, &MessageItem::onAction}, " ");
    updateButton();

    EventDispatcher& dispatcher = Context::dispatcher();
    // These events cover what the button depends on: the running cooldown, the boosters owned and
    // the lives.
    dispatcher.on(HelperEvent::COOLDOWN_TICK, this, &MessageItem::updateButton);
    dispatcher.on(HelperEvent::HELPERS_DATA_CHANGE, this, &MessageItem::updateButton);
    dispatcher.on(LifeEvent::LIVES_CHANGE, this, &MessageItem::updateButton);
}

// The order of the cases matters. An accepted message offers to send one back even if the player
// is full or a cooldown runs, and a full stock is shown in preference to the remaining time.
void MessageItem::updateButton() {
    const HelpersModel& helpers = Context::helpersModel();
    const std::string& gift = _message->gift;
    if (_message->accepted) {
        const Ref<FriendVO> sender = Context::friendsModel().getFriendById(_message->senderId);
        // Only lives can be refused here, when canSendLife() says no for this sender; other gifts
        // can always be returned.
        showButton(ACTION_SKIN, lang("button_sendBack"),
                   gift != HelpersModel::LIFE_GIFT || FriendsModel::canSendLife(sender));
    } else if (helpers.maxReached(gift)) {
        showButton(ACTION_SKIN, lang("button_maxReached"), false);
    } else if (const int cooldown = helpers.getCooldown(gift); cooldown > 0) {
        showButton("panels/cooldownButton", StringUtil::formatTime(cooldown), false);
    } else {
        showButton(ACTION_SKIN, lang("button_accept"), true);
    }
}

// Sets all three together, so that nothing of the former state, such as the cooldown skin, is left
// over.
void MessageItem::showButton(std::string_view skin, std::string label, bool isEnabled) {
    _actionButton->setUpSkin(ViewBuilder::texture(skin));
    _actionButton->setLabel(std::move(label));
    _actionButton->setEnabled(isEnabled);
}

// In the full and cooldown states the button is disabled, so a tap means either accept or send
// back. Accepting also needs a Facebook connection; without one nothing happens.
void MessageItem::onAction() {
    if (_message->accepted) {
        Context::helpersModel().sendGiftBack(_message);
    } else if (Context::isFBConnected()) {
        Context::helpersModel().acceptGift(_message->gift, _message->requestId);
        // Shows the new state at once instead of at the next event.
        updateButton();
    }
}

} // namespace lumbrook
