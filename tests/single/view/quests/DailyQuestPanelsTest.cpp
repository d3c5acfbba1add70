/*
 * Opens the daily quest panels over a model filled by hand and checks what they show, which
 * buttons answer and what reaches the user's coins and boosters. A typical test loads a quest
 * state, opens a panel, steps frames until its animations are through, then taps and reads the
 * result. A win is made on the model, by registerQuestAttempt() and then saveQuestProgress(),
 * before the end panel is opened to show and pay the reward. Config, quest model and user are
 * shared through Context, so SetUp() puts a known config, purse and empty screen in place first.
 */
#include "core/managers/LangManager.h"
#include "platform/data/Json.h"
#include "platform/display/Touch.h"
#include "platform/net/Network.h"
#include "single/events/OpenPanelEvent.h"
#include "single/model/quests/ChestsModel.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/vos/GameEndData.h"
#include "single/view/components/quests/DailyQuestTooltip.h"
#include "single/view/components/quests/RewardItems.h"
#include "single/view/panels/quests/DailyQuestEndPanel.h"
#include "single/view/panels/settings/LocalesPanel.h"
#include "support/LevelScreenTest.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// One row is enough, since no test here plays the level: wins are recorded straight on the quest
// model.
const std::vector<std::string> ROWS{"1 1 2 2 3 3 3 2 2 1 1"};

// Steps 3 and 4 have no reward of their own.
constexpr const char* CONFIG = R"({
    "enabled": true,
    "levelPool": {"easy": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                           26, 27, 28]},
    "difficultyProbability": [{"range": [1, 9999], "row_1": [1], "row_2": [1], "row_3": [1], "row_4": [1],
                               "row_5": [1]}],
    "rewards": [{"id": 1, "reward": [{"coins": 100}, {"rocket": 1}]}, {"id": 2, "reward": [{"coins": 50}]},
                {"id": 5, "reward": [{"spins": 1}]}]})";

// Its helpers come in an order: a changed config first, then load(), then open(). The coin checks
// count from the 1000 that SetUp() gives.
class DailyQuestPanelsTest : public LevelScreenTest {
protected:
    void SetUp() override {
        define(ROWS);
        // Takes the current config and replaces the one entry, so the other settings stay as they
        // are.
        Value config = Context::config();
        config.set("DAILY_QUESTS", json::parse(CONFIG));
        Context::registerConfig(config);
        SetupMap::FIRST_SESSION = false;
        // No treasure chests run, which would reopen the map when the network goes.
        Context::chestsModel().loadData(Value());
        setCoins(1000);
        // Waiting pop-ups are dropped before the open panels are closed, and the frames then let
        // the closing slide run out. The exact lists expected of openPanels() rely on nothing else
        // being open.
        AutoPopController::events.clear();
        Context::popUpManager().closeAllPanels();
        step(SLIDE_FRAMES);
    }

    static DailyQuestModel& quest() { return Context::dailyQuestModel(); }

    // Puts the quest at the given step, with the given number of steps lost at the far end of the
    // path. questDelta stays 0 here; a test about newly missed days has to write out its own data.
    static void load(int step, int missed, bool isActive) {
        quest().loadData(Value::object({{"isActive", isActive},
                                        {"seed", 12340001},
                                        {"currentQuest", step},
                                        {"questDelta", 0},
                                        {"missedQuests", missed},
                                        {"cooldownTimer", 3600}}));
    }

    // Returns once the slide is over. Animations inside the panel may still run, which is why
    // tests of the end panel step further frames before they count rewards.
    static void open(OpenPanelEvent::Type id, InitObj initObj = {}) {
        openPanel(id, std::move(initObj));
        step(SLIDE_FRAMES);
    }

    /// A whole path: a step for each of the quest's days, each paying coins.
    static void useTwentyFiveSteps() {
        Value config = Context::config();
        Value quest = config["DAILY_QUESTS"];
        Value rewards = Value::list();
        // Ids run from 1 without a gap, so a step's id is also its place on the path. With CONFIG
        // they differ: id 5 stands in place 3.
        for (int id = 1; id <= DailyQuestModel::QUESTS_MAX; ++id)
            rewards.push(Value::object({{"id", id}, {"reward", Value::list({Value::object({{"coins", 10}})})}}));
        quest.set("rewards", rewards);
        config.set("DAILY_QUESTS", quest);
        Context::registerConfig(config);
    }

    // Null when the named object is no Button. Callers use the result directly, so the name has to
    // be on screen.
    static Ref<Button> button(std::string_view name) { return as<Button>(find(name)); }
    static int childrenOf(std::string_view name) { return static_cast<int>(as<Sprite>(find(name))->numChildren()); }
};

TEST_F(DailyQuestPanelsTest, ThePathShowsPassedOpenAndMissedSteps) {
    useTwentyFiveSteps();
    load(3, 2, true);
    open(OpenPanelEvent::DAILY_QUEST_PANEL);
    for (int step = 1; step <= DailyQuestModel::QUESTS_MAX; ++step) {
        const auto item = find("dailyQuestStep" + std::to_string(step));
        ASSERT_TRUE(item) << step;
        // Being at step 3 leaves 1 and 2 passed, and the 2 missed days cross out 24 and 25. Steps
        // 3 to 23 can be touched, which makes the 21 days of txtDays.
        EXPECT_EQ(item->touchable, step >= 3 && step < 24) << step;
    }
    EXPECT_EQ(childrenOf("greenPath"), 2);
    EXPECT_EQ(text("txtDays"), "21 days");
    EXPECT_TRUE(find("playButton")->visible);
    EXPECT_EQ(text("txtCost"), "120");
}

// The path holds one step for each configured reward, in the list's order, and crosses out the last ones.
TEST_F(DailyQuestPanelsTest, ThePathHoldsAStepForEachConfiguredReward) {
    load(2, 1, true);
    open(OpenPanelEvent::DAILY_QUEST_PANEL);
    EXPECT_EQ(childrenOf("steps"), 3);
    // Id, place on the path, and whether it can be touched. Step 1 is passed, 2 is the current
    // one, and the single missed day takes the last place, held by id 5. The id names the item
    // while the place picks its layout point.
    const std::tuple<int, int, bool> steps[] = {{1, 1, false}, {2, 2, true}, {5, 3, false}};
    for (const auto& [id, place, isOpen] : steps) {
        const auto item = find("dailyQuestStep" + std::to_string(id));
        ASSERT_TRUE(item) << id;
        EXPECT_EQ(item->position(), LayoutManager::askPoint("DailyQuestPanel.step_" + std::to_string(place))) << id;
        EXPECT_EQ(item->touchable, isOpen) << id;
    }
}

TEST_F(DailyQuestPanelsTest, AnUnansweredSkipLeavesTheCloseButtonUsable) {
    load(2, 0, true);
    open(OpenPanelEvent::DAILY_QUEST_PANEL);
    // The connection goes down only after the panel is open, so it is the skip alone that meets
    // the dead network.
    services().network->setCondition(Network::Condition::Down); // The skip is queued, and its answer never comes.
    tap("purchaseButton");
    step(10);
    EXPECT_FALSE(button("purchaseButton")->isEnabled());
    EXPECT_FALSE(button("playButton")->isEnabled());
    // Neither the step nor the coins move before the answer: the skip is not paid for in advance.
    EXPECT_EQ(quest().currentQuest(), 2);
    EXPECT_EQ(Context::userModel().coins(), 1000);

    ASSERT_TRUE(button("closeButton")->isEnabled());
    tap("closeButton");
    step(SLIDE_FRAMES);
    EXPECT_THAT(openPanels(), IsEmpty());

    // Opened again, it still waits for the answer, and can be closed.
    open(OpenPanelEvent::DAILY_QUEST_PANEL);
    EXPECT_FALSE(button("purchaseButton")->isEnabled());
    EXPECT_FALSE(button("playButton")->isEnabled());
    EXPECT_TRUE(button("closeButton")->isEnabled());
}

TEST_F(DailyQuestPanelsTest, TheSkipButtonsWordsStayAsLargeAsThePlayButtonsInEveryLanguage) {
    load(2, 0, true);
    open(OpenPanelEvent::DAILY_QUEST_PANEL);
    const Ref<TextField> label = button("purchaseButton")->labelField();
    ASSERT_TRUE(label);
    for (const char* key : {"button_skipLevel", "button_skipWaiting"}) {
        // One label is reused for each text, so every translation is fitted into the same button.
        // A text may shrink to no less than 0.8 of the nominal size: at a size of 30, that would
        // be 24.
        for (const char* locale : LocalesPanel::SUPPORTED_LOCALES) {
            label->setText(Context::langManager().getLangForced(key, locale));
            EXPECT_GE(label->fittedFontSize(), 0.8 * label->fontSize) << locale << ": " << label->text();
        }
    }
}

TEST_F(DailyQuestPanelsTest, AStepWithoutARewardEntryPaysNothing) {
    load(2, 0, true);
    quest().registerQuestAttempt();
    quest().saveQuestProgress();
    // The first win moves the quest from 2 to 3, and this attempt takes up step 3, which CONFIG
    // leaves out. The reward then carries the id 3 with an empty list.
    quest().registerQuestAttempt();
    EXPECT_EQ(quest().currentReward().id, 3);
    EXPECT_THAT(quest().currentReward().reward, IsEmpty()); // Not the reward of the step before.
    quest().saveQuestProgress();

    open(OpenPanelEvent::DAILY_QUEST_END_PANEL, GameEndData{.ending = std::string(GameModel::END_SUCCESS)});
    step(80);
    EXPECT_EQ(childrenOf("rewards"), 0);
    tap("okButton");
    step(SLIDE_FRAMES);
    // Step 2 would pay 50, but no end panel was opened for it, so nothing claimed those coins.
    // Step 3 adds nothing, and the 1000 stays.
    EXPECT_EQ(Context::userModel().coins(), 1000);
    EXPECT_THAT(openPanels(), ElementsAre("dailyQuestPanel"));
}

TEST_F(DailyQuestPanelsTest, AWonStepGivesItsBoostersAtOnceAndItsCoinsAtTheClaim) {
    load(1, 0, true);
    quest().registerQuestAttempt();
    quest().saveQuestProgress();
    // Read after the win is saved and before the panel opens, so the rocket counted below is the
    // one given on opening.
    const int rockets = helper(HelpersModel::ROCKET).amount;
    open(OpenPanelEvent::DAILY_QUEST_END_PANEL, GameEndData{.ending = std::string(GameModel::END_SUCCESS)});
    EXPECT_EQ(helper(HelpersModel::ROCKET).amount, rockets + 1);
    EXPECT_FALSE(button("okButton")->isEnabled()); // Until the rewards are out of the box.
    step(80);
    EXPECT_EQ(childrenOf("rewards"), 2);
    tap("closeButton"); // Closing claims too.
    step(SLIDE_FRAMES);
    // 1000 and the 100 of step 1. The rocket count is checked again because the claim must not
    // give the booster a second time.
    EXPECT_EQ(Context::userModel().coins(), 1100);
    EXPECT_EQ(helper(HelpersModel::ROCKET).amount, rockets + 1);
}

// A name that is no reward has a place of its own among the rewards shown, and counts for the sound, but pays nothing.
// To the daily quest unlimited lives are such a name.
TEST_F(DailyQuestPanelsTest, ANameThatIsNoRewardIsShownAndHeardButPaysNothing) {
    Value config = Context::config();
    Value daily = json::parse(CONFIG);
    daily.set("rewards", json::parse(R"([{"id": 1, "reward": [{"coins": 100}, {"gems": 3}]},
                                         {"id": 2, "reward": [{"unlimitedLives": 24}]}])"));
    config.set("DAILY_QUESTS", daily);
    Context::registerConfig(config);
    struct Case {
        int step;
        std::string sound;
        int coins;
    };
    // Step 1 lists coins and gems: two entries are shown, the sound plays, and only the 100 coins
    // are paid. Step 2 lists unlimitedLives alone: one entry, no sound, no coins.
    for (const Case& each : {Case{1, "collectBooster", 100}, Case{2, "", 0}}) {
        SCOPED_TRACE(each.step);
        load(each.step, 0, true);
        quest().registerQuestAttempt();
        // The number of entries follows from the step: 3 - 1 = 2 and 3 - 2 = 1. Unknown names are
        // kept by the parsing, not dropped.
        ASSERT_EQ(quest().currentReward().reward.size(), 3u - each.step);
        quest().saveQuestProgress();
        // Read anew in each round, because the first one leaves the purse 100 richer.
        const int coins = Context::userModel().coins();
        open(OpenPanelEvent::DAILY_QUEST_END_PANEL, GameEndData{.ending = std::string(GameModel::END_SUCCESS)});
        EXPECT_EQ(Context::popUpManager().getPanel<DailyQuestEndPanel>()->rewardSound(), each.sound);
        step(80);
        EXPECT_EQ(childrenOf("rewards"), 3 - each.step);
        tap("okButton");
        // Claiming brings up the quest panel, which has to go before the next round opens its end
        // panel.
        Context::popUpManager().closeAllPanels();
        step(SLIDE_FRAMES);
        EXPECT_EQ(Context::userModel().coins(), coins + each.coins);
    }
}

// However many there are, the rewards land grown to 1.3 and centred on their point.
TEST_F(DailyQuestPanelsTest, TheRewardsLandCentredOnTheirPoint) {
    for (const int stepNo : {1, 2}) { // Two rewards, then coins alone.
        SCOPED_TRACE(stepNo);
        load(stepNo, 0, true);
        quest().registerQuestAttempt();
        quest().saveQuestProgress();
        open(OpenPanelEvent::DAILY_QUEST_END_PANEL, GameEndData{.ending = std::string(GameModel::END_SUCCESS)});
        // Longer than the 80 frames that bring the rewards out, so that they have also finished
        // growing and moving.
        step(200);
        const auto panel = Context::popUpManager().getPanel<DailyQuestEndPanel>();
        const auto rewards = find("rewards");
        EXPECT_EQ(rewards->scaleX, 1.3);
        // Measured in the panel's own coordinates, the ones the layout point is compared in. The
        // centre is taken from the bounds, so it holds for two rewards as for one.
        const Point centre = rewards->boundsIn(panel).center();
        const Point point = LayoutManager::askPoint("DailyQuestEndPanel.rewards");
        EXPECT_NEAR(centre.x, point.x, 1);
        EXPECT_NEAR(centre.y, point.y, 1);
        EXPECT_FALSE(find("rewardsPlate"));
        tap("okButton");
        Context::popUpManager().closeAllPanels();
        step(SLIDE_FRAMES);
    }
}

TEST_F(DailyQuestPanelsTest, TheMissedDaysAreToldOnce) {
    // Written out instead of calling load(), which would send a questDelta of 0. One missed day
    // also selects the singular text, the key ending in _one.
    quest().loadData(Value::object({{"isActive", true},
                                    {"seed", 12340001},
                                    {"currentQuest", 4},
                                    {"questDelta", 1},
                                    {"missedQuests", 1},
                                    {"cooldownTimer", 3600}}));
    open(OpenPanelEvent::DAILY_QUEST_PANEL);
    EXPECT_THAT(openPanels(), UnorderedElementsAre("dailyQuestPanel", "dailyQuestMissedPanel"));
    EXPECT_EQ(text("txtInfo"), lang("panel_dailyQuest_missedInfo_one"));
    step(SLIDE_FRAMES);
    tap("okButton");
    step(SLIDE_FRAMES);
    EXPECT_THAT(openPanels(), ElementsAre("dailyQuestPanel"));
    tap("closeButton");
    step(SLIDE_FRAMES);
    // No new data is loaded in between, so the same missed day must not bring its panel up again.
    open(OpenPanelEvent::DAILY_QUEST_PANEL);
    EXPECT_THAT(openPanels(), ElementsAre("dailyQuestPanel"));
}

TEST_F(DailyQuestPanelsTest, ATooltipWidensWithItsRewardsAndCanPointRight) {
    const RewardEntry coins{QuestRewards::COINS, QuestRewards::COINS, 0};
    const auto one = make<DailyQuestTooltip>(std::vector{coins});
    const auto three = make<DailyQuestTooltip>(std::vector{coins, coins, coins});
    // Two rewards more make 140, so each further one widens the tooltip by 70.
    EXPECT_DOUBLE_EQ(three->width() - one->width(), 140);
    const auto tip = one->childByName("tip");
    const double before = tip->x;
    // Flips the tip by a negative scaleX and moves it to the right, so its old x has to be kept
    // beforehand.
    one->revert();
    EXPECT_EQ(tip->scaleX, -1);
    EXPECT_GT(tip->x, before);

    // A fraction is cut off, not rounded: 2.7 rockets read x2. An amount of 0 still makes an
    // entry, and coins are written without the x.
    const RewardList rewards = QuestRewards::parseRewards(json::parse(R"([{"rocket": 2.7}, {"coins": 0}])"));
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(TreasureHuntRewardItem::amountOf(rewards[0]), "x2");
    EXPECT_EQ(TreasureHuntRewardItem::amountOf(rewards[1]), "0");

    const auto amountShown = [](const Ref<Sprite>& item) {
        return as<TextField>(item->childByName("txtAmount"))->text();
    };
    // The items write the amount by kind: a helper as a count, unlimited lives as hours.
    EXPECT_EQ(amountShown(make<TreasureHuntRewardItem>(QuestRewards::HELPER, "rocket", 2.7)), "x2");
    EXPECT_EQ(amountShown(make<DailyQuestItem>(QuestRewards::UNLIMITED_LIVES, QuestRewards::UNLIMITED_LIVES, 3)), "3h");
}

TEST_F(DailyQuestPanelsTest, AStepNearTheRightEdgeShowsItsRewardsToItsLeft) {
    // With the full path step 5 stands in the fifth place; under CONFIG the same id would stand in
    // the third.
    useTwentyFiveSteps();
    load(1, 0, true);
    open(OpenPanelEvent::DAILY_QUEST_PANEL);
    touch("dailyQuestStep5", TouchPhase::Began);
    const auto tooltip = find("rewardTooltip");
    ASSERT_TRUE(tooltip);
    EXPECT_LE(tooltip->boundsIn(nullptr).right(), AlignUtil::STAGE_WIDTH);
    // The tooltip must fit within the stage and also start left of the step it belongs to. It
    // lasts only as long as the touch.
    EXPECT_LT(tooltip->boundsIn(nullptr).x, find("dailyQuestStep5")->boundsIn(nullptr).x);
    touch("dailyQuestStep5", TouchPhase::Ended);
    EXPECT_FALSE(find("rewardTooltip"));
}

} // namespace
} // namespace lumbrook
