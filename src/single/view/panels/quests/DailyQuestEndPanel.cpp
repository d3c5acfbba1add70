/*
 * Builds the end of a daily quest step in one of two forms, chosen by the ending in the opening
 * data. After END_SUCCESS the step's reward is claimed from the quest model, the buttons are
 * locked, and two delayed calls run openBox and then showRewards, which unlocks them. After
 * another ending the box turns grey, a cross is laid by it and the main button leads back to the
 * level. Both forms start from the box point and reward row that createBox sets, so it has to run
 * first.
 */
#include "single/view/panels/quests/DailyQuestEndPanel.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/SoundsManager.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Filters.h"
#include "platform/tween/Tween.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/TutorialEvent.h"
#include "single/model/GameModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/vos/DailyBonusPanelData.h"
#include "single/model/vos/GameEndData.h"
#include "single/model/vos/LevelStartData.h"
#include "single/view/components/quests/RewardItems.h"

namespace lumbrook {

namespace {

constexpr Point BOX_DROP{0, 30};
constexpr double BOX_SCALE = 1.6;
constexpr Point FAILED_BOX_DROP{0, 50};
constexpr Point CROSS_OFFSET{100, 30};
constexpr double CROSS_SCALE = 1.3;
constexpr double REWARDS_SCALE = 1.3;
constexpr double REWARDS_START_SCALE = 0.2;
constexpr Point REWARDS_START{0, -50};
constexpr Point REWARDS_ARC{0, -100};
constexpr Duration BOX_DELAY = frames(10);
constexpr Duration REWARDS_DELAY = frames(60);
constexpr Duration REWARDS_FLIGHT = frames(60);

// A panel on its way out counts as not open, so a claim or retry made while one closes opens a new
// one.
bool isPanelOpen(OpenPanelEvent::Type id) {
    return std::ranges::any_of(Context::popUpManager().panels(),
                               [&](const Ref<Panel>& panel) { return panel->id == id.name && !panel->isClosing(); });
}

// The count is tested before the kind: coins together with a booster give "collectBooster", coins
// alone "collectCoin". A single reward that is neither coins nor spins gives an empty name, which
// showRewards takes as silence.
std::string soundOf(const RewardList& rewards) {
    if (rewards.size() > 1)
        return "collectBooster";
    if (rewards.empty())
        return {};
    if (rewards.front().type == QuestRewards::COINS)
        return "collectCoin";
    return rewards.front().type == QuestRewards::SPINS ? "slotsWin" : "";
}

} // namespace

void DailyQuestEndPanel::createChildren() {
    _isWon = initObj.get<GameEndData>().ending == GameModel::END_SUCCESS;
    // onClaim is passed here for both forms; after a loss _coins is still 0, so it adds nothing.
    const auto ui = createCommonChildren("DailyQuestEndPanel", lang("panel_dailyQuest_title"), {},
                                         {this, &DailyQuestEndPanel::onClaim});
    if (_isWon) {
        _rewards = Context::dailyQuestModel().currentReward().reward;
        _coins = QuestRewards::claimRewardsObject(_rewards).coins;
        QuestRewards::claimBoosters(_rewards);
        _okButton = ui.button("okButton", "panels/playButton", {this, &DailyQuestEndPanel::onClaim},
                              lang("button_claimReward"));
    } else {
        _okButton =
            ui.button("okButton", "panels/playButton", {this, &DailyQuestEndPanel::onRetry}, lang("button_retry"));
    }
    createBox(ui);
    if (_isWon) {
        // Locked until showRewards, 10 + 60 = 70 frames later, so that a claim can't close the
        // panel before the rewards come out.
        setButtonsEnabled(false);
        delayedCall(BOX_DELAY, {this, &DailyQuestEndPanel::openBox});
    } else {
        showFailure(ui);
    }
    announceContentReady();
}

void DailyQuestEndPanel::createBox(const ViewBuilder& ui) {
    _boxPoint = ui.point("box") + BOX_DROP;
    _box = addChild(Context::assetsManager().createAnimationClip("box_daily", "Level"));
    if (_box) {
        _box->touchable = false;
        _box->loop = false;
        _box->gotoAndStop(1);
        _box->setPosition(_boxPoint);
        _box->setScale(BOX_SCALE);
    }
    // A lost step gets a row too, made from the empty list, and it stays hidden.
    _rewardItems = ui.place("rewards", DailyQuestItem::createRow(_rewards));
    // showRewards reads this position back as the end of the flight.
    _rewardItems->setPosition(ui.point("rewards"));
    _rewardItems->setScale(REWARDS_SCALE);
    _rewardItems->visible = false;
    _rewardSound = soundOf(_rewards);
}

void DailyQuestEndPanel::showFailure(const ViewBuilder& ui) {
    if (_box) {
        _box->colorFilter = ColorMatrixFilter().adjustSaturation(-1);
        // Both offsets count from _boxPoint, which already holds a drop of 30: the box ends 80
        // from the layout's point, the cross 60 down and 100 across.
        _box->setPosition(_boxPoint + FAILED_BOX_DROP);
    }
    const auto cross = ui.decoration("missed", "dailyQuest/missed");
    cross->alignPivot();
    cross->setPosition(_boxPoint + CROSS_OFFSET);
    cross->setScale(CROSS_SCALE);
    ui.label("txtInfo", lang("panel_dailyQuest_failed"));
    Context::soundsManager().playSound("taskFailed");
}

void DailyQuestEndPanel::openBox() {
    if (_box)
        _box->play();
    Context::soundsManager().playSound("openGift");
    delayedCall(REWARDS_DELAY, {this, &DailyQuestEndPanel::showRewards});
}

void DailyQuestEndPanel::showRewards() {
    if (!_rewardSound.empty())
        Context::soundsManager().playSound(_rewardSound);
    // Read before the row is moved to the box, or its resting place would be lost. The row then
    // passes a point 100 above the box on its way there, growing from 0.2 to 1.3.
    const Point place = _rewardItems->position();
    _rewardItems->setPosition(_boxPoint + REWARDS_START);
    _rewardItems->setScale(REWARDS_START_SCALE);
    _rewardItems->visible = true;
    tween(_rewardItems, REWARDS_FLIGHT).through({_boxPoint + REWARDS_ARC, place}).scale(REWARDS_SCALE).in(this);
    // The claim is possible as the flight starts, not when it ends.
    setButtonsEnabled(true);
}

void DailyQuestEndPanel::setButtonsEnabled(bool enabled) {
    _okButton->setEnabled(enabled);
    if (closeButton)
        closeButton->setEnabled(enabled);
}

void DailyQuestEndPanel::onClaim() {
    if (isClosing())
        return;
    setButtonsEnabled(false);
    // A quest panel opened here looks for free spins itself while it is built. One that is already
    // open has done that, so the machine is opened for it directly.
    if (!isPanelOpen(OpenPanelEvent::DAILY_QUEST_PANEL))
        openPanel(OpenPanelEvent::DAILY_QUEST_PANEL);
    else if (Context::dailyQuestModel().freeSpins() > 0)
        openPanel(OpenPanelEvent::DAILY_BONUS_PANEL, DailyBonusPanelData{.isQuest = true});
    // The exchange leaves 0 behind, so a repeated claim would add no coins twice.
    Context::userModel().alterCoins(std::exchange(_coins, 0), true);
    close();
}

void DailyQuestEndPanel::onRetry() {
    // With a level start panel already open, this panel stays and just the tutorial event goes
    // out.
    if (!isPanelOpen(OpenPanelEvent::LEVEL_START_PANEL)) {
        const int levelNo = Context::dailyQuestModel().currentDailyQuestLevel();
        openPanel(OpenPanelEvent::LEVEL_START_PANEL, LevelStartData{levelNo, true, GameModel::QUEST_DAILY});
        AutoPopController::events.clear();
        close();
    }
    Context::dispatcher().dispatch(TutorialEvent::CLOSE_TUTORIAL);
}

} // namespace lumbrook
