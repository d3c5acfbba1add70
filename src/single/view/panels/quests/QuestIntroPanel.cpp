/*
 * Builds one intro panel for three features from the quest type in its init data, and decides
 * where Continue leads. featureOf supplies the flag, texts, icon and target screen, while the time
 * left and the rewards come from the feature's own model. The chests hinge on a flag in
 * ChestsModel: the first close sets it and schedules their drop, so onContinue has to read it
 * before calling close.
 */
#include "single/view/panels/quests/QuestIntroPanel.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/PopUpManager.h"
#include "core/ui/Group.h"
#include "core/ui/TouchSheet.h"
#include "core/utils/AlignUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/tween/Tween.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/ProfileEvent.h"
#include "single/model/GameModel.h"
#include "single/model/LivesModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/ChestsModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/model/quests/TreasureHuntModel.h"
#include "single/model/vos/LevelStartData.h"
#include "single/model/vos/QuestIntroData.h"
#include "single/view/GameApp.h"
#include "single/view/components/map/Map3.h"
#include "single/view/components/map/MapLevel3.h"
#include "single/view/components/quests/RewardItems.h"
#include "single/view/panels/level/LevelStartPanel.h"
#include "single/view/screens/MapScreen.h"

#include <fmt/core.h>

namespace lumbrook {

namespace {

constexpr const char* LAYOUT = "QuestIntroPanel";
constexpr int OPENED_CHEST_FRAME = 40;
constexpr double MAP_LIFT = 200;
constexpr Duration DROP_DELAY = frames(20);
constexpr Duration MAP_SETTLE = frames(60);

/// What differs between the three features.
struct Feature {
    const char* flag;
    const char* title;
    const char* info;
    const char* icon; // None for the chests.
    const char* screen;
};

Feature featureOf(int questType) {
    switch (questType) {
    case GameModel::QUEST_TREASURE_HUNT:
        return {"treasureHunt", "panel_levelStart_treasureHunt", "panel_questIntro_treasureHunt", "treasureHuntIcon",
                GameApp::TREASURE_HUNT_SCREEN};
    case GameModel::QUEST_TREASURE_CLIMB:
        return {"treasureClimb", "panel_levelStart_treasureClimb", "panel_questIntro_treasureClimb",
                "treasureClimbIcon", GameApp::TREASURE_CLIMB_SCREEN};
    // The null screen is what onContinue tests to tell the chests from the features that have a
    // screen of their own. A type other than the hunt or the climb lands here too.
    default:
        return {"treasureChests", "panel_levelStart_treasureChests", "panel_questIntro_treasureChests", nullptr,
                nullptr};
    }
}

bool isChests(int questType) {
    return questType == GameModel::QUEST_TREASURE_CHESTS;
}

std::string timeLeftOf(int questType) {
    if (questType == GameModel::QUEST_TREASURE_HUNT)
        return Context::treasureHuntModel().getTimeLeft();
    if (questType == GameModel::QUEST_TREASURE_CLIMB)
        return Context::treasureClimbModel().getTimeLeft();
    return Context::chestsModel().getTimeLeft();
}

RewardList rewardOf(int questType) {
    if (questType == GameModel::QUEST_TREASURE_HUNT)
        return Context::treasureHuntModel().currentReward().reward;
    if (questType == GameModel::QUEST_TREASURE_CLIMB)
        return Context::treasureClimbModel().currentReward().reward;
    // The chests yield an empty list; their panel is filled by createChests instead of a reward
    // row.
    return {};
}

} // namespace

void QuestIntroPanel::createChildren() {
    _questType = initObj.get<QuestIntroData>().questType;
    // The chests stand on the map. Away from it (a queued intro that comes up after the player left the map) its
    // closing would drop the chests where nobody sees them and spend the intro: it waits for the next time the map
    // shows.
    if (isChests(_questType) && !MapScreen::current())
        return Panel::close();
    const Feature feature = featureOf(_questType);
    // Reached only past the early return, whose qualified Panel::close() also skips this class's
    // own close(): a postponed intro leaves both this flag and introDisplayed() untouched.
    AutoPopController::oneTimeFlags.insert(feature.flag);

    const auto ui = createCommonChildren(LAYOUT, lang(feature.title));
    const bool chests = isChests(_questType);
    const auto holder = ui.image(chests ? "holder_chests" : "holder", "panels/holderBg");
    if (!chests)
        ui.image("holder_timer", "panels/holderBg");
    ui.picture(chests ? "clock2" : "clock1", "bars/timer");
    ui.label("txtBody", lang("panel_specialSale_body"));
    _txtTimer = ui.label(chests ? "txtTimer_chests" : "txtTimer");
    const auto button =
        ui.button("buyButton", "panels/playOnButton", {this, &QuestIntroPanel::onContinue}, lang("button_continue"));
    button->name = "continueButton";
    ui.label("txtInfo", lang(feature.info));
    if (feature.icon)
        ui.picture("questIcon", feature.icon);
    if (chests)
        createChests(ui);
    else
        createRewards(ui, holder);
    for (const char* character : {"char3", "char4"})
        ui.decoration(character, fmt::format("panels/{}", character));

    // Fills the label at once instead of leaving it empty until the next tick.
    updateTimer();
    Context::dispatcher().on(ProfileEvent::TICK, this, &QuestIntroPanel::updateTimer);
    announceContentReady();
}

// Lays out one cell per reward in a horizontal group, then centres the finished row on the holder.
// Centring comes last because the row's size depends on its cells.
void QuestIntroPanel::createRewards(const ViewBuilder& ui, const Ref<DisplayObject>& holder) {
    const auto row = add<Group>(Group::HORIZONTAL_LAYOUT, ui.number("boostersGroup.gap"));
    for (const RewardEntry& entry : rewardOf(_questType)) {
        if (entry.type == QuestRewards::NO_TYPE)
            continue; // It has no icon and no amount to show.
        const auto cell = make<Sprite>();
        const ViewBuilder pieces = ui.into(cell);
        pieces.picture("boosterBg", "panels/boosterHolder");
        // The entry's width, with the height in proportion.
        const auto icon = pieces.picture("icon", TreasureHuntRewardItem::iconOf(entry));
        icon->scaleY = icon->scaleX;
        pieces.label("txtAmount", TreasureHuntRewardItem::amountOf(entry));
        row->addChild(cell);
    }
    AlignUtil::centerMiddle(holder, row);
}

void QuestIntroPanel::createChests(const ViewBuilder& ui) {
    const ChestsModel& model = Context::chestsModel();
    const auto& gate = model.currentGate();
    for (int chest = 1; chest <= ChestsModel::QUEST_MAX; ++chest) {
        // With currentQuest() at 2, chest 1 reads as completed and stands open, while chest 2 and
        // those after it show their level. Without a gate that level is 0.
        const bool isWon = model.currentQuest() > chest;
        const int level = gate ? gate->level(chest) : 0;
        ui.label(fmt::format("txtChest_{}", chest),
                 isWon ? lang("chests_completed") : lang("panel_questIntro_atLevel", level));
        const std::string name = fmt::format("chest_{}", chest);
        // A chest without its clip still has its label; only the picture is left out.
        const auto clip =
            Context::assetsManager().hasAnimationClip(name, "Level") ? ui.clip(name, name, "Level") : nullptr;
        if (!clip)
            continue;
        clip->loop = false;
        clip->gotoAndStop(isWon ? OPENED_CHEST_FRAME : 1);
    }
}

void QuestIntroPanel::updateTimer() {
    _txtTimer->setText(timeLeftOf(_questType));
}

void QuestIntroPanel::onContinue() {
    const Feature feature = featureOf(_questType);
    if (feature.screen) {
        AutoPopController::events.clear();
        changeScreen(feature.screen);
    } else if (Context::chestsModel().introDisplayed()) {
        // Runs on a repeat visit only. On the first one the flag is still false, no level is
        // opened, and close() below drops the chests on the map instead.
        playChestLevel();
    }
    close();
}

/// The first chest level that the player can reach on the map that shows.
void QuestIntroPanel::playChestLevel() {
    const auto& gate = Context::chestsModel().currentGate();
    const auto screen = MapScreen::current();
    if (!gate || !screen || !screen->map())
        return;
    for (int chest = 1; chest <= ChestsModel::QUEST_MAX; ++chest) {
        const int level = gate->level(chest);
        const auto button = screen->map()->mapLevel(level);
        // Chests behind the player's progress are passed over, as are levels whose button is
        // missing or hidden on this map. With chests at levels 12, 15 and 18 and
        // maxCompletedLevel() at 14, level 12 is skipped and 15 is taken if its button is visible.
        if (level < Context::userModel().maxCompletedLevel() || !button || !button->visible)
            continue;
        if (Context::livesModel().fullLives() == 0)
            openAlert(OpenAlertEvent::NO_LIVES_ALERT, LevelStartData{.levelNo = level});
        else if (!Context::popUpManager().hasPanel<LevelStartPanel>())
            openPanel(OpenPanelEvent::LEVEL_START_PANEL, LevelStartData{.levelNo = level});
        // The search ends at the first match, whether it opened the alert, the start panel, or
        // nothing because a start panel was already up.
        return;
    }
}

void QuestIntroPanel::close(Action onClose) {
    ChestsModel& chests = Context::chestsModel();
    // Only the first close of a chest intro drops the chests: isClosing() keeps out a repeated
    // call while the panel closes, and the flag, set before the drop is scheduled, keeps out later
    // intros.
    if (!isClosing() && isChests(_questType) && !chests.introDisplayed()) {
        chests.setIntroDisplayed(true);
        // Bound to the model rather than to the panel, which is already on its way out when the
        // delay ends.
        delayedCall(DROP_DELAY, {&chests, [&chests] { chests.dropChests(); }});
        if (const auto screen = MapScreen::current(); screen && screen->map() && screen->map()->mapSheet()) {
            const auto contents = screen->map()->mapSheet()->contents();
            contents->y -= MAP_LIFT;
            // MAP_LIFT was already subtracted from y, so the target is the starting position: from
            // -500 the contents jump to -700 and glide back to -500.
            tween(contents, MAP_SETTLE).y(contents->y + MAP_LIFT);
        }
    }
    Panel::close(std::move(onClose));
}

} // namespace lumbrook
