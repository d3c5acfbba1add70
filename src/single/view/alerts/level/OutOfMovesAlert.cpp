#include "single/view/alerts/level/OutOfMovesAlert.h"

#include "core/events/PanelEvent.h"
#include "core/utils/DisplayUtil.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "single/ads/AdManager.h"
#include "single/ads/event/AdEvent.h"
#include "single/controller/Context.h"
#include "single/events/OpenAlertEvent.h"
#include "single/events/OpenPanelEvent.h"
#include "single/events/ProductEvent.h"
#include "single/events/TutorialEvent.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/UserModel.h"

namespace lumbrook {

namespace {

constexpr const char* ADVERT_TRIGGER = "outOfMoves";
constexpr double ROOM_FOR_ADVERT = 90;
constexpr double CHARACTER_FOOTING = 70; // Below the top of the frame.
constexpr int TICK_MILLIS = 1000;

bool isAdvertOffered() {
    const AdManager& adverts = Context::adManager();
    return DisplayUtil::getPlatform() != DisplayUtil::OTHER_SYSTEM && adverts.active() &&
           adverts.isAdReadyForTrigger(ADVERT_TRIGGER);
}

std::string characterTexture() {
    const std::string mode = Context::levelsModel().getMode(Context::userModel().currentLevel());
    return "panels/sad" + std::to_string(GameModel::slingshotNumber(mode));
}

} // namespace

void OutOfMovesAlert::createChildren() {
    if (Context::gameModel().movesBought)
        Context::helpersModel().makeSpecialCost(HelpersModel::EXTRA_MOVES);
    else
        Context::helpersModel().restoreNormalCost(HelpersModel::EXTRA_MOVES);

    const auto ui = createFrame("OutOfMovesAlert", lang("alert_outOfMoves_title"), lang("alert_outOfMoves_body"));
    closeButton->action = {this, &OutOfMovesAlert::onDecline};

    ui.image("background", "panels/alertTasksSupport");
    ui.image("outOfMovesIcon", "panels/addMovesIcon");
    ui.image("timer", "panels/timer");
    // The mascot stands on the frame, behind the header and the close button.
    const auto character = ui.decoration("character", characterTexture());
    if (header)
        addChildAt(character, childIndex(header));
    if (closeButton)
        addChild(closeButton);
    character->alignPivot(0.5, 1);
    character->setPosition({support->width() / 2, support->y + CHARACTER_FOOTING});
    _secondsLeft = Context::config()["GET_MORE_MOVES_TIME"].toInt();
    _txtTimer = ui.label("txtTimer", std::to_string(_secondsLeft));
    createOffer(ui);

    Alert::createChildren();
    resumeCountdown();
}

void OutOfMovesAlert::createOffer(const ViewBuilder& ui) {
    const auto helper = Context::helpersModel().getHelper(HelpersModel::EXTRA_MOVES);
    _buyButton =
        ui.button("buyButton", "panels/playButton2", {this, &OutOfMovesAlert::onBuy}, std::to_string(helper->cost));
    const auto coinSymbol = ui.decoration("coinSymbol", "bars/coin");
    createBalance(ui, *helper);

    if (isAdvertOffered()) {
        _advertButton = ui.button("btnAdvFree", "btnAdvFree", {this, &OutOfMovesAlert::onAdvert}, lang("buy_for_free"));
        _buyButton->x -= ROOM_FOR_ADVERT;
        coinSymbol->x -= ROOM_FOR_ADVERT;
    }
}

void OutOfMovesAlert::resumeCountdown() {
    if (_secondsLeft > 0)
        _countdown.start(TICK_MILLIS, {this, &OutOfMovesAlert::onTick});
}

void OutOfMovesAlert::onTick() {
    _txtTimer->setText(std::to_string(--_secondsLeft));
    if (_secondsLeft == 0)
        onDecline();
}

void OutOfMovesAlert::onBuy() {
    // An advert that ends after the alert has begun to close would otherwise spend the booster on an attempt that is
    // already over.
    if (isClosing())
        return;
    Context::dispatcher().dispatch(TutorialEvent::CLOSE_TUTORIAL);
    _buyButton->setEnabled(false);
    _countdown.stop();
    if (!buyMoves())
        waitForCoins();
}

bool OutOfMovesAlert::buyMoves(bool isAfterPayment) {
    if (!Context::helpersModel().useHelper(HelpersModel::EXTRA_MOVES))
        return false;
    Context::dispatcher().off(this);
    Context::gameModel().movesBought = true;
    if (isAfterPayment) {
        Context::gameModel().movesBoughtThisTurn = true;
        _buyButton->setEnabled(false);
    }
    restartBoard();
    return true;
}

/// The alert that says that the coins are short is open now, and may lead on to the shop.
void OutOfMovesAlert::waitForCoins() {
    stopWaitingForCoins();
    _awaitedPanel = OpenAlertEvent::NO_CURRENCY_ALERT.name;
    auto& dispatcher = Context::dispatcher();
    dispatcher.on(PanelEvent::PANEL_CLOSED, this, &OutOfMovesAlert::onPanelClosed);
    dispatcher.on(PanelEvent::PANEL_OPENED, this, [this](const PanelEvent& event) {
        if (event.panel->id == OpenPanelEvent::ADD_CURRENCY_PANEL.name)
            _awaitedPanel = OpenPanelEvent::ADD_CURRENCY_PANEL.name;
    });
    // Still too few coins after it, the alert that says so is back, and the waiting goes on as it was.
    dispatcher.on(ProductEvent::PAYMENT_SUCCESS, this, [this] { buyMoves(true); });
}

void OutOfMovesAlert::onPanelClosed(const PanelEvent& event) {
    _buyButton->setEnabled(true);
    if (event.panel->id == _awaitedPanel) {
        stopWaitingForCoins();
        resumeCountdown();
    }
}

void OutOfMovesAlert::stopWaitingForCoins() {
    auto& dispatcher = Context::dispatcher();
    dispatcher.off(PanelEvent::PANEL_OPENED, this);
    dispatcher.off(PanelEvent::PANEL_CLOSED, this);
    dispatcher.off(ProductEvent::PAYMENT_SUCCESS, this);
}

void OutOfMovesAlert::onAdvert() {
    _countdown.stop();
    _secondsLeft = 0;
    _advertButton->visible = false;
    // The advert's award is the booster itself, which the purchase then takes from stock.
    Context::dispatcher().on(AdEvent::AD_SHOWN, this, [this] {
        Context::dispatcher().off(AdEvent::AD_SHOWN, this);
        onBuy();
    });
    Context::adManager().tryToShowAd(ADVERT_TRIGGER);
}

void OutOfMovesAlert::onDecline() {
    _countdown.stop();
    // Giving up costs the whole climb, so the first attempt only brings a warning.
    const GameModel& game = Context::gameModel();
    if (game.isQuest && game.questType == GameModel::QUEST_TREASURE_CLIMB && !std::exchange(_hasWarnedOfFall, true)) {
        Context::dispatcher().dispatch(TutorialEvent::TRIGGER_TUTORIAL, {.trigger = "climbFail"});
        return;
    }
    Context::dispatcher().off(this);
    Context::dispatcher().dispatch(TutorialEvent::CLOSE_TUTORIAL);
    endLevel(GameModel::END_MOVESOUT);
}

} // namespace lumbrook
