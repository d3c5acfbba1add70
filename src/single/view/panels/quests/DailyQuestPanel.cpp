/*
 * Draws the daily quest from the state of DailyQuestModel and sends the player's choices back to
 * it. The fixed parts are made once; refresh then rebuilds the green path, the steps and the
 * avatar and sets the buttons for today, both at the start and after each reset or skip the model
 * reports. A purchase runs the other way: canPay checks the coins and locks the buttons, the model
 * is asked for the skip, and its event later leads to a refresh. Missed days and free spins open
 * further panels on top.
 */
#include "single/view/panels/quests/DailyQuestPanel.h"

#include "core/managers/PopUpManager.h"
#include "core/managers/SoundsManager.h"
#include "core/ui/ViewBuilder.h"
#include "platform/tween/Tween.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/DailyQuestEvent.h"
#include "single/events/TutorialEvent.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/vos/DailyBonusPanelData.h"
#include "single/model/vos/DailyQuestMissedData.h"
#include "single/model/vos/LevelStartData.h"
#include "single/model/vos/UserVO.h"
#include "single/view/components/quests/DailyQuestAvatar.h"
#include "single/view/components/quests/DailyQuestRewardItem.h"

#include <numbers>

namespace lumbrook {

namespace {

constexpr double SEGMENT_SCALE = 1.1;
constexpr double QUARTER_TURN = std::numbers::pi / 2;
constexpr int ROW_LENGTH = DailyQuestModel::STEPS_PER_ROW;
constexpr Duration AVATAR_WALK = frames(60);
constexpr Duration SLOTS_DELAY = frames(10);

DailyQuestModel& quest() {
    return Context::dailyQuestModel();
}

// Counts a panel that is still closing as open.
bool isPanelOpen(OpenPanelEvent::Type id) {
    return std::ranges::any_of(Context::popUpManager().panels(),
                               [&](const Ref<Panel>& panel) { return panel->id == id.name; });
}

std::string numbered(std::string_view element, int number) {
    return fmt::format("{}{}", element, number);
}

} // namespace

void DailyQuestPanel::createChildren() {
    // The returned builder isn't kept, because refresh needs one long after this method ends and
    // uses the member _ui.
    createCommonChildren("DailyQuestPanel", lang("panel_dailyQuest_title"));
    _ui.image("path", "dailyQuest/path");
    _greenPath = add<Sprite>();
    _greenPath->name = "greenPath";
    _greenPath->touchable = false;
    _steps = add<Sprite>();
    _steps->name = "steps";
    _playButton = _ui.button("playButton", "panels/playButton", {this, &DailyQuestPanel::onPlay}, lang("button_play"));
    _purchaseButton = _ui.button("purchaseButton", "panels/buyButton", {this, &DailyQuestPanel::onSkipLevel},
                                 lang("button_skipLevel"));
    _purchaseButton->setLabelStyle(LayoutManager::askStyle("ConfirmBuyPanel.purchaseButton.label"));
    _txtCost = _ui.label("txtCost");
    _txtDays = _ui.label("txtDays");
    updateDaysLeft();

    Context::dispatcher().on(DailyQuestEvent::ON_RESET, this, &DailyQuestPanel::onReset);
    Context::dispatcher().on(DailyQuestEvent::LEVEL_SKIPPED, this, &DailyQuestPanel::onLevelSkipped);
    Context::dispatcher().on(DailyQuestEvent::WAITING_SKIPPED, this, &DailyQuestPanel::onWaitingSkipped);
    Context::dispatcher().on(DailyQuestEvent::ON_COOLDOWN, this, &DailyQuestPanel::updateTimer);

    // Needs the containers, buttons and labels made above, since showState writes to them without
    // a test.
    refresh();
    setButtonsEnabled(true);
    announceContentReady();
    // Once this one is open, so that the notice lies on top of it.
    delayedCall(frames(0), {this, &DailyQuestPanel::tellMissedDays});
    // Ten frames behind the notice's call, so the slot machine is asked for after it.
    if (quest().freeSpins() > 0)
        delayedCall(SLOTS_DELAY, {this, &DailyQuestPanel::openQuestSlots});
}

// The path.

void DailyQuestPanel::refresh() {
    createPath();
    createSteps();
    createAvatar();
    showState();
}

// A segment joins a step to the next, so there is one fewer than the steps reached: on quest 4
// path_1 to path_3 are drawn, on quest 1 none. The limit keeps a finished quest from asking for a
// segment beyond the last step.
void DailyQuestPanel::createPath() {
    _greenPath->removeChildren();
    const int reached = std::min(quest().currentQuest(), DailyQuestModel::QUESTS_MAX);
    for (int segment = 1; segment < reached; ++segment) {
        const auto piece = _ui.into(_greenPath).decoration(numbered("path_", segment), "dailyQuest/greenPath");
        piece->alignPivot();
        piece->setPosition(_ui.point(numbered("path_", segment)));
        piece->setScale(SEGMENT_SCALE);
        // The segment after a full row leads to the next row, so it is turned upright.
        if (segment % ROW_LENGTH == 0)
            piece->rotation = QUARTER_TURN;
    }
}

// One step for each configured reward, in the list's order. Missed days cross out the last steps.
void DailyQuestPanel::createSteps() {
    _steps->removeChildren();
    const Value::List& entries = Context::config()["DAILY_QUESTS"]["rewards"].items();
    // The last index still open. With 25 rewards and 2 days missed it is 25 - 2 - 1 = 22, so
    // indexes 23 and 24, steps 24 and 25, are crossed out.
    const int lastOpen = static_cast<int>(entries.size()) - quest().missedQuestsTotal() - 1;
    for (int index = 0; index < std::ssize(entries); ++index) {
        // The reward is looked up by the entry's id, while the place on the path comes from its
        // position in the list, counted from 1.
        const auto item = _steps->add<DailyQuestRewardItem>(quest().getReward(entries[index]["id"].toInt()));
        item->setPosition(_ui.point(numbered("step_", index + 1)));
        // Tested first, so a step that is both missed and behind the player shows as missed. On
        // quest 4, indexes 0 to 2 are passed.
        if (index > lastOpen)
            item->setMissed();
        else if (index < quest().currentQuest() - 1)
            item->setPassed();
    }
}

void DailyQuestPanel::createAvatar() {
    // Each refresh makes a new avatar, so the old one has to go first.
    release(_avatar);
    _avatar = add<DailyQuestAvatar>();
    if (const UserVO* player = Context::userModel().user().get())
        _avatar->update(*player);
    const int step = std::min(quest().currentQuest(), DailyQuestModel::QUESTS_MAX);
    _avatar->setPosition(_ui.point(numbered("avatar_", step)));
    // Past the last step the player stays on it.
    const bool hasWalked = quest().advancedByLevel() && quest().currentQuest() <= DailyQuestModel::QUESTS_MAX;
    // Cleared once read, so that a later refresh doesn't repeat the walk.
    quest().setAdvancedByLevel(false);
    // Step 1 has no step before it to walk from. For step 4 the avatar is put on avatar_3 and
    // moves to avatar_4.
    if (hasWalked && step > 1) {
        _avatar->setPosition(_ui.point(numbered("avatar_", step - 1)));
        tween(_avatar, AVATAR_WALK).position(_ui.point(numbered("avatar_", step))).in(this);
    }
}

// Today: play, or wait.

void DailyQuestPanel::showState() {
    const bool isOpen = quest().isLevelActive();
    _playButton->visible = isOpen;
    // The timer and its support are made together, the first time the player has to wait, and
    // afterwards just shown or hidden. A timer that exists therefore means its support does too.
    if (!isOpen && !_txtTimer) {
        _timeSupport = _ui.image("timeSupport", "panels/tasksSupport");
        _txtTimer = _ui.label("txtTimer");
    }
    if (_txtTimer) {
        _timeSupport->visible = _txtTimer->visible = !isOpen;
        updateTimer();
    }
    // One button sells both skips, so its label, action and price have to change together. canPay
    // asks for the same price that is shown here.
    const char* booster = isOpen ? HelpersModel::QUEST_SKIP_LEVEL : HelpersModel::QUEST_SKIP_WAITING;
    _purchaseButton->setLabel(lang(isOpen ? "button_skipLevel" : "button_skipWaiting"));
    _purchaseButton->action =
        isOpen ? Action(this, &DailyQuestPanel::onSkipLevel) : Action(this, &DailyQuestPanel::onSkipWaiting);
    _txtCost->setText(langDigits(DailyQuestModel::priceOf(booster)));
    updateDaysLeft();
}

void DailyQuestPanel::updateDaysLeft() {
    const int left = quest().questsLeft();
    _txtDays->setText(lang(left == 1 ? "panel_dailyQuest_dayLeft" : "panel_dailyQuest_daysLeft", left));
}

// The cooldown event can arrive before there has been a wait to show, when no timer exists yet.
void DailyQuestPanel::updateTimer() {
    if (_txtTimer)
        _txtTimer->setText(lang("panel_dailyQuest_nextQuest", quest().getTimeLeft()));
}

// The close button stays usable while a purchase waits for the server, which may never answer.
// A skip still unanswered keeps the purchase and the level closed, in a panel opened again too.
void DailyQuestPanel::setButtonsEnabled(bool enabled) {
    // Callers may pass true without checking for a pending skip: a reset that arrives during one
    // leaves both buttons disabled.
    enabled = enabled && !quest().isSkipPending();
    _purchaseButton->setEnabled(enabled);
    _playButton->setEnabled(enabled);
    if (closeButton)
        closeButton->setEnabled(true);
}

void DailyQuestPanel::openQuestSlots() {
    openPanel(OpenPanelEvent::DAILY_BONUS_PANEL, DailyBonusPanelData{.isQuest = true});
}

// The model's news.

void DailyQuestPanel::onReset() {
    refresh();
    tellMissedDays();
    setButtonsEnabled(true);
}

// The notice sets this count to 0 as it is built, so a later call opens nothing until more days
// are missed.
void DailyQuestPanel::tellMissedDays() {
    if (quest().missedQuests() > 0)
        openPanel(OpenPanelEvent::DAILY_QUEST_MISSED_PANEL, DailyQuestMissedData{quest().missedQuests()});
}

void DailyQuestPanel::onLevelSkipped() {
    setButtonsEnabled(true);
    refresh();
}

void DailyQuestPanel::onWaitingSkipped() {
    setButtonsEnabled(true);
    refresh();
    if (quest().freeSpins() > 0)
        openQuestSlots();
}

// The buttons.

void DailyQuestPanel::onPlay() {
    // If a level start panel is listed, even one that is closing, this panel stays open and the
    // queued events are kept.
    if (!isPanelOpen(OpenPanelEvent::LEVEL_START_PANEL)) {
        openPanel(OpenPanelEvent::LEVEL_START_PANEL,
                  LevelStartData{quest().currentDailyQuestLevel(), true, GameModel::QUEST_DAILY});
        AutoPopController::events.clear();
        close();
    }
    Context::dispatcher().dispatch(TutorialEvent::CLOSE_TUTORIAL);
}

void DailyQuestPanel::onSkipLevel() {
    if (!canPay(HelpersModel::QUEST_SKIP_LEVEL))
        return;
    // canPay has already locked the buttons, so a second tap can't send another request. The sound
    // marks the request, not the server's answer.
    quest().skipLevel();
    Context::soundsManager().playSound("spendCoins");
}

void DailyQuestPanel::onSkipWaiting() {
    if (!canPay(HelpersModel::QUEST_SKIP_WAITING))
        return;
    quest().skipWaiting();
    Context::soundsManager().playSound("spendCoins");
}

// The model charges the price once the server has taken the purchase, and its news enables the buttons again.
bool DailyQuestPanel::canPay(std::string_view booster) {
    // Coins equal to the price are enough: at a price of 90, 90 coins pass and 89 open the alert.
    // A refusal leaves the buttons as they were.
    if (Context::userModel().coins() < DailyQuestModel::priceOf(booster)) {
        openAlert(OpenAlertEvent::NO_CURRENCY_ALERT, std::string(UserModel::COINS_CURRENCY));
        return false;
    }
    setButtonsEnabled(false);
    return true;
}

} // namespace lumbrook
