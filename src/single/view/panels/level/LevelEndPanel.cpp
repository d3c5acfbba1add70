/*
 * Shows the result of a level attempt and routes the player onward through one action button
 * chosen from the outcome, the quest type and whether sharing is on offer. Sharing, continuing and
 * a failed climb go through the overridden close, which settles the quest or chest before the base
 * class closes the panel. Trying again calls the base close directly and so skips that. A treasure
 * screen that has lost its connection is left for the map. A chest prize is handed to a separate
 * object that polls until no panel is open.
 */
#include "single/view/panels/level/LevelEndPanel.h"

#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/utils/StringUtil.h"
#include "platform/tween/Tween.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/FunnelController.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"
#include "single/events/ProductEvent.h"
#include "single/events/TreasureClimbEvent.h"
#include "single/model/CrossPromotionModel.h"
#include "single/model/GameModel.h"
#include "single/model/LivesModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/ChestsModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/model/quests/TreasureHuntModel.h"
#include "single/model/vos/CrossPromotionData.h"
#include "single/model/vos/LevelStartData.h"
#include "single/model/vos/MapShowData.h"
#include "single/view/GameApp.h"
#include "single/view/panels/level/Goals.h"

namespace lumbrook {

namespace {

constexpr Point LOGO_SIZE{80, 80};
constexpr Point LOGO_POSITION{16, 12};
constexpr Duration CHEST_CHECK_INTERVAL = frames(10);

/// Has the won treasure chest award its prize once no panel is in the way. Its own delayed calls keep it alive, so that
/// it outlives the panel that started it.
class ChestPrizeWait : public Object {
public:
    /// Takes the place of a wait that is still running, with its check or its award.
    static void start() {
        // A weak reference does not keep a finished wait alive, and disposing of a running one
        // keeps two waits from each making an award.
        static Weak<ChestPrizeWait> running;
        if (const auto older = running.lock())
            older->dispose();
        running = make<ChestPrizeWait>();
    }

private:
    void setUp() override { check(); }

    // Looks again at each interval while a panel is open. If the last panel goes at frame 25, the
    // checks at 10 and 20 wait on, the one at 30 finds none, and the award follows at 40.
    void check() {
        if (Context::popUpManager().panelsNo() > 0)
            delayedCall(CHEST_CHECK_INTERVAL, {this, &ChestPrizeWait::check});
        else
            delayedCall(CHEST_CHECK_INTERVAL, {this, [] { Context::chestsModel().awardPrize(); }});
    }
};

/// A run is finished once its last step is won. The step has moved on by then, so the last win leaves it past the end.
template <class Quest>
void settleStep(Quest& quest, bool isWon) {
    if (isWon && quest.currentQuest() > Quest::QUESTS_MAX)
        quest.setFeatureFinished(true);
    // Win or lose, the step is over; only the finished flag depends on the result.
    quest.setQuestActive(false);
}

/// The treasure screens need the server. Without it this leads back to the map, and says that it did.
bool isSharingOffered() {
    const int afterLevel = Context::config()["SHARE_PASSED_LEVEL"]["showAfterLevel"].toInt();
    // The limit itself is not enough: with showAfterLevel at 10, sharing starts once level 11 is
    // completed.
    return Context::isFBConnected() && Context::userModel().maxCompletedLevel() > afterLevel;
}

} // namespace

void LevelEndPanel::createChildren() {
    // Has to come first, since isWon and isStepOf read it.
    _result = initObj.get<GameEndData>();
    const Heading heading{.levelNo = _result.levelNo,
                          .isQuest = _result.isQuest,
                          .questType = _result.questType,
                          .titleKey = isWon() ? "panel_levelComplete_level" : "panel_levelFailed_level",
                          .pictureMood = isWon() ? "Complete" : "Failed",
                          .stars = _result.stars};
    const auto ui = createHeading("LevelEndPanel", heading);
    ui.label("txtScore", lang("panel_levelComplete_levelScore", StringUtil::addDigitSeparators(_result.score)));
    ui.place("goals", make<Goals>(_result));
    createActionButton(ui);

    Context::statsController().setRoundHash();
    announceContentReady();
    addHardTag(heading);
}

bool LevelEndPanel::isWon() const {
    return _result.ending == GameModel::END_SUCCESS;
}

// The order of the cases matters: a won quest step never shares and falls to the continue button,
// and the climb case is reached only by a failure.
void LevelEndPanel::createActionButton(const ViewBuilder& ui) {
    if (isWon() && !_result.isQuest && isSharingOffered()) {
        const auto button =
            ui.button("shareButton", "panels/facebookButton", {this, &LevelEndPanel::onShare}, lang("button_share"));
        AssetsMap::addFBLogo(button->container(), LOGO_SIZE, LOGO_POSITION);
    } else if (isWon()) {
        ui.button("continueButton", "panels/playButton", {this, &LevelEndPanel::onContinue}, lang("button_continue"));
    } else if (isStepOf(GameModel::QUEST_TREASURE_CLIMB)) {
        // The close button gets the same action, so leaving either way reports the failure.
        closeButton->action = {this, &LevelEndPanel::onTreasureClimbFailure};
        ui.button("continueButton", "panels/playButton", closeButton->action, lang("button_continue"));
    } else {
        ui.button("tryAgainButton", "panels/playButton", {this, &LevelEndPanel::onTryAgain}, lang("button_tryAgain"));
    }
}

void LevelEndPanel::close(Action onClose) {
    // A second call while the panel is closing would settle the quest and start the chest wait
    // again.
    if (isClosing())
        return;
    if (isStepOf(GameModel::QUEST_TREASURE_HUNT))
        settleStep(Context::treasureHuntModel(), isWon());
    else if (isStepOf(GameModel::QUEST_TREASURE_CLIMB))
        settleStep(Context::treasureClimbModel(), isWon());
    if (isWon() && Context::chestsModel().isQuestActive())
        awardChestPrize();

    Context::dispatcher().dispatch(ProductEvent::PROGRESSIVE_SALE_ENABLE);
    if (_result.levelNo <= SetupMap::MAX_FUNNEL_LEVEL)
        FunnelController::funnel("closePanel" + std::to_string(_result.levelNo));
    Panel::close(std::move(onClose));
    onOffline();
}

/// The chest's prize waits until no panel is open; the wait outlives the panel.
void LevelEndPanel::awardChestPrize() {
    ChestPrizeWait::start();
}

/// A treasure screen cannot stay without the network: true when it was left.
bool LevelEndPanel::onOffline() {
    const std::string& screen = Context::screensManager().currentScreenName();
    if (Context::isOnline() || (screen != GameApp::TREASURE_HUNT_SCREEN && screen != GameApp::TREASURE_CLIMB_SCREEN))
        return false;
    AutoPopController::events.clear();
    changeScreen(GameApp::MAP_SCREEN, MapShowData{});
    Context::popUpManager().closeAllPanels();
    // The error follows closeAllPanels, which might otherwise take it away too.
    showOfflineError();
    return true;
}

void LevelEndPanel::onShare() {
    Context::callsMap().shareLevelComplete(_result.levelNo, _result.score, _result.stars);
    close();
}

void LevelEndPanel::onContinue() {
    close();
    // The promotion is opened after close(), whose offline path closes all panels, and only if it
    // is not already queued.
    if (Context::livesModel().fullLives() == 0 && !AutoPopController::isQueued(OpenPanelEvent::CROSS_PROMOTION_PANEL) &&
        Context::crossPromotionModel().hasPromoGames(CrossPromotionData::OUT_OF_LIVES))
        openPanel(OpenPanelEvent::CROSS_PROMOTION_PANEL, CrossPromotionData{CrossPromotionData::OUT_OF_LIVES});
}

void LevelEndPanel::onTryAgain() {
    // When this returns true, closeAllPanels has already run, so neither an alert nor a start
    // panel may follow.
    if (onOffline())
        return;
    const LevelStartData retry{_result.levelNo, _result.isQuest, _result.questType};
    if (Context::livesModel().fullLives() == 0) {
        // The alert carries the retry data, and the queued pop-ups are kept.
        openAlert(OpenAlertEvent::NO_LIVES_ALERT, retry);
    } else {
        AutoPopController::events.clear();
        // No time left, 0 included, ends the hunt's step without a start panel.
        if (isStepOf(GameModel::QUEST_TREASURE_HUNT) && Context::treasureHuntModel().timeLeft() <= 0)
            Context::treasureHuntModel().setQuestActive(false);
        else
            openPanel(OpenPanelEvent::LEVEL_START_PANEL, retry);
    }
    // A retry settles nothing.
    Panel::close();
}

void LevelEndPanel::onTreasureClimbFailure() {
    // Sent before close() sets the quest inactive, so listeners run while the step is still
    // unsettled.
    Context::dispatcher().dispatch(TreasureClimbEvent::ON_FAIL);
    close();
}

} // namespace lumbrook
