/*
 * Plays real levels through the game screen and checks what the player sees: boosters, stars,
 * goals, tooltips, fire mode and balance bars. A test sets the level, goals or stage size first,
 * starts the level with play or changeScreen, then sends events, taps or shots and steps time
 * forward until the animations are over. Model values and displayed texts are compared separately,
 * because a display often follows the model later. Several settings, such as the stage size and
 * the backdrop bands, are static and are read when a level starts, so they have to be set before
 * that.
 */
#include "core/events/ScreenEvent.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/ScreensManager.h"
#include "core/managers/SoundsManager.h"
#include "core/ui/Button.h"
#include "core/ui/LinearProgress.h"
#include "core/ui/ViewBuilder.h"
#include "platform/clips/AnimationClip.h"
#include "platform/data/Json.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/controller/SoundsMap.h"
#include "single/events/HelperEvent.h"
#include "single/events/ScoreEvent.h"
#include "single/events/TutorialEvent.h"
#include "single/events/UserEvent.h"
#include "single/model/LivesModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/vos/ConfirmBuyData.h"
#include "single/view/bars/level/HelpersBar.h"
#include "single/view/bars/level/StarsBar.h"
#include "single/view/bars/level/TasksBar.h"
#include "single/view/bars/player/CashBar.h"
#include "single/view/bars/player/CoinsBar.h"
#include "single/view/bars/player/LivesBar.h"
#include "single/view/components/Background.h"
#include "single/view/components/boosters/GiftsToolTip.h"
#include "single/view/components/boosters/HelperToolTip.h"
#include "single/view/components/boosters/NeedBoostOffer.h"
#include "single/view/game/Game.h"
#include "single/view/game/Pot.h"
#include "single/view/game/board/FireMode.h"
#include "single/view/panels/tutorial/TutorialPanel.h"
#include "support/LevelScreenTest.h"

namespace lumbrook {

namespace {

// Eleven bubbles over ten, the widths of a long and a short row. Row 2 is thus the first free one,
// where the tests aim their shots.
const std::vector<std::string> ROWS{"1 1 2 2 3 3 3 2 2 1 1", "1 1 2 3 3 3 3 2 1 1"};

using GameScreenTest = LevelScreenTest;

TEST(BackgroundTest, BackdropsTakeTurnsByBandsOfLevels) {
    // Each number is the last level of its band, so 10 still shows the first picture and 11 the
    // second. There are twelve bands for ten pictures: 121 is in the eleventh band and wraps round
    // to back1, 140 ends the twelfth with back2. Past the final band, 141 gets back1 again.
    Background::BACKGROUNDS = {10, 25, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140};
    const std::map<int, std::string> expected{{1, "back1"},    {10, "back1"},  {11, "back2"},  {50, "back3"},
                                              {120, "back10"}, {121, "back1"}, {140, "back2"}, {141, "back1"}};
    for (const auto& [level, name] : expected)
        EXPECT_EQ(Background::getBackgroundForLevel(level), name) << level;
}

TEST(NeedBoostOfferTest, EveryConditionOfTheRuleCanHoldItBack) {
    using enum NeedBoostOffer::Assistance;
    // The level has to be above showAfterLevel, so 20 itself is refused and 21 passes. The filter
    // has one switch per kind of assistance; its 0 is the one that holds back a rigged attempt.
    const Value rule =
        json::parse(R"({"showPanel": true, "showAfterLevel": 20, "filter": [1, 0, 1], "forBuyers": false})");
    const std::pair<NeedBoostOffer, bool> cases[] = {
        {{.level = 21}, true},
        {{.level = 20}, false},
        {{.level = 21, .hasTutorial = true}, false},
        {{.level = 21, .isBuyer = true}, false},
        {{.level = 21, .assistance = Rigged}, false},
        {{.level = 21, .assistance = Easy}, true},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.first.isAllowedBy(rule), each.second) << "case " << &each - cases;
    EXPECT_FALSE(NeedBoostOffer{.level = 21}.isAllowedBy({}));
    // Only true and 1 switch the panel on here; other numbers, texts and lists count as off. The
    // filter and the buyers' setting are left out of this rule, and their absence holds nothing
    // back.
    const std::pair<const char*, bool> switches[] = {{"true", true}, {"1", true},        {"false", false},
                                                     {"2", false},   {"\"yes\"", false}, {"[]", false}};
    for (const auto& [showPanel, shown] : switches) {
        const Value switched = json::parse(fmt::format(R"({{"showPanel": {}, "showAfterLevel": 20}})", showPanel));
        EXPECT_EQ(NeedBoostOffer{.level = 21}.isAllowedBy(switched), shown) << showPanel;
    }
}

TEST_F(GameScreenTest, BoostersFlyInOneByOneBeforeTheBoardStarts) {
    define(ROWS);
    // Three of the names have a visible effect below: guide turns on the longer aim, movesBonus
    // adds 5 shots and bombs makes the first bubble a fireball. An unknown name must not stop the
    // ones after it.
    changeScreen(GameApp::GAME_SCREEN, GameStartData{levelNo, {"guide", "unknown", "movesBonus", "bombs"}});
    ASSERT_TRUE(stepUntil([] { return game().started(); }));
    const int shots = game().bubblesLeft();
    step(1);
    EXPECT_TRUE(board().dropSystem().pots().empty()) << "the pots wait for the board to start";
    EXPECT_FALSE(board().physicSpace());

    // Stops at step 260 after the start, counting the single step above. The aim is already
    // extended, while the bonus moves have yet to land.
    step(30 + 230 - 1);
    EXPECT_TRUE(GameScreen::ENABLE_EXTENDED_AIM);
    EXPECT_EQ(game().bubblesLeft(), shots);
    step(120);
    EXPECT_EQ(game().bubblesLeft(), shots + 5);
    EXPECT_FALSE(cannon().firstBubble()->is(Bubble::FIREBALL_TYPE));
    step(30);
    EXPECT_TRUE(cannon().firstBubble()->is(Bubble::FIREBALL_TYPE));
    EXPECT_FALSE(game().playing);
    EXPECT_TRUE(board().dropSystem().pots().empty());
    step(35);
    EXPECT_TRUE(game().playing);
    ASSERT_TRUE(board().playing());
    EXPECT_TRUE(board().physicSpace());
    EXPECT_EQ(board().dropSystem().pots().size(), std::size_t{Pot::COUNT});

    // A second start without boosters shows that neither the extended aim nor the fireball flag is
    // carried over from the first.
    play(ROWS);
    EXPECT_FALSE(GameScreen::ENABLE_EXTENDED_AIM);
    EXPECT_FALSE(screen().fireballBoosterUsed);
}

TEST_F(GameScreenTest, ALevelThatDoesNotExistLeadsBackToTheMap) {
    define(ROWS);
    changeScreen(GameApp::GAME_SCREEN, GameStartData{9999});
    // The screen does open for the missing level before it gives way to the map, so both changes
    // are awaited in this order.
    ASSERT_TRUE(reachScreen(GameApp::GAME_SCREEN));
    EXPECT_TRUE(reachScreen(GameApp::MAP_SCREEN));
}

TEST_F(GameScreenTest, ALevelStartedOverARunningOneGivesThatOneUpAndBeginsWithABoard) {
    define(ROWS);
    changeScreen(GameApp::GAME_SCREEN, GameStartData{levelNo});
    // The conditions are evaluated from left to right: the board is asked for only after its
    // instance exists, which is not yet so when the game has just started.
    ASSERT_TRUE(stepUntil([] { return game().started() && BoardUtils::instance() && board().playing(); }));
    // A start panel over the level, as a quest's late answer can bring up, starts it again.
    changeScreen(GameApp::GAME_SCREEN, GameStartData{levelNo, {"bombs"}});
    step(600);
    ASSERT_TRUE(game().started() && BoardUtils::instance());
    EXPECT_TRUE(board().playing());
}

TEST_F(GameScreenTest, OnATallOrAShortScreenTheLauncherAndThePotsStandOnTheBottomBar) {
    define(ROWS);
    // From the bottom bar up to the pots' floor and to the launcher, and the board's top.
    const auto measure = [this](int stageHeight) {
        // The height must be set before the screen is opened, and the lambda returns to the map at
        // its end so that the next call lays the level out afresh.
        AlignUtil::STAGE_HEIGHT = stageHeight;
        changeScreen(GameApp::GAME_SCREEN, GameStartData{levelNo});
        EXPECT_TRUE(stepUntil([] { return game().started() && BoardUtils::instance() && board().playing(); }));
        const double bar = screen().getBoardBottom();
        // The first two are distances up from the bar, so they can agree on stages of different
        // height. The third is an absolute position: the top of the board must not move at all.
        const std::array<double, 3> places{bar - board().boardSpace.bottom(), bar - cannon().y,
                                           board().boardSpace.top()};
        changeScreen(GameApp::MAP_SCREEN);
        EXPECT_TRUE(reachScreen(GameApp::MAP_SCREEN));
        return places;
    };
    const auto usual = measure(1329);
    EXPECT_EQ(measure(1620), usual);
    // A tablet's stage is shorter than the usual phone's: the pots would sink under the bar.
    EXPECT_EQ(measure(1280), usual);
}

TEST_F(GameScreenTest, TheWallsStandWhereTheShotsTurnOnANarrowAndAWideStage) {
    define(ROWS);
    // A phone's stage is about as wide as the board; a tablet's leaves room beside it.
    for (const int stageWidth : {747, 960}) {
        AlignUtil::STAGE_WIDTH = stageWidth;
        AlignUtil::STAGE_HEIGHT = 1280;
        changeScreen(GameApp::GAME_SCREEN, GameStartData{levelNo});
        ASSERT_TRUE(stepUntil([] { return game().started() && BoardUtils::instance() && board().playing(); }));
        const Rectangle field = board().boardSpace;
        const Rectangle& walls = Background::BOUNDS.value();
        // The left wall stands 7 units outside the field and the right one exactly on its edge, on
        // both stage widths.
        EXPECT_EQ(walls.x, field.left() - 7) << stageWidth;
        EXPECT_EQ(walls.right(), field.right()) << stageWidth;
        changeScreen(GameApp::MAP_SCREEN);
        ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
    }
}

TEST_F(GameScreenTest, ALevelHoldsOnlyItsOwnBackdropAndTakesItAlongWhenItLeaves) {
    const auto backdrops = [] {
        std::vector<std::string> held = Context::assetsManager().heldAssets();
        // Leaves just the backdrop pictures in the list, since the assets held for the rest of the
        // level would make the comparisons below fail.
        std::erase_if(held, [](const std::string& name) { return !name.starts_with("picture:back"); });
        return held;
    };
    const int firstLevel = 1;
    define(ROWS); // Loads the bands of backdrops.
    // The level after the first band's end is the first one of the second band, so the two levels
    // are sure to need different pictures.
    levelNo = Background::BACKGROUNDS.at(0) + 1;
    define(ROWS);
    const std::string first = "picture:" + Background::getBackgroundForLevel(firstLevel);
    const std::string second = "picture:" + Background::getBackgroundForLevel(levelNo);
    ASSERT_NE(first, second);

    changeScreen(GameApp::GAME_SCREEN, GameStartData{firstLevel});
    ASSERT_TRUE(stepUntil([] { return game().started() && BoardUtils::instance() && board().playing(); }));
    EXPECT_EQ(backdrops(), std::vector{first});
    // Started over the first, the second level stays on the same screen, which never hides in between.
    changeScreen(GameApp::GAME_SCREEN, GameStartData{levelNo});
    ASSERT_TRUE(stepUntil([&] { return game().started() && Context::userModel().currentLevel() == levelNo; }));
    step(60);
    EXPECT_EQ(backdrops(), std::vector{second});

    // The second level is still running, so it is ended before the map is opened; the steps after
    // the change leave time for its picture to be let go.
    game().endGame(GameModel::END_EXIT);
    changeScreen(GameApp::MAP_SCREEN);
    ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
    step(60);
    EXPECT_EQ(backdrops(), std::vector<std::string>());
}

TEST_F(GameScreenTest, AShotFiredWhileMovesAreBeingAddedStaysSpent) {
    play(ROWS);
    const int shots = game().bubblesLeft();
    Context::dispatcher().dispatch(HelperEvent::ACTIVATE_HELPER, {.helper = "extraMoves"});
    // The five extra moves are counted in one after another. After 15 steps 2 have arrived, so the
    // shot below falls in the middle of the count.
    step(15);
    EXPECT_EQ(game().bubblesLeft(), shots + 2);
    fire(90);
    step(20);
    // The shot has to be taken off the running count: 5 added and 1 fired leave 4 more than at the
    // start. An addition that simply wrote its precomputed total at the end would give the shot
    // back.
    EXPECT_EQ(game().bubblesLeft(), shots + 5 - 1);
    EXPECT_EQ(text("txtMovesLeft"), std::to_string(shots + 4));
}

TEST_F(GameScreenTest, StarsStandAtTheQuartersOfTheMeter) {
    play(ROWS); // The stars are at 1000, 1500 and 2000.
    const auto* bar = static_cast<const StarsBar*>(find("star1")->parent());
    const auto star = [](const char* name) { return static_cast<const LinearProgress*>(find(name).get()); };
    // Each star fills over its own stretch of the score, which starts where the previous star's
    // stretch ends.
    const std::pair<const char*, std::pair<double, double>> spans[]{
        {"star1", {0, 1000}}, {"star2", {1000, 1500}}, {"star3", {1500, 2000}}};
    for (const auto& [name, span] : spans)
        EXPECT_EQ(std::pair(star(name)->minValue(), star(name)->maxValue()), span) << name;
    struct Step {
        int score;
        int stars;
        // Share of the whole meter. Each star's stretch takes a quarter of it, whatever its length
        // in points: 1250 lies halfway between 1000 and 1500, which gives 0.25 + 0.125 = 0.375,
        // and 1400 gives 0.25 + 0.25 * 400 / 500 = 0.45.
        double filled;
    };
    // Falling back, as after an undo, puts stars out only below the first.
    const Step steps[] = {{500, 0, 0.125}, {1000, 1, 0.25}, {1250, 1, 0.375}, {1750, 2, 0.625},
                          {1400, 2, 0.45}, {2000, 3, 0.75}, {1234567, 3, 1},  {900, 0, 0.2}};
    for (const Step& each : steps) {
        game().score = each.score;
        Context::dispatcher().dispatch(ScoreEvent::SCORE_UPDATE);
        EXPECT_EQ(bar->currentStars(), each.stars) << each.score;
        for (int index = 0; index < 3; ++index) {
            const LinearProgress& lit = *star(spans[index].first);
            // A star is either full or empty, never partly lit, even while the meter is on its way
            // through the star's stretch.
            EXPECT_EQ(lit.value(), index < each.stars ? lit.maxValue() : lit.minValue()) << each.score;
        }
        EXPECT_NEAR(bar->meter().value() / bar->meter().maxValue(), each.filled, 1e-9) << each.score;
    }
    EXPECT_EQ(text("txtScore", screen()), "900");
}

// A level whose two stars share a threshold, or whose later star asks for less, gives that star no stretch of its own.
TEST_F(GameScreenTest, AStarThatTheScoreHasEarnedShowsLitAlsoWithoutAStretchOfItsOwn) {
    const struct {
        std::vector<int> stars;
        int score;
        int lit;
    } cases[] = {
        {{100, 100, 200}, 999, 0},  {{100, 100, 200}, 1000, 2}, {{100, 200, 200}, 2000, 3},
        {{150, 100, 200}, 1000, 2}, {{0, 150, 200}, 0, 1},
    };
    for (const auto& [percents, score, lit] : cases) {
        SCOPED_TRACE(testing::PrintToString(percents) + " at " + std::to_string(score));
        stars = toValue(percents);
        play(ROWS);
        game().score = score;
        Context::dispatcher().dispatch(ScoreEvent::SCORE_UPDATE);
        for (int index = 0; index < 3; ++index) {
            const auto& star = static_cast<const LinearProgress&>(*find("star" + std::to_string(index + 1)));
            // The drawn width is checked instead of the value: where the stretch has no length,
            // minimum and maximum are equal and the value cannot tell a lit star from a dark one.
            EXPECT_EQ(star.meter()->scaleX, index < lit ? 1 : 0) << "star " << index + 1;
        }
    }
}

TEST_F(GameScreenTest, GoalItemsCountOnceTheyHaveArrived) {
    // The right side is built before the assignment, so the default goal is copied while it is
    // still there and becomes the second one.
    goals = {{.taskType = "colorTask", .target = 1, .amount = 4}, goals.front()};
    play({"1 1 2 2 3 3 3 2 2 2 2"});
    const TasksBar& bar = *screen().taskBar();
    EXPECT_EQ(text("txtAmount", bar), "0/4");

    // The shot lands under the two 1s at the left end and pops with them, which makes 3 achieved.
    // The model has the number at once, while the bar waits for the items in flight.
    fireAt(1, 0, 1);
    ASSERT_TRUE(stepUntil([] { return game().tasks[0].achieved == 3; }));
    EXPECT_EQ(text("txtAmount", bar), "0/4");
    EXPECT_TRUE(utils().pendingAnimationsInProgress());
    settle();
    step(10);
    EXPECT_EQ(text("txtAmount", bar), "3/4");

    // Undo has to take back the arrived items in the display as well as in the model.
    ASSERT_TRUE(utils().history().undo());
    step(60);
    EXPECT_EQ(text("txtAmount", bar), "0/4");
}

TEST_F(GameScreenTest, TheGoalsBarFliesOnlyItsOwnGoalAndBuildsAgainWithTheStage) {
    goals = {{.taskType = "specialTask", .target = "rocket", .amount = 4},
             {.taskType = "specialTask", .target = "fairy", .amount = 4}};
    play(ROWS);
    TasksBar& bar = *screen().taskBar();
    ASSERT_TRUE(bar.tasksMap.contains("specialTask_rocket"));
    settle();
    // The fairy comes first for a reason: a rocket already in flight would leave an animation
    // pending and hide whether the fairy had started one.
    for (const auto& [target, flies] : {std::pair{"fairy", false}, {"rocket", true}}) {
        Context::dispatcher().dispatch(ScoreEvent::TASKS_UPDATE,
                                       {.taskUpdate = {.type = "specialTask", .target = target, .pos = {300, 600}}});
        EXPECT_EQ(utils().pendingAnimationsInProgress(), flies) << target;
    }

    settle();
    // No event goes with this change, so the bar can learn of it only by reading the model when
    // the resize makes it build again.
    game().tasks[0].achieved = 2; // Counted without a flight.
    Context::dispatcher().dispatch(ScreenEvent::RESIZE);
    step(10);
    EXPECT_EQ(text("txtAmount", bar), "2/4");
    EXPECT_EQ(bar.currentAmount, 2);
    game().setBubblesLeft(7);
    EXPECT_EQ(text("txtMovesLeft"), "7") << "The shots' count, styled afresh, still counts";
}

TEST_F(GameScreenTest, ANewLanguageDropsTheViewForTheNextShowToBuild) {
    play(ROWS);
    // The view is emptied at once and not rebuilt on the spot; the task bar stays null until a
    // level is shown again.
    Context::dispatcher().dispatch(UserEvent::LOCALE_CHANGE);
    EXPECT_TRUE(screen().children().empty());
    EXPECT_FALSE(screen().taskBar());
    play(ROWS);
    EXPECT_TRUE(screen().taskBar());
    EXPECT_TRUE(screen().helpersBar());
}

TEST_F(GameScreenTest, ABoosterButtonUsesTheStockOrOffersToBuy) {
    play(ROWS);
    const auto& offers = record(OpenPanelEvent::CONFIRM_BUY_PANEL);
    helper("smash").amount = 1;
    tap("smash"); // Locked for this player.
    EXPECT_EQ(helper("smash").amount, 1);

    // Stock is spent when the booster is picked, not when the shot lands: the amount drops to 0 at
    // once and the button is locked while the booster is active.
    helper("rainbow").amount = 1;
    tap("rainbow");
    EXPECT_EQ(game().activeHelper(), "rainbow");
    EXPECT_EQ(helper("rainbow").amount, 0);
    EXPECT_FALSE(find("rainbow")->touchable);
    step(30);
    shootAt(2, 5);
    ASSERT_TRUE(stepUntil([] { return game().activeHelper().empty(); }));
    step(30);

    EXPECT_TRUE(offers.empty());
    // Now that the stock is 0, the same tap asks the player to buy. The coins are set to exactly
    // the price, which is enough for the callback to succeed, and one purchase brings 2 pieces.
    tap("rainbow");
    ASSERT_EQ(offers.size(), 1U);
    setCoins(helper("rainbow").cost);
    EXPECT_TRUE(offers[0].get<ConfirmBuyData>().callback());
    EXPECT_EQ(text("txtAmount", *screen().helpersBar()->helpers().at("rainbow")), "2");
}

TEST_F(GameScreenTest, ABoostersPictureStandsAboveItsStockBadge) {
    play(ROWS);
    for (const auto& [name, button] : screen().helpersBar()->helpers()) {
        const auto& parts = button->container()->children();
        ASSERT_FALSE(parts.empty()) << name;
        // Later children are drawn over earlier ones, so the picture has to be the last. If the
        // badge were on top, the cast to an image would not yield the expected texture.
        const auto picture = as<Image>(parts.back());
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->texture(), ViewBuilder::texture("helpers/" + name)) << name;
    }
}

TEST_F(GameScreenTest, ABoostersTooltipHangsFromAboveItsButtonOnTheScreen) {
    play(ROWS);
    const HelpersBar& bar = *screen().helpersBar();
    const Button& button = *bar.helpers().begin()->second;
    currentStage().touch(TouchPhase::Began, button.localToGlobal(button.localBounds().center()));
    const Ref<Screen> current = Context::screensManager().currentScreen();
    // The tooltip is looked for among the screen's own children, as it is attached there and not
    // to the bar that holds the button.
    const auto tip = std::ranges::find_if(current->children(),
                                          [](const auto& child) { return as<HelperToolTip>(child) != nullptr; });
    ASSERT_NE(tip, current->children().end());
    const Rectangle shown = (*tip)->boundsIn(nullptr);
    const double rowY = button.parent()->y;
    const double expected =
        bar.localToGlobal({0, rowY - shown.height + 20 + LayoutManager::ask("HelperToolTip.offsetY").toNumber()}).y;
    EXPECT_NEAR(shown.y, expected, 1e-6);
    EXPECT_GE(shown.left(), 0);
    EXPECT_LE(shown.right(), currentStage().stageWidth());
    // This reference keeps the tooltip alive once the touch ends. The iterator must not be used
    // after that, because the tooltip leaves the list of children it points into.
    const Ref<HelperToolTip> toolTip = as<HelperToolTip>(*tip);
    EXPECT_EQ(toolTip->helperName(), button.data);
    currentStage().touch(TouchPhase::Ended, button.localToGlobal(button.localBounds().center()));
    EXPECT_FALSE(toolTip->parent());
    EXPECT_EQ(toolTip->helperName(), "");
}

TEST_F(GameScreenTest, ABoostersTooltipGivesWayOnlyToTheTutorialsThatHideIt) {
    const auto isTipShownDuring = [&](const std::string& tutorialId) {
        play(ROWS);
        const Button& button = *screen().helpersBar()->helpers().at("rainbow"); // Unlocked.
        const Point middle = button.localToGlobal(button.localBounds().center());
        // The two runs differ in nothing but the tutorial's id, so the id decides whether the
        // tooltip may show. The empty list of completed tutorials below lets the trigger start it
        // in both runs.
        Context::tutorialsModel().loadTutorials(Value::list({Value::object({{"id", tutorialId},
                                                                            {"type", "normalClick"},
                                                                            {"trigger", Value::list({"test"})},
                                                                            {"persistency", true},
                                                                            {"data", Value::object()}})}));
        Context::tutorialsModel().loadCompletedTutorials(Value::object());
        Context::dispatcher().dispatch(TutorialEvent::TRIGGER_TUTORIAL, {.trigger = "test"});
        EXPECT_TRUE(Context::tutorialsModel().isTutorialDisplayed(tutorialId));
        step(30);
        Context::tutorialsModel().tutorialPanel()->touchable = false; // Lets the finger reach the bar.
        currentStage().touch(TouchPhase::Began, middle);
        const auto& shown = Context::screensManager().currentScreen()->children();
        const bool isShown = std::ranges::any_of(
            shown, [](const auto& child) { return as<HelperToolTip>(child) != nullptr && child->visible; });
        // Lifting the finger and closing the tutorial leave nothing on the screen that could
        // affect the second run.
        currentStage().touch(TouchPhase::Ended, middle);
        Context::dispatcher().dispatch(TutorialEvent::CLOSE_TUTORIAL, {.closeImmidiately = true});
        return isShown;
    };
    EXPECT_FALSE(isTipShownDuring("level33_1_rocket"));
    EXPECT_TRUE(isTipShownDuring("level33_2_rocket"));
}

TEST_F(GameScreenTest, BoosterTooltipsTellWhatTheBoosterDoesAndHowMuch) {
    play(ROWS);
    const auto gifts = make<GiftsToolTip>();
    const auto boosters = make<BoosterToolTip>();
    for (const auto& tip : {Ref<BoosterToolTip>(gifts), boosters})
        tip->update("bombs", {100, 300});
    EXPECT_EQ(gifts->bounds(), boosters->bounds()) << "The gifts' tooltip keeps the booster picker's look";

    for (const std::string name : {"extraMoves", "extraTime"}) {
        const auto tip = make<HelperToolTip>();
        tip->update(name, {});
        const HelperVO& booster = helper(name);
        // The number in the description comes from the booster's own settings, moves for one and
        // time for the other, so a changed setting must show up in the text.
        const int added = name == "extraMoves" ? booster.params.extraMoves : booster.params.extraTime;
        EXPECT_EQ(text("txtBody", *tip), lang("helper_" + name + "_descr", added));
        EXPECT_NE(text("txtTitle", *tip), "helper_" + name) << "The title is in the language files";
    }

    // A booster's tooltip stands at its own offset from the point that it is given.
    const auto tip = make<HelperToolTip>();
    tip->update("bombs", {200, 500});
    EXPECT_EQ(tip->position(), (Point{200 + LayoutManager::ask("HelperToolTip.offsetX").toNumber(),
                                      500 + LayoutManager::ask("HelperToolTip.offsetY").toNumber()}));
    // Only the in-game one is then moved onto the stage, right up to its edge.
    tip->update("bombs", {-2000, 500});
    // The given point lies far off the left side, yet the tooltip ends flush with the edge, at 0.
    // The picker's tooltip below keeps the same point unchanged.
    EXPECT_EQ(tip->bounds().left(), 0);
    boosters->update("bombs", {-2000, 300});
    EXPECT_EQ(boosters->position(), (Point{-2000, 300}));
}

TEST_F(GameScreenTest, FireModeLightsLineTheBackdropsSidesFromJustAboveTheBoard) {
    play(ROWS);
    utils().fireMode().showFireMode(1);
    const std::vector<Ref<AnimationClip>>& lights = utils().fireMode().fireModeLights();
    ASSERT_EQ(lights.size(), 18u);
    const Rectangle& bounds = Background::BOUNDS.value();
    const double top = bounds.top() + SetupMap::BOARD_OFFSET.y;
    // Nine lights stand on each side, 0 to 8 on the left and 9 to 17 on the right. The first two
    // of a side share a place and the others follow 160 apart, so light 8 is 7 * 160 below light
    // 1. The right side starts 10 higher than the left.
    const std::tuple<std::size_t, Point, bool> cases[] = {
        {0, {bounds.left(), top - 10}, true},
        {1, {bounds.left(), top - 10}, false},
        {8, {bounds.left(), top - 10 + 7 * 160}, true},
        {9, {bounds.right() + 6, top - 20}, true},
        {17, {bounds.right() + 6, top - 20 + 7 * 160}, true},
    };
    for (const auto& [i, at, shown] : cases) {
        EXPECT_EQ(lights[i]->position(), at) << i;
        EXPECT_EQ(lights[i]->visible, shown) << i;
    }
    utils().fireMode().hideFireMode();
}

TEST_F(GameScreenTest, FireModeLightsTheOpenPotsOverTheScreenOneClipHeightBelowTheTopOfTheirBelly) {
    AlignUtil::STAGE_HEIGHT = 1620; // a tall phone, where the pots stand lower than the layout puts them
    ASSERT_GT(Game::lowering(), 0);
    play(ROWS);
    // The outer lids come on, and fire mode with them.
    board().dropSystem().coverPots();
    const auto& pots = board().dropSystem().pots();
    ASSERT_TRUE(pots[0]->isCovered() && pots[4]->isCovered());
    const Ref<Screen> current = Context::screensManager().currentScreen();
    // The glow belongs to the screen and not to its pot, so its place is worked out in screen
    // coordinates: the belly's layout rectangle, the board's offset and the lowering of the tall
    // stage. A covered pot has no light to place.
    for (const Ref<Pot>& pot : pots) {
        const Ref<AnimationClip>& glow = pot->light();
        if (pot->isCovered()) {
            EXPECT_FALSE(glow) << pot->id();
            continue;
        }
        ASSERT_TRUE(glow) << pot->id();
        EXPECT_EQ(glow->parent(), current.get()) << pot->id();
        const Rectangle belly = LayoutManager::askRectangle(fmt::format("GameScreen.fill{}", pot->id()));
        EXPECT_EQ(glow->position(),
                  (Point{belly.center().x + SetupMap::BOARD_OFFSET.x, belly.top() + glow->height() + Game::lowering()}))
            << pot->id();
    }
    // Lit last, they stand over everything else on the screen.
    EXPECT_EQ(current->children().back(), pots[3]->light());
}

TEST_F(GameScreenTest, FireModesShadeIsAsLargeAsTheBackdropsPictureAndDeepensFromWhereItStands) {
    play(ROWS);
    Background& backdrop = *screen().background();
    // The casts rely on the order of the children: the picture lies first and the shade directly
    // over it.
    const auto picture = as<Image>(backdrop.children().at(0));
    const auto shade = as<Quad>(backdrop.children().at(1));
    ASSERT_TRUE(picture && picture->texture() && shade);
    EXPECT_EQ(shade->position(), Point());
    EXPECT_EQ(shade->localBounds().size(), picture->localBounds().size());
    EXPECT_FALSE(shade->visible);
    backdrop.darkenBackground(1);
    // The shade fades in, so its final alpha can be read only after these steps. The depth is 0.3
    // for each level of fire mode, giving 0.6 for the second.
    step(30);
    EXPECT_TRUE(shade->visible);
    EXPECT_DOUBLE_EQ(shade->alpha, 0.3);
    backdrop.darkenBackground(2);
    step(30);
    EXPECT_DOUBLE_EQ(shade->alpha, 0.6);
    backdrop.removeFilters();
    step(30);
    EXPECT_FALSE(shade->visible);
}

TEST_F(GameScreenTest, FireModeSetsItsSideLightsForEachLevelAndLeavesAMutedMenuMusicAlone) {
    play(ROWS);
    FireMode& fire = utils().fireMode();
    const auto lightsAre = [&](bool middleShown, std::string_view middleSequence) {
        const std::vector<Ref<AnimationClip>>& lights = fire.fireModeLights();
        ASSERT_EQ(lights.size(), 18u);
        for (std::size_t i = 0; i < lights.size(); ++i) {
            // Position within one side of nine, so the same checks serve both sides: 0 and 8 are
            // the ends, which stay visible, and 1 to 7 are the middle lights.
            const std::size_t k = i % 9;
            const bool isEnd = k == 0 || k == 8;
            EXPECT_EQ(lights[i]->visible, isEnd || middleShown) << i;
            const std::string_view sequence = k == 0 ? "light1" : k == 8 ? "light2" : middleSequence;
            EXPECT_EQ(lights[i]->currentSequence(), sequence) << i;
        }
    };
    // Made for the higher level at once, they still begin with the walls' ends alone.
    fire.showFireMode(2);
    lightsAre(false, "light2");
    fire.hideFireMode();
    runtime().step(20);

    fire.showFireMode(1);
    lightsAre(false, "light2");
    // Going up from level 1 brings out the middle lights, which a direct start at level 2 did not.
    // Going back down hides them and leaves them on the other sequence.
    fire.showFireMode(2);
    lightsAre(true, "light2");
    fire.showFireMode(1);
    lightsAre(false, "light1");

    SoundsManager& sounds = Context::soundsManager();
    // The mute comes before fire mode is hidden, since hiding it is what would otherwise be free
    // to start the level's music again.
    sounds.muteSound(true, SoundsMap::MENU_MUSIC);
    fire.hideFireMode();
    EXPECT_FALSE(sounds.isPlaying(SoundsMap::GAME_MUSIC));
    EXPECT_FALSE(sounds.isPlaying(SoundsMap::FIRE_MUSIC));
}

TEST_F(GameScreenTest, UndoLightsUpOnlyWhileThereIsAShotToTakeBack) {
    levelNo = 38; // Its own level.
    play(ROWS);
    helper("undo").amount = 2;
    step(1);
    EXPECT_FALSE(find("undo")->touchable);

    // A snapshot of the board, taken before the shot. Undo is complete when the board equals it
    // again and the helper is no longer active.
    const std::string before = picture();
    shootAt(2, 5, 3);
    settle();
    step(30);
    ASSERT_NE(picture(), before);
    tap("undo");
    ASSERT_TRUE(stepUntil([&] { return picture() == before && game().activeHelper().empty(); }));
    step(1);
    // The single shot has been taken back, so the button goes dark although one undo is still in
    // stock.
    EXPECT_FALSE(find("undo")->touchable);
    EXPECT_EQ(helper("undo").amount, 1);
}

TEST_F(GameScreenTest, BalanceBarsFollowThePlayerAndLeadToTheShops) {
    define(ROWS);
    const auto& shops = record(OpenPanelEvent::ADD_CURRENCY_PANEL);
    const auto coins = Context::root().add<CoinsBar>();
    setCoins(1000000);
    EXPECT_EQ(text("txtCoins", *coins), "1,000,000");
    tap("txtCoins");
    ASSERT_EQ(shops.size(), 1U);
    EXPECT_EQ(shops[0].get<std::string>(), "coins");
    // The whole bar is the button: a clear copy of its background lies in the button, over the background.
    const auto button = as<Button>(find("addCoinsButton", *coins));
    ASSERT_TRUE(button);
    const auto copy = as<Image>(button->container()->childByName("coinsBar"));
    const auto background = as<Image>(coins->childByName("coinsBar"));
    ASSERT_TRUE(copy && background);
    EXPECT_NE(copy, background);
    EXPECT_EQ(copy->texture(), background->texture());
    EXPECT_EQ(copy->alpha, 0);
    EXPECT_EQ(copy->boundsIn(nullptr), background->boundsIn(nullptr));

    // Cash has no separators, and turns red below nothing.
    const auto cash = make<CashBar>();
    for (const auto& [amount, shown, color] :
         {std::tuple{12345, "12345", Color{0x40210A}}, std::tuple{-1500, "-1500", Color{0xFF0000}}}) {
        // The model takes a change and not a new balance, so the difference from the present cash
        // is passed: going from 12345 to -1500 needs -13845.
        Context::userModel().alterCash(amount - Context::userModel().cash(), true, true);
        EXPECT_EQ(text("txtCash", *cash), shown);
        const auto field = as<TextField>(find("txtCash", *cash));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->color, color);
    }

    const auto lives = make<LivesBar>();
    EXPECT_EQ(text("txtTimeLeft", *lives), "--:--");
    Context::livesModel().removeLife(1);
    // Losing a life from a full set starts the countdown, which shows dashes until then. The
    // seconds are matched by their first digit only, so a step more or less does not matter.
    step(61);
    EXPECT_EQ(text("txtLives", *lives), "4");
    EXPECT_THAT(text("txtTimeLeft", *lives), testing::StartsWith("29:5"));
    EXPECT_EQ(lives->state(), LivesBar::NORMAL_STATE);
    Context::dispatcher().dispatch(ScreenEvent::RESIZE);
    const auto& normal = as<Sprite>(lives->children().front())->children();
    ASSERT_EQ(normal.back()->name, "txtTimeLeft") << "The countdown is made afresh on top";
    EXPECT_THAT(text("txtTimeLeft", *lives), testing::StartsWith("29:5"));
    // Free lives switch the bar to another state with its own time field, and the ordinary
    // countdown is gone from the bar rather than just out of date.
    Context::livesModel().loadLives(json::parse(R"({"lives": 5, "lifeSlots": 5, "freeLives": 3600})"));
    EXPECT_EQ(lives->state(), LivesBar::INFINITE_LIVES_STATE);
    EXPECT_TRUE(find("txtInfiniteLivesTimeLeft", *lives));
    EXPECT_FALSE(find("txtTimeLeft", *lives));
}

} // namespace

} // namespace lumbrook
