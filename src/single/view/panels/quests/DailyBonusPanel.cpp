/*
 * Runs the slot machine for the daily bonus, for quests and for keys, in an ordinary and a jackpot
 * view. The machine's events drive the panel: a spin shuts the ways out, its end opens them and
 * pays the prize. The last prize is kept for a later share. Changing to the jackpot view does not
 * rebuild this panel but closes it and opens a new one with the same data. A jackpot's prizes are
 * shown on a layer of their own, so paying them out does not depend on the panel.
 */
#include "single/view/panels/quests/DailyBonusPanel.h"
#include "single/events/DailyBonusEvent.h"

#include "core/managers/LayersManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/SoundsManager.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/tween/Tween.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/StatsController.h"
#include "single/events/ProfileEvent.h"
#include "single/model/HelpersModel.h"
#include "single/model/LivesModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/DailyBonusModel.h"
#include "single/model/quests/QuestRewards.h"
#include "single/view/components/quests/RewardDisplay.h"
#include "single/view/panels/quests/Slots.h"
#include "single/view/screens/MapScreen.h"

#include <cmath>

namespace lumbrook {

namespace {

constexpr Duration REOPEN_DELAY = frames(2);
constexpr Duration JACKPOT_FLIGHT = frames(40);
constexpr double JACKPOT_DIMMING = 0.8;
constexpr double JACKPOT_REWARDS_Y = 80;
constexpr double JACKPOT_BUTTON_Y = 180;
constexpr double JACKPOT_REWARDS_RISE = -20;
constexpr const char* JACKPOT_TEXT = "Jackpot";
constexpr Point SOCIAL_LOGO_SIZE{80, 80};
constexpr Point SOCIAL_LOGO_POSITION{16, 12};

// Names the source of a prize for the statistics; any type other than quest or keys counts as the
// daily bonus.
std::string_view awardType(int slotType) {
    switch (slotType) {
    case DailyBonusPanel::TYPE_QUEST:
        return "daily_quest_spin";
    case DailyBonusPanel::TYPE_KEYS:
        return "keys_spin";
    default:
        return "daily_bonus";
    }
}

/// A jackpot's prizes as rewards; boosters that no reward can hold are left out.
std::vector<RewardEntry> jackpotRewards(const JackpotPrize& jackpot) {
    // Each prize becomes an object with a single key. A jackpot with 500 coins, no spins or
    // unlimited lives, and two kinds of booster gives a list of three. An amount that is present
    // but 0 is still listed.
    Value list = Value::list();
    const std::pair<const char*, std::optional<int>> amounts[]{{QuestRewards::COINS, jackpot.coins},
                                                               {QuestRewards::SPINS, jackpot.spins},
                                                               {QuestRewards::UNLIMITED_LIVES, jackpot.unlimitedLives}};
    for (const auto& [name, amount] : amounts) {
        if (amount)
            list.push(Value::object({{name, *amount}}));
    }
    for (const auto& [name, amount] : jackpot.helpers)
        list.push(Value::object({{name, amount}}));
    return QuestRewards::parseRewards(list);
}

} // namespace

void DailyBonusPanel::createChildren() {
    // Opened without data, the panel keeps the defaults of _data.
    if (const DailyBonusPanelData* data = initObj.find<DailyBonusPanelData>())
        _data = *data;
    // Quest wins over keys if both are set.
    _slotType = _data.isQuest ? TYPE_QUEST : _data.isKeys ? TYPE_KEYS : TYPE_DAILY;
    DailyBonusModel& bonus = Context::dailyBonusModel();
    const bool hasFreeSpin = bonus.hasFreeSpin(_slotType);
    const auto ui = createCommonChildren(
        "DailyBonusPanel", lang(_slotType == TYPE_DAILY ? "panel_dailyBonus_title" : "panel_questBonus_title"));
    // With no free spin left, the panel goes straight to the jackpot view if that is enabled.
    if (!hasFreeSpin && DailyBonusModel::ENABLE_JACKPOT)
        _data.jackpot = true;
    // Whoever opened the panel may have asked for the jackpot, so the setting is checked again
    // here.
    const bool isJackpot = _data.jackpot && DailyBonusModel::ENABLE_JACKPOT;

    _slots = ui.place("slots", make<Slots>(_slotType, isJackpot));
    _slots->on(SlotsEvent::SPIN_STARTED, this, &DailyBonusPanel::onSpinStarted);
    _slots->on(SlotsEvent::SPIN_ENDED, this, &DailyBonusPanel::onSpinEnded);
    _slots->on(SlotsEvent::SPIN_FAILED, this, &DailyBonusPanel::onSpinFailed);
    if (isJackpot)
        ui.decoration("totalBonusHolderJackpot", "slots/totalBonusHolderJackpot");
    else
        ui.decoration("totalBonusHolder", "slots/totalBonusHolder");
    _lblTotalBonus = ui.label("lblTotalBonus", " ");
    _txtTotalBonus = ui.label("txtTotalBonus", " ");
    _txtGoodLuck = ui.label("txtGoodLuck", lang("panel_dailyBonus_goodLuck"));
    createShareButton(ui);
    // The frame's parts lie over the machine.
    for (const Ref<DisplayObject>& part :
         {header, Ref<DisplayObject>(txtTitle), closeSupport, Ref<DisplayObject>(closeButton)}) {
        if (part)
            addChild(part);
    }
    if (isJackpot) {
        if (txtTitle)
            txtTitle->visible = false;
        // This text exists in the jackpot view alone; showCountdown() and showClosing() therefore
        // test for it.
        _txtTimer = ui.label("txtTimer");
        showCountdown();
    }
    // A quest or keys spin is to be used before leaving, so the closing parts stay away until
    // onSpinEnded() finds no free spin left.
    if (_slotType != TYPE_DAILY && hasFreeSpin)
        showClosing(false);
    ui.decoration("char4", "panels/char4");

    Context::dispatcher().on(DailyBonusEvent::SWITCH_TO_JACKPOT_VIEW, this, &DailyBonusPanel::onSwitchToJackpotView);
    Context::dispatcher().on(DailyBonusEvent::PREPARE_CLOSE_BUTTON_JACKPOT_VIEW, this,
                             &DailyBonusPanel::onPrepareCloseButton);
    Context::dispatcher().on(ProfileEvent::TICK, this, &DailyBonusPanel::showCountdown);
    // The machine armed itself before the panel listened.
    if (!hasFreeSpin && !isJackpot && DailyBonusModel::ENABLE_JACKPOT)
        onPrepareCloseButton();
    announceContentReady();
}

void DailyBonusPanel::setCloseEnabled(bool isEnabled) {
    if (closeButton)
        closeButton->setEnabled(isEnabled);
}

// False until createChildren() has made the machine.
bool DailyBonusPanel::isJackpotView() const {
    return _slots && _slots->isJackpot();
}

void DailyBonusPanel::createShareButton(const ViewBuilder& ui) {
    const Action share(this, &DailyBonusPanel::onShare);
    if (Context::isFBConnected()) {
        _shareButton = ui.button("shareButton", "panels/facebookButton", share, lang("button_share"));
    } else {
        _shareButton = ui.button("shareButton", "panels/playOnButton", share, lang("button_collect"));
        _shareButton->setLabelStyle(LayoutManager::askStyle("DailyBonusPanel.collectButton.label"));
    }
    AssetsMap::addFBLogo(_shareButton->container(), SOCIAL_LOGO_SIZE, SOCIAL_LOGO_POSITION);
    _shareButton->name = "shareButton";
    // There is nothing to share or collect before the first spin has ended.
    _shareButton->setEnabled(false);
}

void DailyBonusPanel::showClosing(bool shown) {
    // Offline no spin can be made, so the machine may always be left; its spins wait for the next time.
    shown = shown || !Context::isOnline();
    for (const Ref<DisplayObject>& part : {header, closeSupport, Ref<DisplayObject>(closeButton)}) {
        if (part)
            part->visible = shown;
    }
    // Hides the countdown together with the closing parts but does not bring it back; that is left
    // to showCountdown().
    if (_txtTimer && !shown)
        _txtTimer->visible = false;
}

// Runs on every profile tick, and does nothing in a view without a countdown.
void DailyBonusPanel::showCountdown() {
    if (!_txtTimer)
        return;
    const double wait = Context::dailyBonusModel().getTimeToNextDailyBonus();
    // The wait belongs to the daily bonus, so quest and keys machines do not show it.
    _txtTimer->visible = _slotType == TYPE_DAILY && wait > 0;
    // Part seconds are dropped: a wait of 3725.8 is shown as 1 hour, 2 minutes and 5 seconds.
    if (_txtTimer->visible)
        _txtTimer->setText(
            lang("dailyBonus_timeTillNext", StringUtil::formatTime(std::floor(wait), StringUtil::HH_MM_SS_FORMAT)));
    if (_slotType != TYPE_DAILY && !Context::isOnline())
        showClosing(true);
}

// Leaving during a spin would lose sight of its result. onSpinEnded() undoes both; after a failure
// the panel closes instead.
void DailyBonusPanel::onSpinStarted() {
    setCloseEnabled(false);
    _shareButton->setEnabled(false);
}

void DailyBonusPanel::onSpinFailed() {
    showServerError("alert_serverError_dailyBonus");
    close();
}

void DailyBonusPanel::onSpinEnded() {
    setCloseEnabled(true);
    _shareButton->setEnabled(true);
    _slots->enableSpinAgain();
    // Without a matching entry in the pay table no prize is shown or paid, but the steps below
    // still run.
    if (const auto entry = DailyBonusModel::findEntry(Context::dailyBonusModel().spinAwardId()))
        showPrize(*entry);

    DailyBonusModel& bonus = Context::dailyBonusModel();
    // When the last free spin is gone, a quest or keys machine may be left, while the daily one
    // starts the wait for the next bonus.
    if (_slotType != TYPE_DAILY && !bonus.hasFreeSpin(_slotType))
        showClosing(true);
    else if (_slotType == TYPE_DAILY && !bonus.isFreeSpin())
        bonus.setTimeToNextDailyBonus();
    // There is no map to refresh when the panel is open over another screen.
    if (const auto map = MapScreen::current())
        map->updateButtons();
}

// Pays one kind of prize, tried in the order jackpot, booster, coins; an entry holding both a
// booster and coins gives the booster. Each branch also stores the prize for onShare() and records
// it in the statistics.
void DailyBonusPanel::showPrize(const PayTableEntry& entry) {
    _txtGoodLuck->setText(" ");
    Context::soundsManager().playSound("combo2");
    _lblTotalBonus->setText(lang("panel_dailyBonus_won"));
    StatsController& stats = Context::statsController();
    const bool isPaid = Context::dailyBonusModel().isPaid;
    const std::string_view type = awardType(_slotType);
    if (entry.jackpot) {
        _txtTotalBonus->setText(JACKPOT_TEXT);
        keepForSharing(1, "jackpot", "");
        stats.awardStat("jackpot", 1, type, true, isPaid);
        awardPrizes(*entry.jackpot);
    } else if (const std::string helper = entry.award["helper"].toText(); !helper.empty()) {
        _txtTotalBonus->setText(lang("helper_" + helper));
        Context::helpersModel().addLocalGift(helper, 1);
        keepForSharing(1, "booster", helper);
        stats.awardStat(helper, 1, type, true, isPaid);
    } else if (entry.award.has("coins")) {
        const int coins = entry.award["coins"].toInt();
        _txtTotalBonus->setText(lang("panel_dailyBonus_won_coins", langDigits(coins)));
        Context::userModel().alterCurrency(coins, "coins");
        keepForSharing(coins, "currency", "coins");
        stats.awardStat("coins", coins, type, true, isPaid);
    }
}

// Overwrites the prize of the spin before, so a share tells of the latest one only.
void DailyBonusPanel::keepForSharing(int amount, std::string category, std::string name) {
    _bonusAmount = amount;
    _bonusCategory = std::move(category);
    _bonusName = std::move(name);
}

void DailyBonusPanel::onPrepareCloseButton() {
    // Also read by onShare(), so the share button leads to the jackpot view just as the close
    // button now does.
    _switchesToJackpot = true;
    if (closeButton)
        closeButton->action = {this, &DailyBonusPanel::onSwitchToJackpotView};
}

void DailyBonusPanel::onShare() {
    // Without a login the same button merely collects: nothing is sent, and the panel moves on.
    if (Context::isFBConnected())
        Context::callsMap().shareWinBonus(_bonusAmount, _bonusCategory, _bonusName);
    if (_switchesToJackpot)
        onSwitchToJackpotView();
    else
        close();
}

void DailyBonusPanel::onSwitchToJackpotView() {
    // The new panel is opened with this data, and the flag makes it build the jackpot view.
    _data.jackpot = true;
    setCloseEnabled(false);
    // The machine and the close button are blocked for the short time until the panel is replaced.
    _slots->lock();
    delayedCall(REOPEN_DELAY, {this, [this] {
                                   close();
                                   openPanel(OpenPanelEvent::DAILY_BONUS_PANEL, _data);
                               }});
}

void DailyBonusPanel::awardPrizes(const JackpotPrize& jackpot) {
    PopUpManager& popUps = Context::popUpManager();
    // Has its counterpart in the action below, which removes the screen again; a path that skipped
    // it would leave the game dimmed.
    popUps.addBackgroundScreen(JACKPOT_DIMMING);
    const std::vector<RewardEntry> rewards = jackpotRewards(jackpot);
    // The action is made before the display it has to dispose of, so it shares this holder, which
    // is filled afterwards. The reference is weak because the display keeps the action, and a
    // strong one would make the two keep each other alive.
    const auto display = std::make_shared<Weak<RewardDisplay>>();
    // The middle of the stage's lower edge. Dividing by 2.0 keeps the half when the width is odd.
    const Point from{AlignUtil::STAGE_WIDTH / 2.0, static_cast<double>(AlignUtil::STAGE_HEIGHT)};
    const auto shown = make<RewardDisplay>(
        rewards,
        RewardDisplay::Options{.from = from,
                               .flight = JACKPOT_FLIGHT,
                               .rewardsY = JACKPOT_REWARDS_Y + JACKPOT_REWARDS_RISE,
                               .buttonY = JACKPOT_BUTTON_Y,
                               .buttonBelowStage = 0,
                               .lightY = 0,
                               .lightBundle = "Level",
                               .isPivotAtBottom = true},
        // The server granted all of it with the spin; this is the game's own copy, even once the panel has gone.
        Action::detached([rewards, display] {
            Context::livesModel().getLives();
            QuestRewards::claim(rewards);
            Context::popUpManager().removeBackgroundScreen();
            if (const auto shownDisplay = display->lock())
                shownDisplay->dispose();
        }));
    *display = shown;
    // Placed on the top layer rather than in the panel, so that closing the panel does not take
    // the display with it.
    Context::layersManager().addChild(shown, LayersManager::TOP_LAYER);
}

} // namespace lumbrook
