/*
 * Builds a row of toggle buttons for the boosters a level's mode offers and keeps the player's
 * picks in a static list, so a later selector starts from them. Setup fills the slots, then the
 * buttons, then the advert buttons, and last applies the remembered picks. Taps, adverts and that
 * memory all change a pick through setMarker, which updates list, button, check mark and badge
 * together. A tap may first go through a purchase, either directly or by a confirmation panel
 * whose callback comes back to onBoosterSelect. An advert instead waits on dispatcher events.
 */
#include "single/view/panels/level/BoostersSelector.h"

#include "core/managers/SoundsManager.h"
#include "core/ui/Group.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/ArrayUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "single/ads/AdManager.h"
#include "single/ads/event/AdEvent.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/TutorialEvent.h"
#include "single/model/HelpersModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/ConfirmBuyData.h"
#include "single/view/components/boosters/BoosterToolTip.h"
#include "single/view/components/boosters/StockBadge.h"

#include <algorithm>
#include <cmath>

namespace lumbrook {

namespace {

constexpr Point CHECK_MARK_OFFSET{2, -4};
constexpr double TOOLTIP_GAP = 7;

struct Booster {
    std::string_view name;
    const char* advertTrigger = "";
    const char* tutorialId = ""; // Empty stands for whichever tutorial is on screen.
};

// Names are matched against HelperVO's name. An entry here gives its booster an advert button and
// makes its tutorial one of those that isToolTipWanted looks for.
constexpr Booster BOOSTERS[] = {
    {HelpersModel::MOVES_BONUS, "addMovesBonus", "level8_1_extraMoves"},
    {HelpersModel::GUIDE, "addGuide", "level18_1_extendedAim"},
    {HelpersModel::BOMBS, "addBombs", "level58_1_fireball"},
};

Booster boosterOf(const HelperVO& helper) {
    const auto found = std::ranges::find(BOOSTERS, helper.name, &Booster::name);
    return found == std::end(BOOSTERS) ? Booster{} : *found;
}

bool isLocked(const HelperVO& helper) {
    return Context::userModel().nextLevel() < helper.minLevel;
}

// With a minLevel of 8, the tip shows until level 8 is completed, whatever tutorial is on screen;
// after that it shows unless one of the table's tutorials is displayed.
bool isToolTipWanted(const HelperVO& helper) {
    const auto isTaught = [](const Booster& each) {
        return Context::tutorialsModel().isTutorialDisplayed(each.tutorialId);
    };
    return Context::userModel().maxCompletedLevel() < helper.minLevel || std::ranges::none_of(BOOSTERS, isTaught);
}

} // namespace

std::vector<std::string> BoostersSelector::selectedBoosters() const {
    return Context::helpersModel().filterByMode(_selectedBoosters, Context::levelsModel().getMode(_levelNo));
}

void BoostersSelector::setUp() {
    Sprite::setUp();
    BOOSTERS_OFFSETS = LayoutManager::ask("BoostersSelector.boostersOffsets");
    const HelpersModel& model = Context::helpersModel();
    for (const auto& helper : model.filterByMode(model.preLevelHelpers(), Context::levelsModel().getMode(_levelNo)))
        _slots.push_back({helper});

    const ViewBuilder ui(this, "BoostersSelector");
    const auto row = ui.place("boostersGroup", make<Group>(Group::HORIZONTAL_LAYOUT, ui.number("boostersGroup.gap")));
    // All slots exist before the first button does: growing the vector later could move the slots
    // that the button callbacks refer to.
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        createButton(_slots[index], index);
        row->addChild(_slots[index].button);
    }
    if (Context::adManager().active()) {
        for (Slot& slot : _slots)
            createAdvertButton(slot);
    }
    updateAdvFreeButtons();

    if (!AUTO_SELECT_BOOSTERS || Context::tutorialsModel().isBoosterTutorial(_levelNo))
        clearSelectedBoosters();
    // Runs last because it needs the buttons, check marks and badges, and it must see the picks
    // after any clearing above.
    applyMemory();
}

void BoostersSelector::createButton(Slot& slot, std::size_t index) {
    const HelperVO& helper = *slot.helper;
    slot.button =
        Button::createToggleButton(ViewBuilder::texture("panels/booster"), ViewBuilder::texture("panels/boosterActive"),
                                   {this, [this, &slot] { onBooster(slot); }});
    Button& button = *slot.button;
    button.name = button.data = helper.name;
    button.rawTouch = {this, &BoostersSelector::onBoosterTouch};

    const ViewBuilder ui(button.container(), "BoostersSelector");
    const Value& placement = BOOSTERS_OFFSETS[static_cast<int>(index)];
    button.addIcon(ViewBuilder::texture("helpers/" + helper.name + "_big"), AlignUtil::ALIGN_CENTER_MIDDLE,
                   Point{placement[0].numberOr(0), placement[1].numberOr(0)}, placement[2].numberOr(1));
    slot.badge = button.container()->add<StockBadge>("BoostersSelector");
    slot.checkMark = ui.decoration("addIcon", "panels/checkedBox");
    // Drops the fraction before shifting: a mark laid out at 41.6, 10.7 ends at 43, 6.
    slot.checkMark->setPosition(
        {std::trunc(slot.checkMark->x) + CHECK_MARK_OFFSET.x, std::trunc(slot.checkMark->y) + CHECK_MARK_OFFSET.y});

    showOwnership(slot);
    if (isLocked(helper)) {
        button.setDisabledSkin(ViewBuilder::texture("panels/boosterDisabled"));
        button.colorFilter = ColorMatrixFilter().adjustSaturation(-1);
        button.setEnabled(false);
    }
}

void BoostersSelector::createAdvertButton(Slot& slot) {
    // Whatever its stock, lock or pick: only a booster without a placement has none.
    const std::string trigger = boosterOf(*slot.helper).advertTrigger;
    if (trigger.empty())
        return;
    const ViewBuilder ui(this, "BoostersSelector");
    slot.advertButton =
        ui.button("btnAdvFree", "btnAdvFree2", {this, [this, &slot] { onBuyByAdv(slot); }}, lang("buy_for_free"));
    slot.advertButton->name = trigger;
    // The advert button belongs to the selector, while its booster's x counts from the row, so
    // both the booster's x and the row's origin are added. With a layout x of 10, a booster at 120
    // and the row at 30, it stands at 160.
    slot.advertButton->x += slot.button->x;
    slot.advertButton->setPosition(slot.advertButton->position() + ui.point("boostersGroup"));
}

// A slot that may not be repicked is also dropped from the memory, since setMarker erases it.
// Picks for boosters outside this row stay in the list, which is why selectedBoosters filters by
// mode.
void BoostersSelector::applyMemory() {
    for (const Slot& slot : _slots) {
        const HelperVO& helper = *slot.helper;
        const bool canRepick =
            Context::userModel().coins() >= helper.cost && helper.amount > 0 && !helper.forcedInTutorial;
        setMarker(slot, canRepick && ArrayUtil::arrayContainsValue(_selectedBoosters, helper.name));
    }
}

/// Keeps a button's look and the remembered picks in step.
void BoostersSelector::setMarker(const Slot& slot, bool selected) {
    const bool isPicked = selected;
    const HelperVO& helper = *slot.helper;
    // The list holds a name once and in order of picking: with A and B picked, dropping A and
    // picking it again gives B, A.
    if (!isPicked)
        std::erase(_selectedBoosters, helper.name);
    else if (!ArrayUtil::arrayContainsValue(_selectedBoosters, helper.name))
        _selectedBoosters.push_back(helper.name);

    slot.button->setSelected(isPicked);
    slot.checkMark->visible = isPicked;
    slot.badge->update(helper, isLocked(helper), isPicked);
}

void BoostersSelector::onBooster(const Slot& slot) {
    // Read before setMarker, which resets the button's selected state.
    const bool wantsPick = slot.button->isSelected();
    // The pick is taken back until it is paid for, so a confirmation that never calls back leaves
    // the booster unpicked.
    setMarker(slot, false);
    if (!wantsPick)
        Context::soundsManager().playSound("boosterDeselect");
    else if (slot.helper->amount == 0 && slot.helper->cost > 0)
        openPanel(OpenPanelEvent::CONFIRM_BUY_PANEL,
                  ConfirmBuyData{slot.helper->name, {this, [&slot] { return onBoosterSelect(slot); }}});
    else
        onBoosterSelect(slot);
    showOwnership(slot);
}

/// A booster in stock wears the skin of one bought. A purchase through the confirmation comes later than this, so its
/// skin changes at the next tap.
void BoostersSelector::showOwnership(const Slot& slot) {
    if (slot.helper->amount > 0)
        slot.button->setUpSkin(ViewBuilder::texture("panels/boosterBought"));
}

bool BoostersSelector::onBoosterSelect(const Slot& slot) {
    HelperVO& helper = *slot.helper;
    const bool isFree = helper.cost == 0;
    // A booster with a price that is in stock skips useHelper; for an empty stock or a free
    // booster its result decides the pick. With 2 in stock at a cost of 50 nothing is bought here.
    const bool isOwned = (helper.amount > 0 && !isFree) || Context::helpersModel().useHelper(helper.name);
    setMarker(slot, isOwned);
    if (isOwned) {
        Context::soundsManager().playSound("boosterSelect");
        helper.forcedInTutorial = isFree;
        Context::dispatcher().dispatch(TutorialEvent::CLOSE_TUTORIAL,
                                       {.tutorialId = boosterOf(helper).tutorialId, .closeImmidiately = true});
    }
    return isOwned;
}

void BoostersSelector::onBoosterTouch(const TouchEvent& event, Button& button) {
    const Touch* touch = event.touchOn(&button);
    // A move leaves the tip as it is; a press refreshes it, and an ended or lost touch removes it.
    if (!touch || touch->phase == TouchPhase::Ended) {
        release(_toolTip);
    } else if (touch->phase != TouchPhase::Moved) {
        if (!_toolTip)
            _toolTip = add<BoosterToolTip>();
        // The button's place in the row stands for its place in the selector.
        _toolTip->update(button.data, {button.x + button.width() / 2, button.y - TOOLTIP_GAP});
        _toolTip->visible = isToolTipWanted(*Context::helpersModel().getHelper(button.data));
    }
}

void BoostersSelector::onBuyByAdv(const Slot& slot) {
    for (const Slot& each : _slots) {
        if (each.advertButton)
            each.advertButton->visible = false;
    }
    _advertBooster = slot.helper->name;
    // Listening starts before the advert is requested, so an event sent during tryToShowAd is not
    // missed.
    Context::dispatcher().on(AdEvent::AD_DISMISSED, this, &BoostersSelector::onAdDismissed);
    Context::dispatcher().on(AdEvent::AD_SHOWN, this, &BoostersSelector::onAdShown);
    Context::adManager().tryToShowAd(boosterOf(*slot.helper).advertTrigger);
}

// Picks the advertised booster through setMarker alone, without the purchase in onBoosterSelect,
// and repeats each other slot's state to refresh its badge.
void BoostersSelector::onAdShown() {
    // The award may have raised any booster's stock.
    for (const Slot& each : _slots)
        setMarker(each, each.helper->name == _advertBooster || each.button->isSelected());
    onAdDismissed();
}

void BoostersSelector::onAdDismissed() {
    // Ends the wait for either event, so the next advert starts with fresh listeners.
    Context::dispatcher().off(this);
    updateAdvFreeButtons();
}

void BoostersSelector::updateAdvFreeButtons() {
    for (const Slot& slot : _slots) {
        if (slot.advertButton)
            slot.advertButton->visible =
                Context::adManager().isAdReadyForTrigger(boosterOf(*slot.helper).advertTrigger);
    }
}

} // namespace lumbrook
