#include "single/view/panels/shop/AddLivesPanel.h"

#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "single/ads/AdOffer.h"
#include "single/ads/vo/AdTriggerVO.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/HelperEvent.h"
#include "single/model/CrossPromotionModel.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/LivesModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/CrossPromotionData.h"
#include "single/model/vos/LevelStartData.h"

namespace lumbrook {

namespace {

bool hasRoomForLives() {
    const LivesModel& lives = Context::livesModel();
    return !lives.hasUnlimitedLives() && !lives.hasMaximumLives();
}

bool isOutOfLivesPromotion(const AutoPopController::QueuedEvent& queued) {
    const auto* promotion = queued.initObj.find<CrossPromotionData>();
    return promotion && promotion->slot == CrossPromotionData::OUT_OF_LIVES;
}

/// From the stock, or from the balance of the booster's currency.
bool canBeCharged(const HelperVO& refill) {
    const UserModel& user = Context::userModel();
    const int balance = refill.currency == UserModel::CASH_CURRENCY ? user.cash() : user.coins();
    return refill.amount > 0 || balance >= refill.cost;
}

/// Other games are suggested to a player who leaves without a life, and no longer to one who has them all.
void updatePromotion() {
    const LivesModel& lives = Context::livesModel();
    if (lives.fullLives() == 0 && Context::crossPromotionModel().hasPromoGames(CrossPromotionData::OUT_OF_LIVES)) {
        if (std::ranges::none_of(AutoPopController::events, isOutOfLivesPromotion))
            openPanel(OpenPanelEvent::CROSS_PROMOTION_PANEL, CrossPromotionData{CrossPromotionData::OUT_OF_LIVES});
    } else if (lives.hasMaximumLives()) {
        std::erase_if(AutoPopController::events, isOutOfLivesPromotion);
    }
}

} // namespace

void AddLivesPanel::createChildren() {
    Context::dispatcher().on(HelperEvent::ACTIVATE_HELPER, this, &AddLivesPanel::onRefillActivated);

    const bool isOutOfLives = Context::livesModel().fullLives() == 0;
    const auto ui = createCommonChildren("AddLivesPanel", lang("panel_addLives_title"));
    ui.image("iconBg", "panels/addLivesIcon");
    const LivesModel& lives = Context::livesModel();
    const auto amount = ui.label("txtAmount", "+" + std::to_string(lives.lifeSlots() - lives.fullLives()));
    amount->visible = isOutOfLives;
    ui.label("txtBody", lang(isOutOfLives ? "panel_addLives_body" : "panel_addLives_body_free"));
    if (isOutOfLives)
        createRefill(ui);
    else if (!Context::isFBConnected())
        createConnectButton(ui);
    AlignUtil::flip(ui.decoration("char3", "panels/char3"), AlignUtil::FLIP_HORIZONTAL);
    if (hasRoomForLives())
        AdOffer{AdTriggerVO::BUY_LIVES_PANEL, lang("buy_for_free"), closeAction()}.addTo(ui);

    announceContentReady();
    Context::gameModel().pauseGame();
}

void AddLivesPanel::createRefill(const ViewBuilder& ui) {
    const Ref<HelperVO> refill = Context::helpersModel().getHelper(HelpersModel::LIFE_REFILL);
    if (!refill)
        return;
    ui.button("buyButton", "panels/playOnButton", {this, &AddLivesPanel::onBuy}, std::to_string(refill->cost));
    ui.decoration("coinSymbol", "bars/coin");
}

void AddLivesPanel::createConnectButton(const ViewBuilder& ui) {
    const auto button = ui.button("fbConnectButton", "panels/fbConnectButton", {this, &AddLivesPanel::onFacebook},
                                  lang("button_facebook"));
    const Rectangle logo = ui.rectangle("fbConnectButton.logo");
    AssetsMap::addFBLogo(button->container(), logo.size(), logo.position());
}

void AddLivesPanel::onBuy() {
    const Ref<HelperVO> refill = Context::helpersModel().getHelper(HelpersModel::LIFE_REFILL);
    if (!refill || !hasRoomForLives()) { // They have grown back, or the boosters changed, while the panel was open.
        close();
    } else if (Context::userModel().coins() < refill->cost) {
        openAlert(OpenAlertEvent::NO_CURRENCY_ALERT, refill->currency);
    } else {
        // A refill priced in cash that the cash cannot pay gives no lives; the charge then says what is short.
        const bool isRefilled = canBeCharged(*refill);
        if (isRefilled)
            Context::livesModel().refillLives();
        // Charged here alone: the server charges for the refill when it hears of it.
        Context::helpersModel().useHelper(HelpersModel::LIFE_REFILL, true);
        for (const char* name : {"closeButton", "buyButton"})
            if (const auto button = as<Button>(childByName(name)); button && isRefilled)
                button->setEnabled(false);
    }
}

void AddLivesPanel::onRefillActivated() {
    // Heard once: another booster taken while the panel fades out would open the level start panel a second time.
    Context::dispatcher().off(this);
    if (const auto level = initObj.get<LevelStartData>(); level.levelNo != 0)
        openPanel(OpenPanelEvent::LEVEL_START_PANEL, level);
    close();
}

void AddLivesPanel::onFacebook() {
    if (logInOnline())
        close();
}

void AddLivesPanel::close(Action onClose) {
    Context::gameModel().resumeGame();
    Panel::close(std::move(onClose));
    updatePromotion();
}

} // namespace lumbrook
