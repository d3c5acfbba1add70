/*
 * Tells the player that no life is left and branches on the answer. Accepting opens the lives
 * panel with the level data; declining closes the alert and then makes at most one offer, the
 * progressive sale before the cross-promotion. The sale is looked up in the deals model on opening
 * and read from it again on declining.
 */
#include "single/view/alerts/shop/NoLivesAlert.h"

#include "single/controller/AutoPopController.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/ProductEvent.h"
#include "single/model/CrossPromotionModel.h"
#include "single/model/shop/DealsModel.h"
#include "single/model/vos/CrossPromotionData.h"
#include "single/model/vos/LevelStartData.h"

namespace lumbrook {

void NoLivesAlert::createChildren() {
    const auto ui = createFrame("NoLivesAlert", lang("alert_noLives_title"), lang("alert_noLives_body"));
    setIcon("panels/sad", ui.key("icon"));
    ui.button("addLivesButton", "panels/playOnButton", {this, &NoLivesAlert::onAddLives}, lang("button_addLives"));
    ui.button("cancelButton", "panels/inviteAllButton", {this, &NoLivesAlert::onCancel}, lang("button_cancel"));
    Alert::createChildren();
    Context::dealsModel().getProgressiveSale();
}

void NoLivesAlert::onAddLives() {
    // Copied out before close(), so the panel's data does not depend on this alert any more.
    const auto level = initObj.get<LevelStartData>();
    close();
    openPanel(OpenPanelEvent::ADD_LIVES_PANEL, level);
}

void NoLivesAlert::onCancel() {
    close();
    // Looked for before the sale is offered: a promotion of any slot that waits holds this one back.
    const bool isPromotionQueued = AutoPopController::isQueued(OpenPanelEvent::CROSS_PROMOTION_PANEL);
    const DealsModel& deals = Context::dealsModel();
    // The sale needs both an id and its conditions met. With an empty id the promotion is
    // considered instead, and if one is already queued, nothing more is opened from here.
    if (!deals.progressiveSaleId().empty() && deals.areConditionsMet())
        Context::dispatcher().dispatch(ProductEvent::PROGRESSIVE_SALE_ENABLE);
    else if (!isPromotionQueued && Context::crossPromotionModel().hasPromoGames(CrossPromotionData::OUT_OF_LIVES))
        openPanel(OpenPanelEvent::CROSS_PROMOTION_PANEL, CrossPromotionData{CrossPromotionData::OUT_OF_LIVES});
}

} // namespace lumbrook
