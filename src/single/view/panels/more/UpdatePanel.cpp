/*
 * Shows the news of an update in a scrolling text and pays coins when it is left. The close button
 * and the claim button share one action, claim(), so both pay.
 */
#include "single/view/panels/more/UpdatePanel.h"

#include "platform/display/ScrollContainer.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/StatsController.h"
#include "single/model/UserModel.h"
#include "single/view/components/social/SocialParts.h"

namespace lumbrook {

namespace {

int reward() {
    return Context::config()["UPDATE_PANEL_COIN_REWARD"].toInt();
}

} // namespace

void UpdatePanel::createChildren() {
    const Action onClaim(this, &UpdatePanel::claim);
    const auto ui = createCommonChildren("UpdatePanel", lang("panel_update_title"), {}, onClaim);
    _picture = ui.decoration("picture", "panels/updatePicture");
    _holder = ui.image("holder", "panels/holderBg");
    createDescription(ui);
    _txtReward = ui.label("txtReward", lang("panel_update_reward", langDigits(reward())));
    _claimButton = ui.button("claimButton", "panels/playOnButton", onClaim, lang("button_claimReward"));
    announceContentReady();
}

void UpdatePanel::createDescription(const ViewBuilder& ui) {
    _scrollContainer = addScroller(ui, "scrollContainer");
    _txtDescription = ui.into(&_scrollContainer->content()).label("txtDescription", lang("panel_update_description"));
    // Its layout place is on the panel, like the container's.
    _txtDescription->setPosition(_txtDescription->position() - _scrollContainer->position());
    _txtDescription->autoSize = AutoSize::Vertical;
}

// The stat, the player's coins and the server call are all settled before the panel closes.
void UpdatePanel::claim() {
    Context::statsController().awardUpdatePanel(reward());
    Context::userModel().alterCoins(reward());
    Context::callsMap().updateReward();
    close();
}

} // namespace lumbrook
