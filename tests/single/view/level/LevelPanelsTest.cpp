/*
 * Drives the level's start, end and rescue panels through a running game and checks what they
 * leave in the models, the panel stack and the recorded events. The tests work on the shared state
 * behind Context, so the fixture defines the level anew before each test, and its open() clears
 * away earlier panels. A typical run sets coins, stock or config, opens a panel, steps the frames
 * of its slide, taps, and then reads the outcome. Tests of the offer for more shots must call
 * play() first, because runOutOfMoves() fires a real shot.
 */
#include "core/events/ScreenEvent.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/LangManager.h"
#include "core/managers/StorageManager.h"
#include "platform/data/Json.h"
#include "single/controller/AutoPopController.h"
#include "single/events/ProductEvent.h"
#include "single/events/TreasureClimbEvent.h"
#include "single/model/LivesModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/model/vos/ConfirmBuyData.h"
#include "single/model/vos/GameEndData.h"
#include "single/model/vos/LevelStartData.h"
#include "single/view/alerts/level/LevelGoalAlert.h"
#include "single/view/alerts/level/OutOfMovesAlert.h"
#include "single/view/alerts/shop/NoCurrencyAlert.h"
#include "single/view/components/boosters/BoosterToolTip.h"
#include "single/view/components/boosters/StockBadge.h"
#include "single/view/game/RigUtils.h"
#include "single/view/panels/level/BoostersSelector.h"
#include "single/view/panels/level/LevelStartPanel.h"
#include "single/view/panels/level/Tasks.h"
#include "single/view/panels/shop/AddCurrencyPanel.h"
#include "single/view/panels/shop/ConfirmBuyPanel.h"
#include "single/view/panels/tutorial/TutorialPanel.h"
#include "support/LevelScreenTest.h"

#include <algorithm>

namespace lumbrook {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<std::string> ROWS{"1 1 2 2 3 3 3 2 2 1 1"};

class LevelPanelsTest : public LevelScreenTest {
protected:
    void SetUp() override {
        levelNo = 9;
        define(ROWS);
        // The loading indicator must have left the stage before a test opens its first panel.
        stepUntil([] { return !Context::root().loadingIndicator().parent(); });
    }

    // Steps through the slide twice: once for the old panels to leave and once for the new one to
    // arrive. Lookups by name such as find("closeButton") then meet the new panel at rest. The
    // queue of AutoPopController is emptied first, so that nothing waiting there is left to join
    // the panel under test.
    static void open(OpenPanelEvent::Type id, InitObj initObj) {
        AutoPopController::events.clear();
        Context::popUpManager().closeAllPanels();
        step(SLIDE_FRAMES);
        openPanel(id, std::move(initObj));
        step(SLIDE_FRAMES);
    }

    void openStart() { open(OpenPanelEvent::LEVEL_START_PANEL, LevelStartData{levelNo}); }
    // Reads the selector of the open start panel, so openStart() has to come first; the result of
    // find() is used unchecked.
    static std::vector<std::string> picks() { return as<BoostersSelector>(find("boosters"))->selectedBoosters(); }

    // Changes a single key and registers the whole config again, so the other settings keep their
    // values. Call it before opening the panel that depends on the key.
    static void configure(std::string_view key, Value value) {
        Value config = Context::config();
        config.set(key, std::move(value));
        Context::registerConfig(config);
    }

    /// Plays the level's last shot.
    void runOutOfMoves() {
        // With one bubble left, the next shot is the last. The wait ends when the alert is the
        // only open panel, and the extra steps let it settle before a tap. A failing ASSERT here
        // ends only this helper, not the test that called it.
        game().setBubblesLeft(1);
        fire(90, 1);
        ASSERT_TRUE(stepUntil([] { return openPanels() == std::vector<std::string>{"outOfMovesAlert"}; }));
        step(SLIDE_FRAMES);
    }

    /// Out of moves and of coins, the offer's buy goes through the no-coins alert to the coin shop, which opens
    /// before the alert has gone.
    void reachTheShopFromTheOffer() {
        play(ROWS);
        setCoins(0);
        runOutOfMoves();
        tap("buyButton");
        step(SLIDE_FRAMES);
        // The shop is opened while the no-coins alert is still up, and the alert is closed
        // afterwards. The offer thus sees a panel close while the shop is still open, which is the
        // order that the two store purchase tests depend on.
        openPanel(OpenPanelEvent::ADD_CURRENCY_PANEL, std::string(UserModel::COINS_CURRENCY));
        step(SLIDE_FRAMES);
        if (const auto alert = Context::popUpManager().getPanel<NoCurrencyAlert>())
            alert->close();
        step(SLIDE_FRAMES);
    }
};

TEST_F(LevelPanelsTest, PlayNamesTheLevelAndHandsOverOnlyTheBoostersThatItCouldTake) {
    helper("movesBonus").amount = helper("guide").amount = 1;
    openStart();
    tap("guide");
    tap("movesBonus");
    tap("bombs"); // Locked.
    EXPECT_THAT(picks(), ElementsAre("guide", "movesBonus"));
    // Picking a booster takes nothing from the stock. The one movesBonus is spent only by the play
    // button, which brings the amount to 0 below.
    EXPECT_EQ(helper("movesBonus").amount, 1);

    // The guide was picked while one was in stock. With the stock and the coins both gone, play
    // can neither take nor buy it, so it has to drop out of the boosters handed to the game.
    helper("guide").amount = 0;
    setCoins(0);
    // record() hands back a list that fills as events arrive, so it is called before the tap that
    // causes them.
    const auto& changes = record(ScreenEvent::CHANGE_SCREEN);
    tap("playButton");
    ASSERT_TRUE(stepUntil([&] { return !changes.empty(); }));
    EXPECT_THAT(changes[0].get<GameStartData>().boosters, ElementsAre("movesBonus"));
    EXPECT_EQ(helper("movesBonus").amount, 0);
    EXPECT_EQ(game().currentLevel, levelNo);
}

TEST_F(LevelPanelsTest, TheGoalsStandAtTheirPlaceCentredAcrossTheirSupport) {
    openStart();
    const auto panel = Context::popUpManager().getPanel<LevelStartPanel>();
    ASSERT_TRUE(panel);
    const auto tasks = as<Tasks>(find("tasksGroup", *panel));
    const auto support = find("tasksSupport", *panel);
    ASSERT_TRUE(tasks && support);
    EXPECT_EQ(tasks->y, LayoutManager::askPoint("LevelStartPanel.tasksGroup").y);
    EXPECT_EQ(tasks->scaleX, 1);
    // The centres are compared by bounds rather than by x, since the group's width depends on its
    // goals. Half a unit is allowed for rounding.
    EXPECT_NEAR(tasks->bounds().center().x, support->bounds().center().x, 0.5);
}

TEST_F(LevelPanelsTest, APickedBoosterKeepsTheDiscOfItsBadgeUnderTheCheckMark) {
    helper("movesBonus").amount = 2;
    openStart();
    const auto button = as<Button>(find("movesBonus"));
    ASSERT_TRUE(button);
    // The badge is looked up by its type among the button's children.
    const auto badge = std::ranges::find_if(button->container()->children(),
                                            [](const auto& child) { return as<StockBadge>(child) != nullptr; });
    ASSERT_NE(badge, button->container()->children().end());
    // Reads the four flags afresh at each call: the badge itself, its background disc, the amount
    // and the plus icon. With 2 in stock the amount shows and the plus does not. After the pick
    // the amount goes too, while the disc stays.
    const auto looks = [&] {
        const auto& disc = as<Sprite>(*badge);
        return std::vector<bool>{disc->visible, find("checkmarkBackground", *disc)->visible,
                                 find("txtAmount", *disc)->visible, find("addIcon", *disc)->visible};
    };
    EXPECT_EQ(looks(), (std::vector<bool>{true, true, true, false}));
    tap("movesBonus");
    ASSERT_THAT(picks(), ElementsAre("movesBonus"));
    EXPECT_EQ(looks(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(LevelPanelsTest, PicksAreBoughtWhenNeededAndRememberedWhileTheyCanBeAfforded) {
    const auto& offers = record(OpenPanelEvent::CONFIRM_BUY_PANEL);
    setCoins(2 * helper("guide").cost);
    openStart();
    Context::helpersModel().makeZeroCost("movesBonus"); // As its tutorial does.
    tap("movesBonus");
    tap("guide");
    // The free movesBonus is picked at once. The guide has to be bought, so its tap only raises an
    // offer, and it joins the picks when the offer's callback has run.
    EXPECT_THAT(picks(), ElementsAre("movesBonus"));
    ASSERT_EQ(offers.size(), 1U);
    const auto guide = as<Button>(find("guide"));
    const auto skin = [&] { return guide->upSkin(); };
    EXPECT_EQ(skin(), Context::assetsManager().getTexture("panels/booster"));
    EXPECT_TRUE(offers[0].get<ConfirmBuyData>().callback());
    EXPECT_THAT(picks(), ElementsAre("movesBonus", "guide"));
    // A single purchase brings three pieces, so the amount goes to 3 and not to 1.
    EXPECT_EQ(helper("guide").amount, 3);
    EXPECT_EQ(skin(), Context::assetsManager().getTexture("panels/booster")) << "bought after the tap";
    if (const auto confirmation = Context::popUpManager().getPanel<ConfirmBuyPanel>())
        confirmation->close();
    step(SLIDE_FRAMES);
    // The guide is already picked by the purchase, so these two taps cancel out. The first drops
    // the pick and reveals the skin of a bought booster; the second picks it again, which is what
    // the next opening has to remember.
    tap("guide");
    EXPECT_EQ(skin(), Context::assetsManager().getTexture("panels/boosterBought"));
    tap("guide");

    setCoins(1000);
    openStart();
    EXPECT_THAT(picks(), ElementsAre("guide")) << "a tutorial's pick is not repeated";
    // One coin below the price is enough to forget the pick, although three guides were bought
    // above: what counts for a remembered pick is the coins.
    setCoins(helper("guide").cost - 1);
    openStart();
    EXPECT_THAT(picks(), IsEmpty());
}

TEST_F(LevelPanelsTest, ABoostersTooltipStandsSevenUnitsAboveTheMiddleOfItsButton) {
    openStart();
    const auto selector = as<Sprite>(find("boosters"));
    const auto button = as<Button>(find("guide"));
    ASSERT_TRUE(selector && button);
    // The touch is begun but not ended, because the tooltip lives only as long as the finger is
    // down.
    touch("guide", TouchPhase::Began);
    const auto tip = std::ranges::find_if(selector->children(),
                                          [](const auto& child) { return as<BoosterToolTip>(child) != nullptr; });
    ASSERT_NE(tip, selector->children().end());
    // The reference keeps the tooltip alive after the selector lets it go, so its missing parent
    // can still be checked at the end.
    const Ref<DisplayObject> shown = *tip;
    EXPECT_EQ(shown->position(), Point(button->x + button->width() / 2, button->y - 7));
    touch("guide", TouchPhase::Ended);
    EXPECT_FALSE(shown->parent());
}

TEST_F(LevelPanelsTest, TheHelperModeAnswerSetsTheAssistanceUnlessItComesTooLate) {
    configure("RIG_API_CHECK", true);
    SetupMap::PA_PATH = SetupMap::SETTINGS.apiPath + "/helperMode";
    std::string answer;
    // Replaces the response for this one address and leaves other requests alone. It reads the
    // answer by reference when the request is made, so each case only has to assign a new body.
    http->tamper = [&](const HttpRequest& request, HttpResponse& response) {
        if (request.url == SetupMap::PA_PATH)
            response = {.status = 200, .body = answer};
    };
    const auto& changes = record(ScreenEvent::CHANGE_SCREEN);

    // The panel is closed right after play, before the answer is dealt with. In the next 120
    // frames the late answer may neither start the level nor set the mode.
    answer = "1";
    openStart();
    tap("playButton");
    tap("closeButton");
    step(120);
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_EQ(RigUtils::API_RIG_MODE, RigUtils::API_NOT_ASKED);

    // Read as the level is asked for, since the attempt uses the mode up.
    int mode = -1;
    Context::dispatcher().on(ScreenEvent::CHANGE_SCREEN, &Context::root(), [&] { mode = RigUtils::API_RIG_MODE; });
    // A JSON true gives the easy mode and 0 the normal one. A string or a body that is not JSON
    // counts as not asked, yet the level must start in each case, so a bad answer never blocks
    // play.
    const std::pair<const char*, int> cases[] = {{"true", RigUtils::API_EASY},
                                                 {"0", RigUtils::API_NORMAL},
                                                 {"\"maybe\"", RigUtils::API_NOT_ASKED},
                                                 {"<html>", RigUtils::API_NOT_ASKED}};
    for (const auto& [body, expected] : cases) {
        answer = body;
        openStart();
        tap("playButton");
        ASSERT_TRUE(stepUntil([] { return game().playing; })) << body;
        EXPECT_EQ(mode, expected) << body;
        // Leaves the level and waits for the map, so that the next case opens its start panel from
        // the same place.
        game().endGame(GameModel::END_EXIT);
        ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
        step(120);
    }
}

TEST_F(LevelPanelsTest, ALossOffersARetryThatNeedsALife) {
    const auto& starts = record(OpenPanelEvent::LEVEL_START_PANEL);
    const auto& refills = record(OpenAlertEvent::NO_LIVES_ALERT);
    const GameEndData loss{.levelNo = levelNo, .ending = "endMovesOut"};
    open(OpenPanelEvent::LEVEL_END_PANEL, loss);
    tap("tryAgainButton");
    EXPECT_THAT(openPanels(), ElementsAre("levelStarPanel"));

    // Takes lives until no full one is left, so that the second retry cannot be paid for.
    while (Context::livesModel().fullLives() > 0)
        Context::livesModel().removeLife(levelNo);
    open(OpenPanelEvent::LEVEL_END_PANEL, loss);
    tap("tryAgainButton");
    // The count is still 1 from the first retry, which shows that the second opened no start
    // panel. The alert for lives carries the level number instead.
    EXPECT_EQ(starts.size(), 1U);
    ASSERT_EQ(refills.size(), 1U);
    EXPECT_EQ(refills[0].get<LevelStartData>().levelNo, levelNo);
}

TEST_F(LevelPanelsTest, TheStartPanelSlidesFromBelowItsCentredPlaceToItsOffset) {
    AutoPopController::events.clear();
    openPanel(OpenPanelEvent::LEVEL_START_PANEL, LevelStartData{levelNo});
    const auto panel = Context::popUpManager().getPanel<LevelStartPanel>();
    ASSERT_TRUE(panel);
    // Read before a single frame is stepped, which is why this test does not go through open(). A
    // panel whose centred place is at y 40 starts 140 below the stage; one whose centred place is
    // above the top starts exactly 100 below, since negative values are cut to 0.
    const double start = panel->y;
    step(SLIDE_FRAMES);
    ASSERT_DOUBLE_EQ(panel->y, panel->offsets->y);
    EXPECT_DOUBLE_EQ(panel->alpha, 1);

    // Lower than the standard start, 100 below the stage, by as much as the centred panel lay below the top.
    EXPECT_DOUBLE_EQ(start, AlignUtil::STAGE_HEIGHT + 100 + std::max(0.0, panel->centredY()));
}

TEST_F(LevelPanelsTest, EachGoalsStampLiesOverItsText) {
    open(OpenPanelEvent::LEVEL_END_PANEL, GameEndData{.levelNo = levelNo, .ending = "endMovesOut", .scoreDone = true});
    const auto goals = as<Sprite>(find("goals"));
    ASSERT_TRUE(goals);
    // A higher child index is drawn later and therefore on top.
    const auto depth = [&](std::string_view name) { return goals->childIndex(find(name, *goals)); };
    for (const auto& [text, stamp] : {std::pair{"txtScoreGoal", "scoreStatus"}, {"txtModeGoal", "modeStatus"}})
        EXPECT_LT(depth(text), depth(stamp)) << stamp;
    // The first row's stamp must also lie below the second row's holder, so the rows are stacked
    // whole, one after the other.
    EXPECT_LT(depth("scoreStatus"), depth("modeHolder")) << "row by row";
}

TEST_F(LevelPanelsTest, EitherWayOutOfALostClimbStepReportsTheFall) {
    int falls = 0;
    Context::dispatcher().on(TreasureClimbEvent::ON_FAIL, &Context::root(), [&] { ++falls; });
    // Both buttons are tried on a fresh panel. The total of 2 at the end means one report for each
    // way out, with no second one when the panel closes.
    for (const char* button : {"continueButton", "closeButton"}) {
        open(OpenPanelEvent::LEVEL_END_PANEL, GameEndData{.levelNo = levelNo,
                                                          .ending = "endExit",
                                                          .isQuest = true,
                                                          .questType = GameModel::QUEST_TREASURE_CLIMB});
        // A lost climb step has no retry.
        EXPECT_FALSE(find("tryAgainButton"));
        tap(button);
        EXPECT_THAT(openPanels(), IsEmpty());
    }
    EXPECT_EQ(falls, 2);
}

TEST_F(LevelPanelsTest, AClimbIsFinishedByItsLastWinAndNotTheOneBefore) {
    SetupMap::FIRST_SESSION = false;
    configure("TREASURE_CLIMB", json::parse(R"({"minLevel": 0, "levelPool": {"easy": [2, 3, 4, 5, 6, 7]},
        "difficultyProbability": [{"range": [0, 9999], "l_1": [1], "l_2": [1], "l_3": [1], "l_4": [1], "l_5": [1]}],
        "rewards": [{"id": 1, "reward": [{"coins": 10}]}]})"));
    TreasureClimbModel& climb = Context::treasureClimbModel();
    // The climb resumes at step 4, so the first win in the loop must leave it unfinished and the
    // second must end it.
    climb.loadData(json::parse(
        R"({"seed": 10010001, "currentQuest": 4, "cooldownTimer": 900, "nextCooldownTimer": 5, "activeFlag": true})"));
    ASSERT_TRUE(climb.isFeatureEnabled());
    const GameEndData won{.levelNo = levelNo,
                          .ending = std::string(GameModel::END_SUCCESS),
                          .isQuest = true,
                          .questType = GameModel::QUEST_TREASURE_CLIMB};
    for (const bool finishes : {false, true}) {
        // These two calls stand in for playing the step: the attempt is registered and its
        // progress saved before the panel for the win opens.
        climb.registerQuestAttempt();
        climb.saveQuestProgress();
        open(OpenPanelEvent::LEVEL_END_PANEL, won);
        tap("continueButton");
        EXPECT_EQ(climb.isFeatureFinished(), finishes) << "at step " << climb.currentQuest();
        // Whether or not the climb is over, the step just won is no longer active.
        EXPECT_FALSE(climb.isQuestActive());
    }
}

TEST_F(LevelPanelsTest, TheOutOfMovesMascotStandsOverTheOfferAndUnderItsHeader) {
    play(ROWS);
    runOutOfMoves();
    const auto alert = Context::popUpManager().getPanel<OutOfMovesAlert>();
    ASSERT_TRUE(alert);
    // A missing object is reported by name and yields -1, so childIndex() is never asked about a
    // null object.
    const auto depth = [&](std::string_view name) {
        const auto object = find(name, *alert);
        EXPECT_TRUE(object) << name;
        return object ? alert->childIndex(object) : -1;
    };
    EXPECT_LT(depth("timer"), depth("character"));
    EXPECT_LT(depth("character"), depth("closeButton"));
}

TEST_F(LevelPanelsTest, TheOutOfMovesMascotIsTheOneOfTheLevelsMode) {
    play(ROWS);
    for (const auto& [mode, texture] : std::vector<std::pair<std::string, std::string>>{{"nut", "panels/sad1"},
                                                                                        {"color", "panels/sad2"},
                                                                                        {"bee", "panels/sad3"},
                                                                                        {"cage", "panels/sad4"},
                                                                                        {"frog", "panels/sad5"}}) {
        SCOPED_TRACE(mode);
        // The mode is changed before the shots run out, because the alert has to find it when it
        // is built.
        Context::levelsModel().getLevel(levelNo)->mode = mode;
        runOutOfMoves();
        const auto alert = Context::popUpManager().getPanel<OutOfMovesAlert>();
        ASSERT_TRUE(alert);
        const auto character = as<Image>(find("character", *alert));
        ASSERT_TRUE(character);
        EXPECT_EQ(character->texture(), ViewBuilder::texture(texture));
        // Without this check a texture missing on both sides would compare equal and pass.
        EXPECT_NE(character->texture(), nullptr);
        alert->close();
        step(SLIDE_FRAMES);
        // Gives the cannon shots again and waits until it can fire, since the next round begins
        // with another last shot.
        game().setBubblesLeft(2);
        stepUntil([] { return cannon().canShoot(aimPoint(90)); });
    }
}

TEST_F(LevelPanelsTest, MoreMovesCostMoreTheSecondTimeAndTheOfferRunsOut) {
    configure("GET_MORE_MOVES_TIME", 3);
    play(ROWS);
    setCoins(100);
    runOutOfMoves();
    // The first offer costs 90 of the 100 coins and gives 5 shots, which leaves 10.
    EXPECT_EQ(as<Button>(find("buyButton"))->label(), "90");
    tap("buyButton");
    step(40);
    EXPECT_EQ(game().bubblesLeft(), 5);
    EXPECT_EQ(Context::userModel().coins(), 10);

    runOutOfMoves();
    EXPECT_EQ(as<Button>(find("buyButton"))->label(), "150");
    // The second offer is left alone. After 120 frames the countdown from 3 shows 1 and the game
    // still runs; 60 more frames use up the time and end it.
    step(120);
    EXPECT_EQ(text("txtTimer"), "1");
    EXPECT_TRUE(game().started());
    step(60);
    EXPECT_FALSE(game().started());
}

TEST_F(LevelPanelsTest, TheCountdownWaitsWhileThePlayerFetchesCoins) {
    configure("GET_MORE_MOVES_TIME", 3);
    play(ROWS);
    setCoins(0);
    runOutOfMoves();
    tap("buyButton");
    // The 600 frames are far more than the 3 seconds allowed, so a countdown that went on behind
    // the no-coins alert would have ended the game.
    step(600);
    EXPECT_EQ(text("txtTimer"), "3");

    // The coins are set before the event goes out, because the offer tries its purchase again on
    // that event. The 5 shots arrive without a second tap on the buy button.
    setCoins(90);
    Context::dispatcher().dispatch(ProductEvent::PAYMENT_SUCCESS);
    step(40);
    EXPECT_EQ(game().bubblesLeft(), 5);
    EXPECT_TRUE(game().started());
}

TEST_F(LevelPanelsTest, ShotsBoughtAfterAStorePurchaseLeaveTheBuyButtonOff) {
    reachTheShopFromTheOffer();
    const auto offer = Context::popUpManager().getPanel<OutOfMovesAlert>();
    ASSERT_TRUE(offer);
    // Searched inside the offer, as the shop is open over it.
    const auto buy = as<Button>(find("buyButton", *offer));
    ASSERT_TRUE(buy);
    ASSERT_TRUE(buy->isEnabled()) << "any other panel's closing gives the button back";

    setCoins(90);
    // The purchase runs within this dispatch, so the button must be off at once, before a frame is
    // stepped. A button still on would let a tap buy a second time.
    Context::dispatcher().dispatch(ProductEvent::PAYMENT_SUCCESS);
    EXPECT_FALSE(buy->isEnabled());
    step(40);
    EXPECT_EQ(game().bubblesLeft(), 5);
}

TEST_F(LevelPanelsTest, AStorePurchaseThatStillFallsShortLeavesTheShopsClosingToRestartTheCountdown) {
    configure("GET_MORE_MOVES_TIME", 3);
    reachTheShopFromTheOffer();
    // No coins were added, so the retried purchase fails and the no-coins alert comes back.
    Context::dispatcher().dispatch(ProductEvent::PAYMENT_SUCCESS);
    step(SLIDE_FRAMES);
    EXPECT_TRUE(Context::popUpManager().getPanel<NoCurrencyAlert>()) << "the purchase fell short again";
    if (const auto shop = Context::popUpManager().getPanel<AddCurrencyPanel>())
        shop->close();
    step(SLIDE_FRAMES);
    // One second and a few frames after the shop closes, the 3 must have become 2. A countdown
    // still waiting would show 3.
    step(FRAMES_PER_SECOND + 5);
    EXPECT_EQ(text("txtTimer"), "2");
}

TEST_F(LevelPanelsTest, EachRescueAlertBuysOnItsOwnTerms) {
    // One row for each alert: the event that opens it, the helper it sells, whether it shows the
    // balance, whether a sale starts the engine, and how its button behaves after a failed try.
    struct Case {
        OpenAlertEvent::Type alert;
        const char* helper;
        bool showsBalance;
        bool startsEngine;
        bool retries; // Its button goes off while it tries, and comes back half a second after a failure.
    };
    play(ROWS);
    // Owns the subscription on the board, and is held here so that it lasts through the three
    // cases.
    const auto listener = make<Object>();
    int engineStarts = 0;
    board().on(BoardEvent::START_ENGINE, listener.get(), [&] { ++engineStarts; });
    for (const Case& c : {Case{OpenAlertEvent::MOVES_BLOW_ALERT, "neutralizeBomb", true, true, false},
                          Case{OpenAlertEvent::NO_POSSIBLE_MOVES_ALERT, "shuffle", false, false, false},
                          Case{OpenAlertEvent::OUT_OF_TIME_ALERT, "extraTime", true, true, true}}) {
        SCOPED_TRACE(c.helper);
        helper(c.helper).amount = 0;
        helper(c.helper).cost = 10;
        setCoins(0);
        openAlert(c.alert);
        step(SLIDE_FRAMES);
        EXPECT_EQ(find("txtBalance") != nullptr, c.showsBalance);
        const auto buy = as<Button>(find("buyButton"));
        ASSERT_TRUE(buy);
        buy->action();
        if (const auto shortfall = Context::popUpManager().getPanel<NoCurrencyAlert>())
            shortfall->close();
        // Checked before a frame is stepped: only the alert that retries has its button off here.
        // Half a second and two frames later the button must be on in all three cases.
        EXPECT_EQ(buy->isEnabled(), !c.retries);
        step(FRAMES_PER_SECOND / 2 + 2);
        EXPECT_TRUE(buy->isEnabled());

        setCoins(10);
        // Reset so that only the sale itself is counted, not the failed try before it.
        engineStarts = 0;
        buy->action();
        EXPECT_EQ(engineStarts, c.startsEngine ? 1 : 0);
        step(SLIDE_FRAMES);
        EXPECT_EQ(openPanels(), std::vector<std::string>{});
    }
}

TEST_F(LevelPanelsTest, AClimbIsGivenUpOnlyAtTheSecondAsking) {
    play(ROWS);
    runOutOfMoves();
    // The game is turned into a climb only after the alert has opened. The tutorials are loaded
    // before the close button is used, because the warning is shown in a tutorial panel.
    game().isQuest = true;
    game().questType = GameModel::QUEST_TREASURE_CLIMB;
    Context::tutorialsModel().loadTutorials(Context::storageManager().gameData()["TUTORIALS"]);
    const auto close = as<Button>(find("closeButton"));
    close->action();
    // The warning is read between the top of the stage and the alert.
    const auto warning = Context::popUpManager().getPanel<TutorialPanel>();
    const auto alert = Context::popUpManager().getPanel<OutOfMovesAlert>();
    ASSERT_TRUE(warning && alert);
    step(SLIDE_FRAMES);
    // Both boxes are taken in stage coordinates, as they belong to different panels and could not
    // be compared otherwise.
    const Rectangle box = find("support", *warning)->boundsIn(nullptr);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.bottom(), find("support", *alert)->boundsIn(nullptr).y);
    // Half a minute passes with the warning up and the game must still be running, so only the
    // second press of the close button gives the climb up.
    step(30 * FRAMES_PER_SECOND);
    EXPECT_TRUE(game().started());
    close->action();
    EXPECT_FALSE(game().started());
}

TEST_F(LevelPanelsTest, APermanentBoosterIsSoldOnceToAPlayerWhoCanPay) {
    helper("guide").type = HelpersModel::PERMANENT_TYPE;
    helper("guide").minLevel = 0;
    // The shortfall serves twice: as the coins missing from the price and as the expected result.
    // One coin short leaves the amount at 0, and the exact price raises it to 1 and leaves no
    // coins.
    for (const int shortfall : {1, 0}) {
        setCoins(helper("guide").cost - shortfall);
        open(OpenPanelEvent::PERMANENT_HELPER_PANEL, Context::helpersModel().getHelper("guide"));
        tap("buyButton");
        EXPECT_EQ(helper("guide").amount, 1 - shortfall);
    }
    EXPECT_EQ(Context::userModel().coins(), 0);
}

TEST_F(LevelPanelsTest, AGoalTooLongForItsLineStaysInItsBoxOrIsToldAsOverflowing) {
    // The first text fits its box once shrunk, the second overflows even when shrunk, and the
    // third fits at full size.
    struct Case {
        std::string_view task;
        std::string key;
        std::string text;
        bool isShrunk;
        bool overflows;
    };
    const Case cases[] = {
        {TaskVO::NUT_TASK, "tooltip_task_nut", "Nussknackerweltmeisterschaft", true, false},
        {TaskVO::BEE_TASK, "tooltip_task_bee", "Bienenschwarmrettungsexpeditionsvorbereitungsausschusssitzung", true,
         true},
        {TaskVO::FROG_TASK, "tooltip_task_frog", "Frogs: %0", false, false},
    };
    Value texts = Value::object();
    // SetUp has already defined the level with its former goals, so the goals are replaced and the
    // level defined again before the panel opens. The texts must be loaded by then too.
    goals.clear();
    for (const Case& each : cases) {
        texts.set(each.key, each.text);
        goals.push_back({.taskType = std::string(each.task), .amount = 5});
    }
    Context::langManager().loadLangObject(texts, "xx");
    Context::langManager().setLocale("xx");
    define(ROWS);
    openStart();

    // Taken from the layout and not from the field, because a short text makes its field narrower
    // than the box.
    const double boxWidth = LayoutManager::askRectangle("LevelStartPanel.txtAmount").width;
    const Ref<LevelStartPanel> panel = Context::popUpManager().getPanel<LevelStartPanel>();
    ASSERT_TRUE(panel);
    const auto tasks =
        std::ranges::find_if(panel->children(), [](const auto& child) { return as<Tasks>(child) != nullptr; });
    ASSERT_NE(tasks, panel->children().end());
    // A reference to the live list, so after the resize below it shows the rebuilt goals. The
    // items come in the order of the cases, which lets one index serve both.
    const auto& items = as<Tasks>(*tasks)->children();
    ASSERT_EQ(items.size(), std::size(cases));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto field = as<TextField>(find("txtAmount", *as<Sprite>(items[i])));
        ASSERT_TRUE(field);
        SCOPED_TRACE(field->text());
        const Rectangle letters = field->textBounds();
        EXPECT_EQ(field->fittedFontSize() < field->fontSize, cases[i].isShrunk);
        EXPECT_EQ(field->overflows(), cases[i].overflows);
        EXPECT_GE(letters.x, 0) << "the text runs out of its box on the left";
        EXPECT_LE(letters.right(), boxWidth) << "the text runs out of its box on the right";
        if (!cases[i].isShrunk) {
            EXPECT_LT(field->width(), boxWidth) << "a short text keeps room that the strip needs";
        }
    }

    // A new screen size builds the goals again from scratch.
    const Ref<DisplayObject> first = items.front();
    // The old goal is held by a reference across the rebuild. It can then be asked whether it was
    // disposed, and no new goal can be mistaken for it by taking its address.
    Context::dispatcher().dispatch(ScreenEvent::RESIZE);
    ASSERT_EQ(items.size(), std::size(cases));
    EXPECT_NE(items.front(), first);
    EXPECT_TRUE(first->isDisposed());
}

// The level's goals stand for a moment and go by themselves, or at a touch; but not at the touch that brought them.
TEST_F(LevelPanelsTest, TheLevelGoalGoesAfterAMomentOrAtALaterTouch) {
    // Frames are counted from 1, so this value never matches and the alert is left to close by
    // itself.
    constexpr int NO_TOUCH = -1;
    struct Case {
        int touchAt; // Frames after it opened.
        int stillThereAt;
        int goneBy;
    };
    // Untouched, the alert still stands at frame 85 and has gone once the slide after frame 90 is
    // over. A touch at frame 5 changes nothing, so it is still there at 30. A touch at frame 20
    // closes it early: present at 19, gone one slide after 20.
    const Case cases[] = {{NO_TOUCH, 85, 90 + SLIDE_FRAMES}, {5, 30, 90 + SLIDE_FRAMES}, {20, 19, 20 + SLIDE_FRAMES}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.touchAt);
        AutoPopController::events.clear();
        Context::popUpManager().closeAllPanels();
        step(SLIDE_FRAMES);
        int closings = 0;
        openAlert(OpenAlertEvent::LEVEL_GOAL_ALERT,
                  LevelGoalAlert::Data{.levelNo = levelNo, .onClose = {&Context::root(), [&closings] { ++closings; }}});
        for (int frame = 1; frame <= each.goneBy; ++frame) {
            step(1);
            if (frame == each.touchAt) {
                const Point middle = find("support")->boundsIn(nullptr).center();
                Context::stage().touch(TouchPhase::Began, middle);
                Context::stage().touch(TouchPhase::Ended, middle);
            }
            if (frame == each.stillThereAt) {
                EXPECT_THAT(openPanels(), ElementsAre("levelGoalAlert"));
                EXPECT_EQ(closings, 0);
            }
        }
        EXPECT_THAT(openPanels(), IsEmpty());
        // The callback runs exactly once, whether time or a touch closed the alert.
        EXPECT_EQ(closings, 1);
    }
}

} // namespace

} // namespace lumbrook
