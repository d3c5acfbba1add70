/*
 * Plays whole attempts at a level, from the start through a win, a loss or an early exit, and
 * checks the score, lives, goals, attempt counts and offers that result. Goals, settings and
 * configuration are set first, since the start of a level reads them; time then moves by stepping
 * frames, mostly until a condition holds. The board "2 - - - 1 1" with a goal of three 1s recurs:
 * a 1 shot to row 1, column 4 completes the goal and leads into the finale, where the remaining
 * shots are fired for points. Models and static flags are shared through Context and the classes,
 * so some tests put a flag back before they go on.
 */
#include "core/managers/LayersManager.h"
#include "platform/data/Json.h"
#include "platform/tween/Scheduler.h"
#include "platform/tween/Tween.h"
#include "single/events/GameEvent.h"
#include "single/events/HelperEvent.h"
#include "single/events/OpenAlertEvent.h"
#include "single/events/ScoreEvent.h"
#include "single/events/UserEvent.h"
#include "single/model/LivesModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/quests/TreasureHuntModel.h"
#include "single/view/bars/level/BubbleTimeBar.h"
#include "single/view/game/Game.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/Pot.h"
#include "single/view/game/systems/EndingSystem.h"
#include "single/view/game/systems/InputSystem.h"
#include "single/view/panels/tutorial/TutorialPanel.h"
#include "single/view/screens/GameScreen.h"
#include "support/LevelTest.h"

namespace lumbrook {
namespace {

class AttemptTest : public LevelTest {
protected:
    static UserModel& player() { return Context::userModel(); }
    // Registers the whole configuration again with one key replaced, so the other keys keep their
    // values. It has to come before the start or the event that reads the key.
    static void configure(std::string_view key, Value value) {
        Value config = Context::config();
        config.set(key, std::move(value));
        Context::registerConfig(config);
    }
    // An attempt is over when the game no longer counts as started. The result is false if that
    // has not happened within 3000 frames, so callers should assert it.
    static bool reachEnd() {
        return stepUntil([] { return !game().started(); }, 3000);
    }
};

TEST_F(AttemptTest, AWinRunsTheFinaleSavesTheResultAndGivesTheLifeBack) {
    levelNo = LEVELS_WON + 1;
    goals = {{.taskType = "colorTask", .target = 1, .amount = 3}};
    settings.set("bubbles", 6);
    play({"2 - - - 1 1"});
    // Read after the start, so the one life more at the end is the life that the win gives back.
    const int lives = Context::livesModel().fullLives();
    // Six shots less the one about to be fired makes 5. The wait below for 4 therefore ends when
    // the finale has fired its first shot.
    const int shotsLeft = game().bubblesLeft() - 1;
    shootAt(1, 4, 1);

    ASSERT_TRUE(stepUntil([&] { return game().bubblesLeft() == shotsLeft - 1; }));
    step(3);
    const int beforeCatch = game().score;
    // Touching a bubble while it falls catches it for points. The last in the list is the one that
    // dropped most recently.
    currentStage().touch(TouchPhase::Began, board().dropSystem().droppedBubbles().back()->pos());
    EXPECT_EQ(game().score - beforeCatch, Context::config()["CATCH_SCORE"].toInt());

    ASSERT_TRUE(reachEnd());
    // A lower bound: four finale shots are still to come after the catch, and a pot may pay more
    // than the pot1 price counted here.
    EXPECT_GE(game().score, beforeCatch + 1000 + (shotsLeft - 1) * GameModel::SCORING["pot1"].toInt());
    EXPECT_EQ(player().getBestScore(levelNo), game().score);
    // The division drops the remainder: 1000 points give 2 - 1 = 1 star, 1999 give 3 - 1 = 2, and
    // from 2000 on the limit of 3 holds.
    EXPECT_EQ(player().getLevelStars(levelNo), std::min(3, game().score / 500 - 1));
    EXPECT_EQ(player().justBeatLevel(), levelNo);
    EXPECT_EQ(Context::livesModel().fullLives(), lives + 1);
    EXPECT_TRUE(reachScreen(GameApp::MAP_SCREEN));
}

TEST_F(AttemptTest, AWonLevelsAttemptTimesAreForgottenOnlyOnceItsScoreIsSaved) {
    levelNo = LEVELS_WON + 1;
    goals = {{.taskType = "colorTask", .target = 1, .amount = 3}};
    play({"2 - - - 1 1"});
    const std::string level = std::to_string(levelNo);
    const char* const keys[] = {"levelInitialAttemptTimestamps", "levelLastAttemptTimestamps"};
    // Gives the level a time under both keys, whether or not the start has already created the
    // objects that hold them.
    for (const char* key : keys) {
        Value& stored = Context::storageManager().userData();
        if (!stored.has(key))
            stored.set(key, Value::object());
        stored.edit(key).set(level, 1000);
    }
    const auto holdsTimes = [&] {
        const Value& stored = Context::storageManager().userData();
        return std::ranges::all_of(keys, [&](const char* key) { return stored[key].has(level); });
    };
    std::optional<bool> heldAtSave;
    const auto listener = make<Object>();
    // The event may also come before the new score is in, so the best score is asked first. The
    // optional then keeps the answer of the first event that has the score; later ones cannot
    // overwrite it.
    Context::dispatcher().on(UserEvent::USER_DATA_CHANGE, listener.get(), [&] {
        if (!heldAtSave && player().getBestScore(levelNo) > 0)
            heldAtSave = holdsTimes();
    });
    shootAt(1, 4, 1);
    ASSERT_TRUE(reachEnd());
    // An optional that was never filled is not equal to true, so this also fails if no event came
    // with the score saved.
    EXPECT_EQ(heldAtSave, true);
    EXPECT_FALSE(holdsTimes());
}

TEST_F(AttemptTest, TheBonusShotsBannerLetsTapsThroughAndGoesWhenTheLevelIsOver) {
    goals = {{.taskType = "colorTask", .target = 1, .amount = 3}};
    settings.set("bubbles", 6);
    play({"2 - - - 1 1"});
    // Searches the top layer anew on each call, so the same lambda tells both when the banner has
    // come and when it has gone.
    const auto banner = [] {
        for (const auto& child : Context::layersManager().getLayer(LayersManager::TOP_LAYER)->children())
            if (const auto bar = as<BubbleTimeBar>(child))
                return bar;
        return Ref<BubbleTimeBar>();
    };
    shootAt(1, 4, 1);
    ASSERT_TRUE(stepUntil([&] { return banner() != nullptr; }, 600));
    EXPECT_FALSE(banner()->touchable);
    // The last shot has fallen and the level ends: the banner goes then, while the attempt is still being closed.
    ASSERT_TRUE(stepUntil([&] { return !banner(); }));
    EXPECT_TRUE(game().started());
    EXPECT_EQ(game().bubblesLeft(), 0);
    EXPECT_TRUE(reachEnd());
}

TEST_F(AttemptTest, TheFinalesShotsEndWithTheMovesAndResumeForAShotHandedInLater) {
    goals = {{.taskType = "colorTask", .target = 1, .amount = 3}};
    settings.set("bubbles", 6);
    play({"2 - - - 1 1"});
    shootAt(1, 4, 1);
    ASSERT_TRUE(stepUntil([] { return board().gameIsEnding && game().bubblesLeft() == 0; }));
    // Counts the delayed calls that the scheduler holds for the cannon. Other animations of the
    // cannon are passed over, since it is a delayed call that carries the chain from one shot to
    // the next.
    const auto pendingCalls = [] {
        const auto all = runtime().scheduler().playingIn(&board().cannon());
        return std::ranges::count_if(all, [](const Ref<Animation>& each) { return as<DelayedCall>(each) != nullptr; });
    };
    // The call after the last shot finds no moves and ends the chain.
    step(9);
    EXPECT_EQ(pendingCalls(), 0);

    // No call is pending any more, so the added move must start the chain again by itself. Its
    // shot has to leave within 30 frames, and nine frames later the chain must have ended once
    // more.
    board().utils().addMoves();
    EXPECT_EQ(game().bubblesLeft(), 1);
    ASSERT_TRUE(stepUntil([] { return game().bubblesLeft() == 0; }, 30));
    step(9);
    EXPECT_EQ(pendingCalls(), 0);
    EXPECT_TRUE(reachEnd());
}

TEST_F(AttemptTest, TheFinaleOpensThePotsAtTheBestPriceThatTheLidsLedTo) {
    goals = {{.taskType = "colorTask", .target = 1, .amount = 3}};
    play({"2 - - - 1 1"});
    // One pop short of the number that opens the outer lids, so the winning shot itself reaches
    // it.
    game().consecutivePops = GameModel::OUTER_LIDS_POPS - 1;
    shootAt(1, 4, 1);
    ASSERT_TRUE(stepUntil([] { return board().gameIsEnding; }));
    const Pot& outer = *board().dropSystem().pots().front();
    EXPECT_FALSE(outer.isCovered());
    // The finale must keep the price that the opened lid brought, pot2, and not set the pot back
    // to a lower one.
    EXPECT_EQ(outer.score(), GameModel::SCORING["pot2"].toInt());
}

TEST_F(AttemptTest, EachLookThatFindsTheLevelWonRunsTheFinaleAndOnlyTheFirstFiresTheShots) {
    goals = {{.taskType = "colorTask", .target = 1, .amount = 3}};
    settings.set("bubbles", 4);
    play({"2 - - - 1 1"});
    const auto listener = make<Object>();
    int finales = 0;
    Context::dispatcher().on(GameEvent::GRAND_FINALE, listener.get(), [&] { ++finales; });
    shootAt(1, 4, 1);
    // The turn has already looked at the goals once. The call ten frames later makes a second
    // look, so its finale runs ten frames after the first: the counter shows 1 and then 2.
    step(10);
    board().endingSystem().checkGameEnding();
    ASSERT_TRUE(stepUntil([] { return board().gameIsEnding; }));
    EXPECT_EQ(finales, 1);
    step(10);
    EXPECT_EQ(finales, 2);
    ASSERT_TRUE(reachEnd());
    EXPECT_EQ(game().bubblesLeft(), 0);
}

TEST_F(AttemptTest, TheBoosterHintFadesInWhereItsLayoutPutsItAndGoesWithTheBoosterOrTheLevel) {
    play({"1 2 3"});
    // This is the view of the level, which owns the helper panel; game() elsewhere in these tests
    // is the model.
    Game& view = *GameEffects::gameScreen()->getGame();
    const TutorialVO hint{.id = "boosterHint", .type = TutorialsModel::SIMPLE_CLICK_TUTORIAL, .text = "tutorial.empty"};
    view.showHelperPanel(hint);
    ASSERT_TRUE(view.helperPanel());
    step(60);
    EXPECT_EQ(Context::popUpManager().panelsNo(), 1);
    // Looked at after 60 frames, when the panel has faded in, so an animation that left it shifted
    // would show.
    EXPECT_EQ(view.helperPanel()->position(), Point());
    Context::dispatcher().dispatch(HelperEvent::HELPER_USED, HelperEvent{.helper = "rocket"});
    // The view lets go of the panel at once, while the popup manager still counts it until it has
    // closed, hence the wait below.
    EXPECT_FALSE(view.helperPanel());
    EXPECT_TRUE(stepUntil([] { return Context::popUpManager().panelsNo() == 0; }));

    view.showHelperPanel(hint);
    // Clearing the view drops its own reference. This one keeps the panel reachable, so that its
    // disposal can be observed.
    const Ref<TutorialPanel> open = view.helperPanel();
    view.clear();
    EXPECT_FALSE(view.helperPanel());
    EXPECT_TRUE(stepUntil([&] { return open->isDisposed(); }));
}

TEST_F(AttemptTest, TheTurnThatMeetsTheGoalsLocksTheShotsButHandsTheBoardBackToTheBoosters) {
    goals = {{.taskType = std::string(TaskVO::COLOR_TASK), .target = 1, .amount = 3}};
    play({"1 1 - - - 2 2"});
    shootAt(0, 2, 1);
    EXPECT_TRUE(board().endingSystem().isEndingInitiated());
    // Two separate switches: no further shot may be fired once the goals are met, but input as a
    // whole stays on, because boosters need it.
    EXPECT_TRUE(ShootSystem::instance()->locked);
    EXPECT_FALSE(InputSystem::instance()->disabled);
}

TEST_F(AttemptTest, TheLastShotMayStillWin) {
    goals = {{.taskType = "colorTask", .target = 1, .amount = 3}};
    play({"2 - - - 1 1"});
    game().setBubblesLeft(1);
    shootAt(1, 4, 1);
    ASSERT_TRUE(reachEnd());
    // A loss for want of moves sets the score to 0, so points left at the end mean that the
    // attempt was won.
    EXPECT_GT(game().score, 0);
}

TEST_F(AttemptTest, MoreShotsAreOfferedOnceAndPlayGoesOnWithThem) {
    play({"1 2 3"});
    const auto listener = make<Object>();
    int offers = 0;
    Context::dispatcher().on(OpenAlertEvent::OUT_OF_MOVES_ALERT, listener.get(), [&] { ++offers; });
    game().setBubblesLeft(1);
    // A registered animation counts as unfinished business on the board. The offer must wait until
    // it is taken off the queue, however many frames pass.
    const auto stillFlying = make<Sprite>();
    utils().addPendingAnimation(stillFlying);
    shootAt(0, 8);
    step(100);
    EXPECT_EQ(offers, 0);
    utils().removePendingAnimationFromQueue(stillFlying);
    step(100);
    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(cannon().firstBubble());

    Context::popUpManager().closeAllPanels();
    // The cannon was empty, so handing in shots has to load it again before the next one can be
    // fired.
    game().setBubblesLeft(2);
    shootAt(0, 6);
    EXPECT_EQ(game().bubblesLeft(), 1);
    // The single shot that is left sits in first place, and nothing is loaded behind it.
    EXPECT_TRUE(cannon().firstBubble() && !cannon().secondBubble());
}

TEST_F(AttemptTest, AnAttemptStartsWithItsGoalsAtNoughtAndNamesTheBoostersUsedInIt) {
    play({"1 2 3"});
    Context::helpersModel().addLocalGift("smash");
    ASSERT_TRUE(Context::helpersModel().useHelper("smash", true));
    EXPECT_THAT(game().helpersUsed, testing::ElementsAre("smash"));

    game().endGame(GameModel::END_EXIT);
    // The change of screen that leaving sets off has to be over before the level is entered again.
    stepUntil([] { return !Context::screensManager().isChanging(); });
    // Plants a count in the level's own goal. enter takes no rows and starts the level as it
    // stands, so a 5 in the attempt's goals would mean that the count had been copied along.
    Context::levelsModel().getLevel(levelNo)->tasks[0].achieved = 5;
    enter();
    EXPECT_THAT(game().helpersUsed, testing::IsEmpty());
    EXPECT_EQ(game().tasks[0].achieved, 0);
}

TEST_F(AttemptTest, OnlyTheLatestRetryOfTheOfferWaitsAndNoneOnceTheGoalsAreDone) {
    goals = {{.taskType = "colorTask", .target = 1, .amount = 3}};
    play({"1 2 3"});
    game().setBubblesLeft(0);
    const auto stillFlying = make<Sprite>();
    // While something is still moving, outOfMoves puts the offer off and calls the given retry a
    // little later.
    utils().addPendingAnimation(stillFlying);
    const auto owner = make<Object>();
    int retries = 0;
    const Action retry(owner.get(), [&] { ++retries; });
    game().outOfMoves(retry);
    // The second call replaces the wait of the first. If both waited, 11 frames would bring two
    // retries instead of one.
    game().outOfMoves(retry);
    step(11);
    EXPECT_EQ(retries, 1);

    // All three of the goal's 1s are now counted, so a call for the offer must neither wait for a
    // retry nor show the panel.
    game().tasks[0].achieved = 3;
    game().outOfMoves(retry);
    step(11);
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(game().outOfMovesPanelShown);
    utils().removePendingAnimationFromQueue(stillFlying);
}

TEST_F(AttemptTest, TheOfferWaitsForWhatTheLastShotHasDropped) {
    // The 2 in the second row hangs from the 1s, so it falls when the last shot pops them.
    play({"3 - - - 1 1", "- - - - - 2"});
    game().setBubblesLeft(1);
    shootAt(1, 3, 1);
    ASSERT_TRUE(stepUntil([] { return game().outOfMovesPanelShown; }));
    // The panel flag alone would not show the order. At the moment it turns true, the dropped
    // bubbles must already be gone.
    EXPECT_FALSE(board().dropSystem().isAnythingFalling());
}

TEST_F(AttemptTest, LeavingSavesNothingAndIsNoNewAttemptButFailingIs) {
    levelNo = LEVELS_WON + 1;
    play({"1"});
    game().endGame(GameModel::END_EXIT);
    EXPECT_EQ(player().user()->levelFails.at(levelNo), 0);
    // The attempt before was left, not lost, so this start still counts as the first.
    play({"1"});
    EXPECT_EQ(game().attempts(), 1);

    // Points are planted so that the loss has something to take away; a lost attempt must end with
    // a score of 0.
    game().score = 5000;
    game().setBubblesLeft(0);
    game().endGame(GameModel::END_MOVESOUT);
    EXPECT_EQ(game().score, 0);
    EXPECT_EQ(player().user()->levelFails.at(levelNo), 1);
    ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
    step(300);
    play({"1"});
    EXPECT_EQ(game().attempts(), 2);
    EXPECT_EQ(game().totalSessionAttempts(levelNo), 2);
}

TEST_F(AttemptTest, LeavingAQuestLevelTakesBackItsOwnAttemptAndTheDailyQuests) {
    define({"1"});
    configure("TREASURE_HUNT", json::parse(R"({"enabled": true, "minLevel": 1,
        "levelPool": {"easy": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]},
        "difficultyProbability": [{"range": [1, 9999], "l_1": [1], "l_2": [1], "l_3": [1], "l_4": [1], "l_5": [1],
                                   "l_6": [1], "l_7": [1], "l_8": [1], "l_9": [1], "l_10": [1]}]})"));
    configure("DAILY_QUESTS", json::parse(R"({"enabled": true,
        "levelPool": {"easy": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12], "medium": [], "hard": []},
        "difficultyProbability": [{"range": [1, 9999], "row_1": [1], "row_2": [1], "row_3": [1], "row_4": [1],
                                   "row_5": [1]}]})"));
    SetupMap::FIRST_SESSION = false;
    TreasureHuntModel& hunt = Context::treasureHuntModel();
    hunt.loadData(json::parse(R"({"seed": 10008, "currentQuest": 1, "cooldownTimer": 600})"));
    DailyQuestModel& daily = Context::dailyQuestModel();
    daily.loadData(json::parse(R"({"seed": 12340001, "currentQuest": 1, "isActive": true, "cooldownTimer": 600})"));
    // The levels follow from seed and pool, so they are asked for instead of being written out. A
    // level of 0 would mean that no quest is running, and the counts below would prove nothing.
    const int huntLevel = hunt.currentQuestLevel();
    const int dailyLevel = daily.currentDailyQuestLevel();
    ASSERT_NE(huntLevel, 0);
    ASSERT_NE(dailyLevel, 0);
    // Enters an attempt for the daily quest by hand, so that the 0 at the end shows it being taken
    // back, although the level that is left belongs to the hunt.
    daily.registerQuestAttempt();

    // Both marks must be set before play, because the start then books the attempt with the
    // treasure hunt.
    isQuest = true;
    game().questType = GameModel::QUEST_TREASURE_HUNT;
    play({"1"});
    ASSERT_EQ(hunt.getSessionAttempts(huntLevel), 1);
    game().endGame(GameModel::END_EXIT);
    EXPECT_EQ(hunt.getSessionAttempts(huntLevel), 0);
    EXPECT_EQ(daily.getSessionAttempts(dailyLevel), 0);
}

TEST_F(AttemptTest, AStartReadsTheLayoutOfALevelWhoseColoursWereDrawnBeforeItWasRead) {
    define({"1 2"});
    // Fills the colour map before the layout has been read, so a filled map must not be taken as a
    // sign that the layout is there. Each colour maps to itself, which keeps the picture equal to
    // the rows.
    Context::levelsModel().getLevel(levelNo)->shuffledColorsMap = {{1, 1}, {2, 2}};
    enter();
    EXPECT_EQ(picture(), "1 2");
}

TEST_F(AttemptTest, FailuresAndTheSegmentChangeTheShots) {
    levelNo = LEVELS_WON + 1;
    define({"1"});
    configure("RIG_SYSTEM_SEGMENTS_NON_BUYERS",
              Value::list({Value::object({{"levelsRange", Value::list({1, 50})}, {"moves_modifier", -2}})}));
    // Starting from 20 shots, the segment takes 2 unless ignoreMovesMod is set. Two failures are
    // below the first step of 3: 20 - 2 = 18. Six have passed the step of 5 and earn 2: 20 + 2 - 2
    // = 20. Nine have passed 8 and earn 3, with the modifier ignored: 23. In the last case six
    // failures reach the second step, but addMoves has one entry, so nothing is added: 20.
    const struct {
        int fails;
        const char* addMoves;
        bool ignoreMovesMod;
        int shots;
    } cases[] = {{2, "1,2,3", false, 18}, {6, "1,2,3", false, 20}, {9, "1,2,3", true, 23}, {6, "1", true, 20}};
    for (const auto& [fails, addMoves, ignoreMovesMod, shots] : cases) {
        settings.set("failedAttempts", "3,5,8");
        settings.set("addMoves", addMoves);
        settings.set("ignoreMovesMod", ignoreMovesMod);
        player().user()->levelFails.set(levelNo, fails);
        play({"1"});
        EXPECT_EQ(game().bubblesLeft(), shots) << fails << " failures, " << addMoves;
    }
    // A modifier may take every shot away.
    settings.set("bubbles", 2);
    settings.set("ignoreMovesMod", false);
    player().user()->levelFails.set(levelNo, 0);
    play({"1"});
    // Two shots less the segment's 2 leaves none, and the attempt must start all the same.
    EXPECT_EQ(game().bubblesLeft(), 0);
}

TEST_F(AttemptTest, PointsGrowWithTheMatchAndShrinkOnALevelAlreadyWon) {
    play({"1"});
    GameModel::SCORING = Value::object({{"bubble", 5}, {"match1", 10}, {"match2", 30}, {"match3", 50}, {"stone", 7}});
    // Sets the score to a known value before each event, so the result is the gain of that one
    // event.
    const auto gain = [](Bubble::Type type, int matchLength) {
        game().score = 100;
        Context::dispatcher().dispatch(ScoreEvent::DEFAULT, {.bubbleType = type, .matchLength = matchLength});
        return game().score - 100;
    };
    // An empty value switches the reduction for won levels off, so that the plain prices can be
    // checked first.
    configure("SCORE_MULTIPLIER_WINS", {});
    // A bubble earns its own price plus that of its match: 5 + 10 for a length of 5, 5 + 30 for 6,
    // 5 + 50 for 10. The half bubble has no price of its own here and gets 30 for a length of 9.
    // The stone earns its 7 without a match bonus, and wood, which has no price, earns 0.
    EXPECT_EQ(std::vector({gain("bubble", 5), gain("bubble", 6), gain("half", 9), gain("bubble", 10), gain("stone", 10),
                           gain("wood", 1)}),
              std::vector({15, 35, 30, 55, 7, 0}));

    configure("SCORE_MULTIPLIER_WINS", Value::list({1, 3}));
    configure("SCORE_MULTIPLIERS", Value::list({0.5, 0.25}));
    // Two wins have reached the first step, 1, but not the second, 3, so the factor is 0.5. The 35
    // points become 17.5, and the fraction is dropped.
    player().user()->levelWins.set(levelNo, 2);
    EXPECT_EQ(gain("bubble", 6), 17);
}

TEST_F(AttemptTest, AGoalsBubbleTellsItsCellWhenItIsDestroyed) {
    play({"1 2", "- 3"});
    std::vector<GridPos> cells;
    Context::dispatcher().on(ScoreEvent::DESTROY_BUBBLE, &board(), [&cells](const ScoreEvent& event) {
        cells.push_back({event.row, event.column});
    });
    utils().checkTask(*at(1, 1));
    // This cell would also reveal row and column being swapped, which (1, 1) cannot.
    utils().checkTask(*at(0, 1));
    EXPECT_THAT(cells, testing::ElementsAre(GridPos{1, 1}, GridPos{0, 1}));
}

TEST_F(AttemptTest, OneBubbleThatAdvancesTwoGoalsSendsTheLastOnesUpdate) {
    goals = {{.taskType = "colorTask", .target = 1, .amount = 3}, {.taskType = "nutTask", .amount = 3}};
    play({"1"});
    std::vector<ScoreEvent::TaskUpdate> updates;
    Context::dispatcher().on(ScoreEvent::TASKS_UPDATE, &board(),
                             [&updates](const ScoreEvent& event) { updates.push_back(event.taskUpdate); });
    const int target = game().tasks[0].color();
    // This bubble has the goal's colour and a nut, so it advances both goals. One update goes out
    // for it, that of the nut goal, which stands last in the list.
    Context::dispatcher().dispatch(ScoreEvent::DESTROY_BUBBLE, {.pos = Point(5, 6), .color = target, .nut = true});
    Context::dispatcher().dispatch(ScoreEvent::DESTROY_BUBBLE, {.pos = Point(7, 8), .color = target});
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(std::tuple(updates[0].type, updates[0].target, updates[0].pos, updates[0].color),
              std::tuple(std::string("nutTask"), 0, Point(5, 6), target));
    // The colour goal's update names its colour as the target and leaves the colour field at 0;
    // the nut goal's update above does it the other way round.
    EXPECT_EQ(std::tuple(updates[1].type, updates[1].target, updates[1].pos, updates[1].color),
              std::tuple(std::string("colorTask"), target, Point(7, 8), 0));
    // The update that was not sent does not cost a point: both bubbles count for the colour and
    // the first one also for the nut.
    EXPECT_EQ(std::vector({game().tasks[0].achieved, game().tasks[1].achieved}), std::vector({2, 1}));
}

TEST_F(AttemptTest, AFirstRunDrawsItsColoursBeforeItCopiesTheGoals) {
    goals = {{.taskType = "colorTask", .target = 1, .amount = 3}};
    std::set<int> targets;
    for (int attempt = 0; attempt < 6; ++attempt) {
        define({"1 2 3"});
        Context::levelsModel().createRandomColorsMap(levelNo);
        SetupMap::FIRST_RUN = true;
        enter();
        // The goal and cell (0, 0) are both written as colour 1, so they must still agree after
        // the draw. Goals copied before it would keep the old colour.
        EXPECT_EQ(game().tasks[0].color(), at(0, 0)->color());
        targets.insert(at(0, 0)->color());
        // The flag is static and would otherwise still be set while this attempt is closed and the
        // map comes up.
        SetupMap::FIRST_RUN = false;
        game().endGame(GameModel::END_EXIT);
        ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
    }
    // Six draws must give at least two different colours. If the colours were never drawn, goal
    // and cell would agree anyway and the loop would prove nothing.
    EXPECT_GT(targets.size(), 1u);
}

TEST_F(AttemptTest, AFirstRunCountsItsBeesBeforeItCopiesTheGoals) {
    goals = {{.taskType = "beeTask", .amount = 9}};
    define({"1 2 3", "CV CV"});
    SetupMap::FIRST_RUN = true;
    game().startGame(levelNo);
    // The goal asks for 9, but the board holds two CV cells. The amount is set from the board, and
    // the attempt's copy must already have it.
    EXPECT_EQ(game().tasks[0].amount, 2);
}

TEST_F(AttemptTest, NothingOutlivesALevelThatIsLeftInTheMiddleOfATurn) {
    std::vector<int> counts;
    for (int attempt = 0; attempt < 3; ++attempt) {
        play({"3 - - - 1 1", "- - - - - 2", "- - - - - - 2"});
        board().dropSystem().coverPots();
        // Fires without finishing the turn, so the level is left while bubbles are still falling.
        fireAt(1, 3, 1);
        ASSERT_TRUE(stepUntil([] { return board().dropSystem().isAnythingFalling(); }));
        // Weak references do not keep the board or the bubble alive, so they expire as soon as
        // nothing else holds on to them.
        const Weak<Board> left = ref(&board());
        const Weak<Bubble> falling = board().dropSystem().droppedBubbles().front();
        play({"1"});
        step(200);
        EXPECT_TRUE(left.expired() && falling.expired());
        counts.push_back(DisplayObject::liveCount());
    }
    // The first round is left out of the comparison, since it may create objects that stay for
    // good. From then on a further round must not add to the count.
    EXPECT_EQ(counts[1], counts[2]);
}

} // namespace
} // namespace lumbrook
