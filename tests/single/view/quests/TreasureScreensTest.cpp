#include "core/managers/ScreensManager.h"
#include "core/utils/AlignUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/data/Json.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/CallsMap.h"
#include "single/events/TreasureClimbEvent.h"
#include "single/model/LivesModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/model/quests/TreasureHuntModel.h"
#include "single/model/social/FriendsModel.h"
#include "single/model/vos/LevelStartData.h"
#include "single/view/components/quests/TreasureHuntLevel.h"
#include "single/view/components/social/MapFriend.h"
#include "standin/sandbox/SandboxHost.h"
#include "support/LevelScreenTest.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The hunt's and the climb's screens, each shown over a run of the test's making.
class TreasureScreensTest : public LevelScreenTest {
protected:
    void SetUp() override {
        define({"1 1 2 2"});
        SetupMap::FIRST_SESSION = false;
        AutoPopController::oneTimeFlags.insert({"treasureHunt", "treasureClimb", "treasureChests"});
    }

    static Value run(int step) {
        return json::parse(fmt::format(R"({{"seed": 10420030, "currentQuest": {}, "cooldownTimer": 900,
            "nextCooldownTimer": 5, "activeFlag": true, "questHistory": []}})",
                                       step));
    }

    static void show(const char* screenName) {
        AutoPopController::events.clear();
        Context::popUpManager().closeAllPanels();
        changeScreen(screenName);
        ASSERT_TRUE(reachScreen(screenName));
        step(SLIDE_FRAMES);
    }

    static Ref<TreasureHuntLevel> node(int step) { return as<TreasureHuntLevel>(find(fmt::format("step{}", step))); }

    /// Each step's state: n(ew), a(ctive) or p(assed).
    static std::string states(int steps) {
        std::string shown;
        for (int step = 1; step <= steps; ++step)
            shown += node(step)->isActive() ? 'a' : node(step)->isNew() ? 'n' : 'p';
        return shown;
    }
};

TEST_F(TreasureScreensTest, OnlyTheStepToPlayOpensItsLevelAndOnlyOnce) {
    TreasureHuntModel& hunt = Context::treasureHuntModel();
    hunt.loadData(run(4));
    show(GameApp::TREASURE_HUNT_SCREEN);
    EXPECT_EQ(states(10), "pppannnnnn");

    const auto& starts = record(OpenPanelEvent::LEVEL_START_PANEL);
    tap("treasureStep3");
    tap("treasureStep5");
    EXPECT_THAT(starts, IsEmpty());
    tap("treasureStep4");
    step(SLIDE_FRAMES);
    tap("treasureStep4");
    step(SLIDE_FRAMES);
    ASSERT_EQ(starts.size(), 1u);
    const auto start = starts[0].get<LevelStartData>();
    EXPECT_EQ(start.levelNo, hunt.getQuestLevel(4));
    EXPECT_TRUE(start.isQuest);
    EXPECT_EQ(start.questType, GameModel::QUEST_TREASURE_HUNT);
    EXPECT_THAT(openPanels(), ElementsAre("levelStarPanel"));

    Context::popUpManager().closeAllPanels();
    step(SLIDE_FRAMES);
    const auto& refusals = record(OpenAlertEvent::NO_LIVES_ALERT);
    while (Context::livesModel().fullLives() > 0)
        Context::livesModel().removeLife(levelNo);
    tap("treasureStep4");
    EXPECT_EQ(refusals.size(), 1u);
}

TEST_F(TreasureScreensTest, AFinishedHuntOpensItsChestAndLaysOutItsRewardsOverTheScreen) {
    TreasureHuntModel& hunt = Context::treasureHuntModel();
    hunt.loadData(run(11));
    show(GameApp::TREASURE_HUNT_SCREEN);
    EXPECT_EQ(states(10), "pppppppppp");
    const auto chest = as<AnimationClip>(find("treasureChest"));
    ASSERT_TRUE(chest);
    ASSERT_TRUE(stepUntil([&chest] { return chest->currentSequence() != "idle"; }));
    EXPECT_EQ(chest->currentSequence(), "chest opening");
    ASSERT_TRUE(stepUntil([] { return find("claimButton") != nullptr; }));
    const auto rewards = as<Sprite>(find("rewardsContainer"));
    const auto button = find("claimButton");
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->children().size(), hunt.currentReward().reward.size());
    step(60);
    const Point center = AlignUtil::screenCenter();
    EXPECT_DOUBLE_EQ(button->y, center.y + 100);
    EXPECT_DOUBLE_EQ(button->scaleX, 0.7);
    EXPECT_NEAR(button->x + button->width() / 2, center.x, 0.5);
    EXPECT_DOUBLE_EQ(rewards->scaleX, 1.2);
    EXPECT_DOUBLE_EQ(rewards->x, center.x);
    // Below the light of the win, or else the middle of the stage: lifted by 20 and dropped by 200.
    const auto light = find("treasureWon");
    EXPECT_DOUBLE_EQ(rewards->y, (light ? light->y + 200 : center.y) + 180);
    if (light) {
        EXPECT_DOUBLE_EQ(light->x, center.x - light->width());
    }

    const int coins = Context::userModel().coins();
    tap("claimButton");
    EXPECT_EQ(Context::userModel().coins(), coins + hunt.currentReward().reward[0].amount);
    ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
    EXPECT_FALSE(find("rewardsContainer"));
}

// A friend's avatar stands on top of the node of the friend's step: 69 from the node's left edge on the step to play
// and a won one, in the middle of a step to come.
TEST_F(TreasureScreensTest, AFriendsAvatarStandsOnItsNodeFromTheNodesLeftEdge) {
    launch->sandbox().preset("login", "allow");
    Context::callsMap().loginUser();
    step(10);
    ASSERT_TRUE(Context::isFBConnected());
    ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN)); // Where the login brings the player back.
    Context::friendsModel().loadGameFriends(json::parse(R"([
        {"userId": "2", "username": "Bea", "levelNums": [1], "highScores": [500], "currentTreasureQuest": 2},
        {"userId": "3", "username": "Cy", "levelNums": [1], "highScores": [500], "currentTreasureQuest": 3},
        {"userId": "4", "username": "Di", "levelNums": [1], "highScores": [500], "currentTreasureQuest": 6}])"));
    Context::treasureHuntModel().loadData(run(3));
    show(GameApp::TREASURE_HUNT_SCREEN);
    EXPECT_EQ(states(6), "ppannn");
    for (const int each : {2, 3, 6}) {
        SCOPED_TRACE(each);
        const auto stone = find(fmt::format("treasureStep{}", each));
        ASSERT_TRUE(stone);
        const Ref<Sprite> parent = node(each);
        const auto avatar = std::ranges::find_if(
            parent->children(), [](const Ref<DisplayObject>& child) { return as<MapFriend>(child) != nullptr; });
        ASSERT_NE(avatar, parent->children().end());
        const Rectangle edge = stone->bounds();
        const auto& friendOn = *avatar;
        EXPECT_DOUBLE_EQ(friendOn->scaleX, 2);
        EXPECT_NEAR(friendOn->y, edge.top() - friendOn->height(), 0.01);
        const double x = node(each)->isNew() ? edge.center().x - friendOn->width() / 2 : edge.left() + 69;
        EXPECT_NEAR(friendOn->x, x, 0.01);
    }
}

// The close button keeps the distance from the right edge that it has in the landscape design size.
TEST_F(TreasureScreensTest, TheCloseButtonKeepsItsDistanceFromTheRightEdgeOfTheDesignSize) {
    Context::treasureHuntModel().loadData(run(2));
    Context::treasureClimbModel().loadData(run(2));
    LayoutManager::LAYOUT_DATA.set("LayoutSize", Value::list({1000, 600}));
    for (const auto& [screen, key] : {std::pair(GameApp::TREASURE_HUNT_SCREEN, "TreasureHuntScreen"),
                                      {GameApp::TREASURE_CLIMB_SCREEN, "TreasureClimbScreen"}}) {
        LayoutManager::LAYOUT_DATA.edit(key).edit("closeButton").set("x", 900);
        show(screen);
        EXPECT_EQ(find("closeButton")->x, AlignUtil::STAGE_WIDTH - 100) << screen;
    }
}

// A treasure screen asks for its own pictures and keeps them loaded, nothing more; the climb's are those of map 4.
TEST_F(TreasureScreensTest, AScreenNeedsTheAssetsOfItsOwnMapAndUnloadsThem) {
    Context::treasureHuntModel().loadData(run(2));
    for (const auto& [screenName, mapId] :
         {std::pair(GameApp::TREASURE_HUNT_SCREEN, Context::treasureHuntModel().mapId()),
          {GameApp::TREASURE_CLIMB_SCREEN, 4}}) {
        const Ref<Screen> screen = Context::screensManager().getScreen(screenName);
        ASSERT_TRUE(screen) << screenName;
        EXPECT_EQ(screen->getRequiredAssets({}), AssetsMap::getTreasureHuntAssets(mapId)) << screenName;
        EXPECT_EQ(screen->getAssetsToUnload(), AssetsMap::getTreasureHuntAssets(mapId)) << screenName;
    }
}

// A drag moves the picture by whole units; the moment it reaches an edge, whether exactly or past it, the rest of that
// touch moves nothing.
TEST_F(TreasureScreensTest, ADragThatReachesAnEdgeOfThePictureEndsThere) {
    Context::treasureHuntModel().loadData(run(2));
    show(GameApp::TREASURE_HUNT_SCREEN);
    const auto picture = find("treasureMap");
    ASSERT_TRUE(picture);
    const double lowest = picture->y; // The hunt's picture stands on the stage's bottom edge.
    ASSERT_LT(lowest, -60) << "a picture that the stage can scroll";
    step(60); // Until the loading indicator has left the screen.
    const auto drag = [](std::initializer_list<double> ys) {
        TouchPhase phase = TouchPhase::Began;
        for (const double y : ys) {
            Context::stage().touch(phase, {360, y});
            phase = TouchPhase::Moved;
        }
        Context::stage().touch(TouchPhase::Ended, {360, *(ys.end() - 1)});
    };
    struct Case {
        std::initializer_list<double> ys;
        double shift; // From where the drag began.
    };
    const Case cases[] = {
        {{600, 640.7, 640}, 40}, // The fraction of a move is dropped; a move of less than a unit is none.
        {{600, 560, 600}, -40},  // Down to the bottom edge exactly: the drag ends there.
        {{600, 500, 700}, -40},  // Past the bottom edge: held at it, and the drag ends.
    };
    for (const Case& each : cases) {
        const double start = picture->y;
        drag(each.ys);
        EXPECT_DOUBLE_EQ(picture->y, std::max(lowest, start + each.shift)) << *(each.ys.begin() + 1);
    }
}

TEST_F(TreasureScreensTest, ALostClimbFadesBackFromItsHighestStepToTheFirst) {
    TreasureClimbModel& climb = Context::treasureClimbModel();
    climb.loadData(run(3));
    show(GameApp::TREASURE_CLIMB_SCREEN);
    EXPECT_EQ(states(5), "ppann");

    Context::dispatcher().dispatch(TreasureClimbEvent::ON_FAIL);
    EXPECT_EQ(climb.currentQuest(), 1);
    // Step 3 fades from frame 20, step 2 from 40 and step 1 from 60, which is the one to play again at frame 90.
    step(50);
    EXPECT_EQ(states(5), "ppnnn");
    step(45);
    EXPECT_EQ(states(5), "annnn");
    EXPECT_TRUE(node(1)->touchable);
}

} // namespace
} // namespace lumbrook
