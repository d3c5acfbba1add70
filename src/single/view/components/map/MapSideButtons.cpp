/*
 * Runs the column of feature buttons at the map's side: which are shown, how they close up and
 * what their labels say. setUp() makes the buttons and starts the tick, but refreshButtons() does
 * nothing until setButtons() has added the support behind them. updateButtons() decides on
 * visibility alone, so refreshButtons() has to follow it to close the gaps. Each tick rewrites the
 * countdowns and drops the button of a timed feature that is not running. The daily bonus button
 * also listens to its own clock until a free spin is due.
 */
#include "single/view/components/map/MapSideButtons.h"
#include "single/events/DailyBonusEvent.h"

#include "core/managers/PopUpManager.h"
#include "core/utils/StringUtil.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/events/ProfileEvent.h"
#include "single/model/KeysModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/quests/DailyBonusModel.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/quests/TourneyModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/model/quests/TreasureHuntModel.h"
#include "single/view/GameApp.h"
#include "single/view/components/social/GiftsNotification.h"
#include "single/view/screens/MapScreen.h"

namespace lumbrook {

namespace {

constexpr const char* LAYOUT = "MapScreen";
/// The layout elements whose heights are the column's slots, from the top.
constexpr const char* SLOTS[] = {"moreButton",          "dailyBonusButton", "dailyQuestButton", "treasureHuntButton",
                                 "treasureClimbButton", "keysButton",       "tourneyButton"};
constexpr double SUPPORT_MARGIN = 150; // From the last slot to the support's end.
constexpr double EMPTY_SPAN = 20;      // The column's span when no button is in it.
constexpr double HIDDEN_X = -80 * SetupMap::RATIO;
constexpr Duration SLIDE_DURATION = frames(30);
constexpr int SECONDS_PER_DAY = 86'400;

// The connection is checked at each tap and not when the button is made, so going offline later
// still blocks the panel.
Action opensOnline(OpenPanelEvent::Type panel) {
    return Action::detached([panel] {
        if (requireOnline())
            openPanel(panel);
    });
}

// The pointer is captured and not the text, so the name passed in must outlive the button.
Action leadsOnlineTo(const char* screen) {
    return Action::detached([screen] {
        if (requireOnline())
            changeScreen(screen);
    });
}

Ref<GiftsNotification> addBadge(Button& button, bool countsGifts) {
    const auto badge = button.add<GiftsNotification>(countsGifts);
    LayoutManager::position(badge, "GiftsNotification.buttonOffset");
    return badge;
}

// A button is null when its feature was switched off at creation or updateTimer() has released it.
void showIf(const Ref<Button>& button, bool isShown) {
    if (button)
        button->visible = isShown;
}

} // namespace

void MapSideButtons::setUp() {
    Sprite::setUp();
    name = "sideButtons";
    createButtons();
    Context::dispatcher().on(ProfileEvent::TICK, this, &MapSideButtons::onTick);
}

// Read from the layout and not from the sprite, so the answer stays the same while the column is
// slid away.
double MapSideButtons::columnRight() {
    return LayoutManager::askRectangle(fmt::format("{}.buttonsSupport", LAYOUT)).right();
}

void MapSideButtons::setButtons() {
    // The pictures are those of the friends' ladder, which slides the other way.
    const auto mirror = make<Sprite>();
    addChildAt(mirror, 0);
    mirror->scaleX = -1;
    // From here on refreshButtons() takes effect, as it tests for this picture.
    _buttonsSupport = ViewBuilder(this, LAYOUT).image("buttonsSupport", "panels/mapButtonsSupport");
    const ViewBuilder ui(mirror, LAYOUT);
    _buttonsHideButtonBg = ui.picture("mapButtonsToggleBg", "panels/mapButtonsSupportHideBg");
    _buttonsHideButton = ui.toggle("mapButtonsToggle", "panels/mapscrollertoggleon", "panels/mapscrollertoggleoff",
                                   {this, &MapSideButtons::onButtonsToggle});
    // The whole tab works the toggle.
    const auto touchArea = _buttonsHideButton->add<Image>(_buttonsHideButtonBg->texture());
    // The area is a child of the toggle, so the toggle's position is subtracted: a background at
    // 100 and a toggle at 110 give -10, which lays the area exactly over the background.
    touchArea->setPosition(_buttonsHideButtonBg->position() - _buttonsHideButton->position());
    touchArea->alpha = 0;
    refreshButtons();
}

void MapSideButtons::createButtons() {
    _moreButton = addButton("more", Action::detached([] { openPanel(OpenPanelEvent::MORE_PANEL); }));
    addBadge(*_moreButton, true);
    // The feature has to be running now: updateButtons() can hide or show this button later but
    // does not make it.
    if (MapScreen::ENABLE_KEYS && Context::keysModel().isFeatureEnabled()) {
        _keysButton = addButton("keys", Action::detached([] { openPanel(OpenPanelEvent::KEYS_PANEL); }));
        _keysButton->setLabel(keysLabel());
    }
    // The lounge alone is enough to make the bonus button, since updateDailyBonusButton() swaps
    // the two and uses this one without a check.
    if (MapScreen::ENABLE_DAILY_BONUS || MapScreen::ENABLE_VIP_LOUNGE) {
        _dailyBonusButton = addButton("dailyBonus", opensOnline(OpenPanelEvent::DAILY_BONUS_PANEL));
        _freeSpinBadge = addBadge(*_dailyBonusButton, false);
        _freeSpinBadge->name = "freeSpinBadge";
    }
    if (MapScreen::ENABLE_VIP_LOUNGE) {
        _vipLoungeButton = addButton("vipLounge", opensOnline(OpenPanelEvent::VIP_LOUNGE_PANEL));
        // The lounge's members spin the slot machine in its place.
        MapScreen::ENABLE_DAILY_BONUS = true;
    }
    if (MapScreen::ENABLE_TOURNEY)
        _tourneyButton = addButton("tourney", opensOnline(OpenPanelEvent::TOURNEY_PANEL));
    if (MapScreen::ENABLE_DAILY_QUEST) {
        _dailyQuestButton = addButton("dailyQuest", opensOnline(OpenPanelEvent::DAILY_QUEST_PANEL));
        _dailyQuestButton->visible = false;
    }
    // These three wait, hidden, for the refresh that finds their features running.
    if (MapScreen::ENABLE_TREASURE_HUNT) {
        _treasureHuntButton = addButton("treasureHunt", leadsOnlineTo(GameApp::TREASURE_HUNT_SCREEN));
        _treasureHuntButton->visible = false;
    }
    if (MapScreen::ENABLE_TREASURE_CLIMB) {
        _treasureClimbButton = addButton("treasureClimb", leadsOnlineTo(GameApp::TREASURE_CLIMB_SCREEN));
        _treasureClimbButton->visible = false;
    }
}

// The feature's name leads to everything else: "keys" gives the layout element keysButton, the
// text button_keys and the tooltip tooltip_keys.
Ref<Button> MapSideButtons::addButton(std::string_view feature, Action action) {
    const std::string key = fmt::format("button_{}", feature);
    const auto button =
        ViewBuilder(this, LAYOUT).button(fmt::format("{}Button", feature), key, std::move(action), lang(key));
    Context::popUpManager().assignToolTip(lang(fmt::format("tooltip_{}", feature)), button,
                                          {.offset = SetupMap::TOOLTIP_OFFSETS_MOBILE, .allowClick = true});
    return button;
}

void MapSideButtons::onButtonsToggle() {
    if (_buttonsHidden)
        showButtons();
    else
        hideButtons();
}

void MapSideButtons::showButtons() {
    _buttonsHidden = false;
    // A tap during a slide turns the column round from where it is; the old tween must go, or both
    // would pull at x.
    killTweensOf(this);
    tween(this, SLIDE_DURATION).x(0);
}

void MapSideButtons::hideButtons() {
    _buttonsHidden = true;
    killTweensOf(this);
    tween(this, SLIDE_DURATION).x(HIDDEN_X);
}

void MapSideButtons::updateButtons() {
    if (_dailyBonusButton)
        updateDailyBonusButton();
    // Visibility is only ever added here: once shown, the button is not hidden again by this
    // update.
    if (_dailyQuestButton)
        _dailyQuestButton->visible |=
            MapScreen::ENABLE_DAILY_QUEST && Context::dailyQuestModel().isDailyQuestFeatureEnabled();
    showIf(_tourneyButton, MapScreen::ENABLE_TOURNEY && Context::tourneyModel().isFeatureEnabled());
    showIf(_treasureHuntButton, MapScreen::ENABLE_TREASURE_HUNT && Context::treasureHuntModel().isFeatureEnabled());
    showIf(_treasureClimbButton, MapScreen::ENABLE_TREASURE_CLIMB && Context::treasureClimbModel().isFeatureEnabled());
    if (_keysButton) {
        const bool isRunning = MapScreen::ENABLE_KEYS && Context::keysModel().isFeatureEnabled();
        if (isRunning)
            _keysButton->setLabel(keysLabel());
        _keysButton->visible = isRunning && Context::isOnline();
    }
}

void MapSideButtons::refreshButtons() {
    if (!_buttonsSupport)
        return; // Not in its column yet.
    const ViewBuilder ui(this, LAYOUT);
    const auto takesSlot = [](const Ref<Button>& button, bool isOn) { return button && button->visible && isOn; };
    // Bonus and lounge share one place in the column. The lounge gets it when the bonus button is
    // missing, hidden or switched off.
    const Ref<Button>& bonusButton =
        takesSlot(_dailyBonusButton, MapScreen::ENABLE_DAILY_BONUS) ? _dailyBonusButton : _vipLoungeButton;
    const std::pair<const Ref<Button>&, bool> column[] = {
        {_moreButton, true},
        {bonusButton, bonusButton == _dailyBonusButton ? MapScreen::ENABLE_DAILY_BONUS : MapScreen::ENABLE_VIP_LOUNGE},
        {_dailyQuestButton, MapScreen::ENABLE_DAILY_QUEST},
        {_treasureHuntButton, MapScreen::ENABLE_TREASURE_HUNT},
        {_treasureClimbButton, MapScreen::ENABLE_TREASURE_CLIMB},
        {_keysButton, MapScreen::ENABLE_KEYS},
        {_tourneyButton, MapScreen::ENABLE_TOURNEY}};
    // Each button that is shown takes the next free height, so hidden ones leave no gap: with
    // more, daily quest and keys on show, keys stands at the height of dailyQuestButton. Column
    // and SLOTS both have seven entries, so the pointer cannot run past the last; a new button
    // needs an entry in each.
    const char* const* slot = SLOTS;
    for (const auto& [button, isOn] : column)
        if (takesSlot(button, isOn))
            button->y = ui.point(*slot++).y;
    // The distance from the first to the last height used: heights of 10, 90 and 170 give 160, and
    // a support of 310. A single button gives 0, and so 150.
    const double span = slot == SLOTS ? EMPTY_SPAN : ui.point(*(slot - 1)).y - ui.point(SLOTS[0]).y;
    _buttonsSupport->setHeight(span + SUPPORT_MARGIN);
    // The support was added after the buttons and would cover them.
    setChildIndex(_buttonsSupport, 0);
    if (const auto ladder = _ladder.lock())
        ladder->visible = Context::isOnline();
}

void MapSideButtons::updateDailyBonusButton() {
    const DailyBonusModel& bonus = Context::dailyBonusModel();
    const bool isFreeSpin = bonus.isFreeSpin();
    // A free spin is enough by itself; without one, spinPrice has to be set. Either way the player
    // must be identified and the model loaded.
    const bool canSpin = !Context::isUnidentified() && bonus.loaded() &&
                         (isFreeSpin || DailyBonusModel::DAILY_BONUS_CONFIG["spinPrice"].toBool());
    _dailyBonusButton->visible = true;
    EventDispatcher& events = Context::dispatcher();
    if (canSpin) {
        // The label and the enabled state stay as they are.
        _freeSpinBadge->setValue(isFreeSpin ? 1 : 0);
        // Removes whichever of the two clock listeners was set before, so that repeated updates do
        // not pile them up.
        events.off(DailyBonusEvent::CURRENT_TIME_UPDATE, this);
        // While only paid spins are on offer the clock is still watched, without touching the label: nothing else
        // makes the next free spin available, so without it that spin would be withheld for the rest of the visit.
        if (!isFreeSpin)
            events.on(DailyBonusEvent::CURRENT_TIME_UPDATE, this, &MapSideButtons::watchForFreeSpin);
    } else {
        // Blank until the next clock event, when updateDailyBonus() writes the time left.
        _dailyBonusButton->setLabel(" ");
        _dailyBonusButton->setEnabled(false);
        _freeSpinBadge->setValue(0);
        events.off(DailyBonusEvent::CURRENT_TIME_UPDATE, this);
        events.on(DailyBonusEvent::CURRENT_TIME_UPDATE, this, &MapSideButtons::updateDailyBonus);
    }

    // With the lounge switched on, the slot machine is for its members.
    if (_vipLoungeButton) {
        // Overrides the visibility set above, so that exactly one of the two buttons is shown.
        _dailyBonusButton->visible = Context::profileModel().vipCooldown > 0;
        _vipLoungeButton->visible = !_dailyBonusButton->visible;
    }
}

void MapSideButtons::updateDailyBonus() {
    if (!_dailyBonusButton)
        return;
    // The time is rounded down for the label alone: with 0.4 left it shows zero, and the spin is
    // offered at the first event with nothing left.
    if (const double wait = Context::dailyBonusModel().getTimeToNextDailyBonus(); wait > 0)
        _dailyBonusButton->setLabel(StringUtil::formatTime(std::floor(wait), StringUtil::SS_FORMAT));
    else
        offerFreeSpin();
}

void MapSideButtons::watchForFreeSpin() {
    if (_dailyBonusButton && Context::dailyBonusModel().getTimeToNextDailyBonus() <= 0)
        offerFreeSpin();
}

// Ends the wait for both clock listeners, so it runs once per wait. The callers have checked the
// button, and the badge was made along with it.
void MapSideButtons::offerFreeSpin() {
    Context::dispatcher().off(DailyBonusEvent::CURRENT_TIME_UPDATE, this);
    Context::dailyBonusModel().resetFreeSpin();
    _dailyBonusButton->setLabel(lang("button_dailyBonus"));
    _dailyBonusButton->setEnabled(true);
    _freeSpinBadge->setValue(1);
}

std::string MapSideButtons::keysLabel() {
    const KeysModel& keys = Context::keysModel();
    return fmt::format("{}/{}", keys.keysCollected(), keys.keysToCollect());
}

std::string MapSideButtons::dailyBonusLabel() {
    const int vipTime = Context::profileModel().vipCooldown;
    // Days are rounded up: 86,401 seconds give 2 days, while exactly 86,400 is still shown as a
    // clock. With no time left the button has its plain name.
    if (vipTime > SECONDS_PER_DAY)
        return lang("panel_dailyQuest_daysLeft", (vipTime + SECONDS_PER_DAY - 1) / SECONDS_PER_DAY);
    return vipTime > 0 ? StringUtil::formatTime(vipTime, StringUtil::HH_MM_SS_FORMAT) : lang("button_dailyBonus");
}

// Works for any model with these three methods. The button comes by reference, so releasing it
// empties the member itself; later ticks then stop at the null check, and the refresh closes the
// gap in the column.
template <class Feature>
void MapSideButtons::updateTimer(Ref<Button>& button, const Feature& feature) {
    if (!button)
        return;
    if (feature.isFeatureEnabled() && feature.timeLeft() > 0) {
        button->setLabel(feature.getTimeLeft());
    } else {
        release(button);
        refreshButtons();
    }
}

void MapSideButtons::onTick() {
    if (const DailyQuestModel& quest = Context::dailyQuestModel();
        _dailyQuestButton && quest.isDailyQuestFeatureEnabled()) {
        // The countdown shows while no quest level is active, down to and including 0; otherwise
        // the button has its name.
        const bool isWaiting = !quest.isLevelActive() && quest.timeLeft() >= 0;
        _dailyQuestButton->setLabel(isWaiting ? quest.getTimeLeft() : lang("button_dailyQuest"));
    }
    updateTimer(_tourneyButton, Context::tourneyModel());
    updateTimer(_treasureHuntButton, Context::treasureHuntModel());
    updateTimer(_treasureClimbButton, Context::treasureClimbModel());
    if (_dailyBonusButton && _dailyBonusButton->visible)
        _dailyBonusButton->setLabel(dailyBonusLabel());
}

} // namespace lumbrook
