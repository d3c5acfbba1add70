/*
 * Checks the launcher from the touch to the landed shot: aiming, the guide, the arrows, loading,
 * special shots, boosters, and undo. Most tests start a level with play(), send touches through
 * the stage or call the launcher directly, and let frames pass with step(), finishTurn() or
 * stepUntil() before they read the result. The launcher, the shooting and input systems and the
 * snapshot share one running level, so a turn has to end before another shot can leave. Several
 * tests change static switches or the layout data, which outlast a single play(). The first two
 * plain tests need no level.
 */
#include "core/managers/LayoutManager.h"
#include "core/ui/CustomCursor.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "single/controller/SetupMap.h"
#include "single/events/GameEvent.h"
#include "single/events/HelperEvent.h"
#include "single/model/HelpersModel.h"
#include "single/view/game/Pot.h"
#include "single/view/game/launcher/GuideLine.h"
#include "single/view/game/launcher/SwapArrows.h"
#include "single/view/game/systems/InputSystem.h"
#include "single/view/screens/GameScreen.h"
#include "support/LevelTest.h"

namespace lumbrook {
namespace {

// Adds touches, boosters and undo to the level fixture. The helpers work on whatever level is
// running, so play() has to come first.
class LauncherTest : public LevelTest {
protected:
    // Press and lift are separated by a frame, and one more frame passes after the lift. A tap
    // therefore takes two frames, which matters where something else is moving at the same time.
    static void tap(Point point) {
        currentStage().touch(TouchPhase::Began, point);
        step(1);
        currentStage().touch(TouchPhase::Ended, point);
        step(1);
    }
    // Adds one of the booster before using it, so the stock at the start does not matter. A failed
    // ASSERT leaves this helper only, and the calling test goes on.
    static void use(const std::string& helper) {
        Context::helpersModel().addLocalGift(helper);
        ASSERT_TRUE(Context::helpersModel().useHelper(helper, true));
        step(2);
    }
    static void undo() {
        use("undo");
        // An undo takes time, and shooting is disabled while it runs. Without the wait a following
        // shot would be refused.
        ASSERT_TRUE(stepUntil([] { return !ShootSystem::instance()->disabled(); }));
    }
    // Gives the direction of the last fired bubble. 90 is straight up, smaller angles lean left
    // and larger ones lean right.
    static double shotDegrees() { return MathUtil::radiansToDegrees(cannon().shotBubble()->angle); }
    static std::pair<int, int> loaded() { return {cannon().firstBubble()->color(), cannon().secondBubble()->color()}; }
};

TEST(ShotPath, AWallPutsAShotBackOnItsLineAndAsFarDownAsTheTangentOfItsAngleSaysWhicheverWayItGoes) {
    const Rectangle room{0, 0, 200, 1000};
    const double angle = MathUtil::degreesToRadians(60);
    const double slope = std::tan(angle);

    ShotPath rising({50, 500}, angle);
    // The step carries the centre beyond the line at x = 34, where a bubble meets the wall. The
    // bounce puts it back on that line and lowers it by the overshoot times tan 60, about 1.73
    // units for each unit too far, which for a rising shot is a point of its own path.
    rising.advance();
    const Point before = rising.position();
    ASSERT_TRUE(rising.bounceOffWall(room));
    EXPECT_DOUBLE_EQ(rising.position().x, 34);
    EXPECT_NEAR(rising.position().y, before.y + (34 - before.x) * slope, 1e-9);
    EXPECT_GT(rising.heading().x, 0);

    ShotPath falling({50, 40}, angle);
    falling.advance();
    ASSERT_TRUE(falling.bounceOffCeiling(room));
    ASSERT_GT(falling.heading().y, 0);
    // After the ceiling the shot travels down, still to the left. The wall's correction keeps its
    // sign, so the shot is again moved down by the overshoot times the tangent, not back up along
    // the way it came.
    falling.advance();
    const Point low = falling.position();
    ASSERT_TRUE(falling.bounceOffWall(room));
    EXPECT_DOUBLE_EQ(falling.position().x, 34);
    EXPECT_NEAR(falling.position().y, low.y + (34 - low.x) * slope, 1e-9);
}

TEST(ColorDealer, DealsPresetsFirstThenEveryColourOftenAndNoneThreeTimesRunning) {
    // No fixture sets up a level here, so the test provides the runtime itself before the dealer
    // makes its draws.
    const Runtime runtime;
    ColorDealer dealer(5, {4, 4, 4, 0});
    std::vector<int> dealt;
    for (int draw = 0; draw < 400; ++draw)
        dealt.push_back(dealer.deal({1, 2, 3, 4, 5}));
    EXPECT_THAT(std::vector(dealt.begin(), dealt.begin() + 3), testing::Each(4));
    // The windows begin at index 1 because the presets 4 4 4 break the rule of three at index 0.
    // From index 1 the two remaining 4s count like any other draws: the next one must not be a 4,
    // and each run of 11 has to contain all five colours.
    for (auto window = dealt.begin() + 1; window + 11 < dealt.end(); ++window) {
        EXPECT_FALSE(window[0] == window[1] && window[1] == window[2]);
        EXPECT_EQ(std::set(window, window + 11).size(), 5u);
    }
}

TEST_F(LauncherTest, AimsAtTheFingerOrAwayFromItWithinItsLimits) {
    play({"1 2 3"});
    // Offsets are from the launcher's origin, with y growing downwards. Above it the shot goes
    // towards the finger: 100 right and 100 up gives 135. Nearly level touches are held at 21 and
    // 159. Below it the shot goes away from the finger: 200 right and 200 down gives 45.
    const std::pair<Point, double> cases[] = {
        {{100, -100}, 135}, {{-300, -5}, 21}, {{300, -5}, 159}, {{0, 200}, 90}, {{200, 200}, 45}};
    for (const auto& [offset, degrees] : cases) {
        tap(cannon().origin() + offset);
        EXPECT_NEAR(shotDegrees(), degrees, 1e-6);
        finishTurn();
    }
}

TEST_F(LauncherTest, APullFromBelowAimsAwayFromTheFingerAndTurnsAtTheLimitsOfTheWholeCircle) {
    play({"1 2 3"});
    // With the flag on, a finger above the launcher asks for a downward shot. Offsets (-100, -100)
    // and (100, -100) stand for 225 and 315 degrees counted round the circle, and both stop at the
    // upper limit of 159. With the flag off a finger straight below is held at 21 instead.
    const std::tuple<bool, Point, double> cases[] = {
        {false, {0, 200}, 21},     {false, {-200, 10}, 21},  {false, {200, 10}, 159},
        {true, {0, 200}, 90},      {true, {-100, 100}, 135}, {true, {100, -100}, 159},
        {true, {-100, -100}, 159}, {true, {-200, 10}, 159},  {true, {200, 10}, 21},
    };
    for (const auto& [fromBelow, offset, degrees] : cases) {
        cannon().aimFromBottom = fromBelow;
        // The launcher is aimed directly and nothing is fired, so the cases can follow each other
        // without finishing a turn.
        cannon().aim(cannon().origin() + offset);
        EXPECT_NEAR(MathUtil::radiansToDegrees(cannon().angle()), degrees, 1e-6) << offset.x << " " << offset.y;
    }
}

TEST_F(LauncherTest, TheAimingAreasMeetAtTheLaunchersHeightAndReachThirtyPastEitherWall) {
    play({"1 2 3"});
    // The launcher stands at its layout point, moved with the board.
    const Point launcher = LayoutManager::askPoint("GameScreen.cannon") + SetupMap::BOARD_OFFSET;
    // The cases below are built on this height. If the launcher stood elsewhere they would test
    // other points than the limits they are meant for.
    ASSERT_EQ(cannon().origin().y, launcher.y);
    const Rectangle& space = board().boardSpace;
    // Touch, is an upward aim, is a pull from below.
    const std::tuple<Point, bool, bool> cases[] = {
        {{launcher.x, launcher.y - 1}, true, false},         {{launcher.x, launcher.y}, false, false},
        {{launcher.x, launcher.y + 1}, false, true},         {{launcher.x, SetupMap::BOARD_OFFSET.y}, false, false},
        {{space.left() - 29, launcher.y - 1}, true, false},  {{space.left() - 30, launcher.y - 1}, false, false},
        {{space.right() + 29, launcher.y + 1}, false, true}, {{space.right() + 30, launcher.y + 1}, false, false},
    };
    for (const auto& [touch, isUpward, isPull] : cases) {
        EXPECT_EQ(cannon().isShootLocationPermitted(touch), isUpward) << touch.x << " " << touch.y;
        EXPECT_EQ(cannon().isBottomShootLocationPermitted(touch), isPull) << touch.x << " " << touch.y;
    }
}

TEST_F(LauncherTest, ARefusedShotReturnsNothingAndOnlyForgetsTheLastLandingsColour) {
    play({"1 2 3"});
    // 200 units left of the board's origin, far more than the thirty that an aim may reach past
    // the wall.
    const Point leftOfTheBoard = board().localToGlobal({0, 0}) + Point{-200, 0};
    // Set to a colour by hand so that the reset to 0 can be seen. It happens for the refused shot
    // and again for the accepted one, while the loaded bubble and the moves change only with the
    // latter.
    ShootSystem::instance()->attachedBubbleColor = 3;
    const Ref<CannonBubble> loadedBefore = cannon().firstBubble();
    EXPECT_FALSE(cannon().shoot(leftOfTheBoard));
    EXPECT_EQ(ShootSystem::instance()->attachedBubbleColor, 0);
    EXPECT_EQ(cannon().firstBubble(), loadedBefore);
    EXPECT_EQ(game().bubblesLeft(), 20);

    ShootSystem::instance()->attachedBubbleColor = 3;
    const Ref<CannonBubble> shot = cannon().shoot(aimPoint(90));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot, loadedBefore);
    EXPECT_EQ(cannon().activeBubble(), shot);
    EXPECT_EQ(ShootSystem::instance()->attachedBubbleColor, 0);
    EXPECT_EQ(game().bubblesLeft(), 19);
    // While it is out nothing else leaves, until the launcher loads again.
    EXPECT_FALSE(cannon().shoot(aimPoint(90)));
    cannon().load();
    EXPECT_FALSE(cannon().activeBubble());
}

TEST_F(LauncherTest, ASlipOfTheLiftingFingerDoesNotSpoilTheAim) {
    play({"1 2 3"});
    currentStage().touch(TouchPhase::Began, aimPoint(60));
    currentStage().touch(TouchPhase::Moved, aimPoint(100));
    step(10);
    // This move and the lift come without a frame between them, so neither 120 nor 125 counts. The
    // shot keeps the 100 that was held for ten frames.
    currentStage().touch(TouchPhase::Moved, aimPoint(120));
    currentStage().touch(TouchPhase::Ended, aimPoint(125));
    EXPECT_NEAR(shotDegrees(), 100, 1e-6);
}

TEST_F(LauncherTest, NoShotStartsDuringATurnOrAPause) {
    play({"1 2 3"});
    tap(aimPoint(30));
    step(22);
    // The first shot's turn is still running after 22 frames, so this tap is lost. Of the four
    // taps in the test two are accepted, which takes the moves from 20 to 18.
    tap(aimPoint(90));
    finishTurn();
    game().pauseGame();
    tap(aimPoint(90));
    EXPECT_EQ(game().bubblesLeft(), 19);
    game().resumeGame();
    tap(aimPoint(90));
    EXPECT_EQ(game().bubblesLeft(), 18);
}

TEST_F(LauncherTest, APauseForgetsTheAimAndLeavesTheGuideAndTheArrowsToTheNextTouch) {
    play({"1 2 3"});
    const int moves = game().bubblesLeft();
    currentStage().touch(TouchPhase::Began, aimPoint(60));
    step(1);
    ASSERT_TRUE(cannon().guide().visible);
    ASSERT_FALSE(cannon().swapArrows().touchable);
    // The pause drops the aim but does no tidying: the guide stays visible and the arrows stay
    // off. Both are put right when the old touch is lifted after the pause, and that lift fires
    // nothing.
    game().pauseGame();
    EXPECT_TRUE(cannon().guide().visible);
    EXPECT_FALSE(cannon().swapArrows().touchable);
    game().resumeGame();
    currentStage().touch(TouchPhase::Ended, aimPoint(60));
    step(1);
    EXPECT_EQ(game().bubblesLeft(), moves) << "the forgotten aim fires nothing";
    EXPECT_FALSE(cannon().guide().visible);
    EXPECT_TRUE(cannon().swapArrows().touchable);
}

TEST_F(LauncherTest, TheGuideIsFaintWhileAShotsTurnRunsAndAWonLevelsAimLeavesTheArrowsAlone) {
    play({"1 2 3"});
    tap(aimPoint(60));
    ASSERT_TRUE(ShootSystem::instance()->activeBubble());
    // A shot is still out, so the player can aim but not fire, and the guide is drawn at half
    // opacity. The same touch after the turn gives full opacity.
    currentStage().touch(TouchPhase::Began, aimPoint(100));
    EXPECT_DOUBLE_EQ(cannon().guide().alpha, 0.5);
    currentStage().touch(TouchPhase::Ended, aimPoint(100));
    finishTurn();
    currentStage().touch(TouchPhase::Began, aimPoint(100));
    EXPECT_DOUBLE_EQ(cannon().guide().alpha, 1);
    EXPECT_FALSE(cannon().swapArrows().touchable);
    currentStage().touch(TouchPhase::Ended, aimPoint(100));
    step(1);

    // With the flag set the guide still shows, but aiming no longer switches the arrows off and is
    // not announced to listeners.
    board().gameIsEnding = true;
    int aimingStarts = 0;
    Context::dispatcher().on(GameEvent::AIMING_START, &board(), [&] { ++aimingStarts; });
    currentStage().touch(TouchPhase::Began, aimPoint(100));
    EXPECT_TRUE(cannon().guide().visible);
    EXPECT_TRUE(cannon().swapArrows().touchable);
    EXPECT_EQ(aimingStarts, 0);
    board().gameIsEnding = false;
}

TEST_F(LauncherTest, TheArrowsSwapWithoutShootingAndAShotCompletesTheSwap) {
    settings.set("presetColors", "1,2,3");
    play({"1 2 3"});
    // The next bubble stands within the arrows' area, so a tap on it swaps and costs no move. The
    // presets load 1 and 2, and the swap makes that 2 and 1.
    tap(cannon().secondBubble()->posGlobal());
    EXPECT_EQ(game().bubblesLeft(), 20);
    step(2);
    tap(aimPoint(90));
    EXPECT_EQ(cannon().shotBubble()->color(), 2);
    finishTurn();
    // The 2 has been fired, so the 1 moves up and the remaining preset, 3, comes in behind it.
    EXPECT_EQ(loaded(), std::pair(1, 3));
}

TEST_F(LauncherTest, HeldArrowsBrightenPastFullAndStopAtItAndTurnBackWhenLetGo) {
    play({"1 2 3"});
    const DisplayObject& arrows = *cannon().swapArrows().childAt(0);
    const Point press = cannon().secondBubble()->posGlobal();
    currentStage().touch(TouchPhase::Began, press);
    ASSERT_TRUE(cannon().swapArrows().isMouseOver());
    step(5);
    // The brightening heads for 0.5 + 1.1 = 1.6 over 25 frames and is cut off at 1. After 5 frames
    // the ease gives 0.36, so the opacity is 0.896. By frame 12 the uncut value would be about
    // 1.3, so the cap already holds.
    EXPECT_NEAR(arrows.alpha, 0.5 + 1.1 * ease::QUAD_OUT(5.0 / 25), 1e-6);
    step(7);
    EXPECT_DOUBLE_EQ(arrows.alpha, 1);
    step(20);
    EXPECT_DOUBLE_EQ(arrows.alpha, 1);
    // The finger slides off without lifting. That alone ends the press, and within 30 frames the
    // arrows return to half opacity and to their resting turn of -80 degrees.
    currentStage().touch(TouchPhase::Moved, press + Point{0, -600});
    EXPECT_FALSE(cannon().swapArrows().isMouseOver());
    step(30);
    EXPECT_DOUBLE_EQ(arrows.alpha, 0.5);
    EXPECT_NEAR(MathUtil::radiansToDegrees(arrows.rotation), -80, 1e-6);
}

TEST_F(LauncherTest, TheArrowsAreShownLargerAndTheirAreaIsThreeRectanglesBelowTheirPlace) {
    play({"1 2 3"});
    SwapArrows& control = cannon().swapArrows();
    EXPECT_EQ(control.position(), LayoutManager::askPoint("Cannon.swapArrows"));
    EXPECT_DOUBLE_EQ(control.childAt(0)->scaleX, SetupMap::RATIO);
    const DisplayObject& area = *control.childAt(1);
    // The area is a child of the control, which already stands at the arrows' layout point. Its
    // own y is therefore the difference between the two layout points.
    EXPECT_EQ(area.y, LayoutManager::askPoint("Cannon.swapArea").y - LayoutManager::askPoint("Cannon.swapArrows").y);
    // In the area's own units: on each rectangle, and beside them.
    const std::pair<Point, bool> cases[] = {
        {{0, 10}, true},    {{190, 120}, true}, {{380, 130}, true}, {{200, 30}, true},
        {{-20, 10}, false}, {{300, 30}, false}, {{240, 40}, false}, {{100, 140}, false},
    };
    for (const auto& [point, presses] : cases) {
        currentStage().touch(TouchPhase::Began, area.localToGlobal(point));
        EXPECT_EQ(control.isMouseOver(), presses) << point.x << " " << point.y;
        // The finger is dragged off before it is lifted, so each round also shows that leaving the
        // area ends the press.
        currentStage().touch(TouchPhase::Moved, area.localToGlobal(point) + Point{0, -700});
        EXPECT_FALSE(control.isMouseOver()) << point.x << " " << point.y;
        currentStage().touch(TouchPhase::Ended, area.localToGlobal(point) + Point{0, -700});
        finishTurn();
    }
}

TEST_F(LauncherTest, TheSmashCrossHairIsCentredOnThePointer) {
    play({"1 2 3"});
    use("smash");
    const Point pointer = at(0, 1)->posGlobal();
    currentStage().touch(TouchPhase::Hover, pointer);
    const Ref<Sprite> layer = CustomCursor::CURSORS_LAYER.lock();
    ASSERT_TRUE(layer && layer->numChildren() > 0);
    // The newest cursor is the topmost child of the layer, hence the last index. The layer is held
    // weakly and has to be locked and checked before use.
    const DisplayObject& cursor = *layer->childAt(layer->numChildren() - 1);
    // The shift of 22 on both axes is half of a picture about 44 wide and high, which puts its
    // middle on the pointer.
    EXPECT_EQ(cursor.position(), pointer + (Point{-22, -22}));
    const Rectangle box = cursor.boundsIn(&currentStage());
    EXPECT_NEAR(distance(box.center(), pointer), 0, 0.5); // Within the pixel that the baked size rounds to.
}

TEST_F(LauncherTest, TheSpaceKeyAndTheRightButtonSwapAnyButASpecialShot) {
    settings.set("presetColors", "1,2");
    play({"1 2 3"});
    currentStage().dispatch(KeyboardEvent::KEY_DOWN, {.key = Key::Space});
    // Gives the swap time to end before the next one is asked for.
    step(20);
    EXPECT_EQ(loaded(), std::pair(2, 1));
    currentStage().dispatch(MouseEvent::RIGHT_CLICK);
    step(20);
    EXPECT_EQ(loaded(), std::pair(1, 2));

    use("rocket");
    // A swap is asked for while a rocket is loaded. The rocket has to stay in front even after the
    // time that a swap would need.
    currentStage().dispatch(MouseEvent::RIGHT_CLICK);
    step(20);
    EXPECT_TRUE(cannon().firstBubble()->is(Bubble::ROCKET_TYPE));
}

TEST_F(LauncherTest, AColourThatLeavesTheBoardLeavesTheLauncher) {
    settings.set("presetColors", "1,1,1");
    play({"2 - - - 1 1"});
    // From 1,4 the shot touches both 1s at 0,4 and 0,5, and all three pop. Only the 2 is left on
    // the board, so the two 1s that the presets had put into the launcher become 2s.
    shootAt(1, 4);
    EXPECT_EQ(loaded(), std::pair(2, 2));
}

TEST_F(LauncherTest, SpecialShotsQueueUpAndAMeteoritePushesTheLoadedOneBack) {
    play({"1 2 3"});
    const auto types = [] { return std::pair(cannon().firstBubble()->type(), cannon().secondBubble()->type()); };
    use("fairy");
    EXPECT_EQ(game().bubblesLeft(), 21);
    // The meteorite takes the loaded place and the fireball moves back to the next one. Like the
    // booster before it, this load adds a move.
    cannon().loadSpecial(Bubble::METEORITE_TYPE);
    EXPECT_EQ(types(), std::pair(Bubble::METEORITE_TYPE, Bubble::FIREBALL_TYPE));

    // Three shots fill both places of the launcher and one in the queue, so the meteorite and the
    // earlier fireball are replaced and never fired. The false adds no move: 20 + 1 for the
    // booster + 1 for the meteorite - 4 shots = 18.
    cannon().loadSpecial(Bubble::FIREBALL_TYPE, 3, false);
    std::vector<Bubble::Type> fired;
    for (int column = 5; column < 9; ++column) {
        shootAt(0, column);
        fired.push_back(cannon().shotBubble()->type());
    }
    EXPECT_THAT(fired, testing::ElementsAre("fireball", "fireball", "fireball", "bubble"));
    EXPECT_EQ(game().bubblesLeft(), 18);
    EXPECT_EQ(game().activeHelper(), "");
}

TEST_F(LauncherTest, AQueuedSpecialShotHoldsThePresetColoursBackUntilTheLauncherTakesIt) {
    settings.set("presetColors", "1,1,2,3");
    play({"1 2 3"});
    // The first two presets, 1 and 1, are already loaded. Two of the fireballs take their places
    // and the third goes to the head of the queue, in front of the unused 2 and 3.
    cannon().loadSpecial(Bubble::FIREBALL_TYPE, 3, false);
    using Preset = ColorDealer::Preset;
    EXPECT_THAT(cannon().presetBubbles(), testing::ElementsAre(Preset(Bubble::FIREBALL_TYPE), Preset(2), Preset(3)));

    // While the type stands at the head every draw gives 0, until the load makes the next bubble of it.
    fire(90);
    EXPECT_THAT(cannon().presetBubbles(), testing::ElementsAre(Preset(2), Preset(3)));
    EXPECT_EQ(cannon().lastUsed(), 0);
    EXPECT_TRUE(cannon().secondBubble()->is(Bubble::FIREBALL_TYPE));
    finishTurn();

    // Then the fireballs' colours, which are never on the board, draw the presets.
    std::vector<std::pair<Bubble::Type, int>> fired{{cannon().shotBubble()->type(), cannon().shotBubble()->color()}};
    for (int column = 5; column < 8; ++column) {
        shootAt(0, column);
        fired.emplace_back(cannon().shotBubble()->type(), cannon().shotBubble()->color());
    }
    using Fired = std::pair<Bubble::Type, int>;
    // The first fireball left before any colour was drawn for it. The other two took the presets 2
    // and 3, and that empties the queue.
    EXPECT_EQ(fired[0], Fired(Bubble::FIREBALL_TYPE, Bubble::SPECIAL_COLOR));
    EXPECT_EQ(fired[1], Fired(Bubble::FIREBALL_TYPE, 2));
    EXPECT_EQ(fired[2], Fired(Bubble::FIREBALL_TYPE, 3));
    EXPECT_TRUE(cannon().presetBubbles().empty());
}

TEST_F(LauncherTest, AnUndoBringsASpecialShotBackMatchingEveryColour) {
    play({"1 2 3"});
    cannon().loadSpecial(Bubble::RAINBOW_TYPE, 2);
    // The check gives both rainbows a colour from the board, here 1 to 3. The undo below must not
    // bring that drawn colour back but the special one.
    cannon().checkColors();
    ASSERT_TRUE(cannon().firstBubble()->is(Bubble::RAINBOW_TYPE));
    EXPECT_THAT(cannon().firstBubble()->color(), testing::AllOf(testing::Ge(1), testing::Le(3)));
    EXPECT_THAT(cannon().secondBubble()->color(), testing::AllOf(testing::Ge(1), testing::Le(3)));
    shootAt(0, 5);
    undo();
    ASSERT_TRUE(cannon().firstBubble()->is(Bubble::RAINBOW_TYPE));
    EXPECT_EQ(cannon().firstBubble()->color(), Bubble::SPECIAL_COLOR);
}

TEST_F(LauncherTest, AMeteoritePushesTheLoadedShotOverTheOneBehindIt) {
    play({"1 2 3"});
    cannon().loadSpecial(Bubble::FIREBALL_TYPE, 3, false);
    // The launcher holds two fireballs and the queue one. The meteorite pushes the loaded fireball
    // onto the place behind it, where it replaces the one that waited there, so only two of the
    // three are fired.
    cannon().loadSpecial(Bubble::METEORITE_TYPE);
    std::vector<Bubble::Type> fired;
    for (int column = 4; column < 9; ++column) {
        shootAt(0, column);
        fired.push_back(cannon().shotBubble()->type());
    }
    EXPECT_THAT(fired, testing::ElementsAre("meteorite", "fireball", "fireball", "bubble", "bubble"));

    // With the last shot loaded nothing waits behind it: the plain one is lost, and the gift's move draws anew.
    game().setBubblesLeft(2);
    shootAt(0, 9);
    ASSERT_FALSE(cannon().secondBubble());
    // The one move left becomes two with this load, which is why a bubble is drawn for the place
    // behind the meteorite.
    cannon().loadSpecial(Bubble::METEORITE_TYPE);
    EXPECT_TRUE(cannon().firstBubble()->is(Bubble::METEORITE_TYPE));
    ASSERT_TRUE(cannon().secondBubble());
    EXPECT_TRUE(cannon().secondBubble()->is(Bubble::NORMAL_TYPE));
}

TEST_F(LauncherTest, AShotThatTheLauncherRefusesStillTakesTheStepThatTheUndoGivesBack) {
    play({"1 2 3"});
    shootAt(0, 5);
    ASSERT_EQ(utils().history().save->bubblesLeft, 20);
    const Point leftOfTheBoard = board().localToGlobal({0, 0}) + Point{-200, 0};
    ASSERT_FALSE(cannon().canShoot(leftOfTheBoard));
    // The shooting system takes its snapshot before the launcher refuses. The saved count goes
    // from 20 to 19, so an undo now returns to the moment of the refused shot and the first shot
    // can no longer be taken back.
    ShootSystem::instance()->shoot(leftOfTheBoard);
    EXPECT_FALSE(ShootSystem::instance()->activeBubble());
    EXPECT_EQ(utils().history().save->bubblesLeft, 19);
}

TEST_F(LauncherTest, OneSnapshotAtATimeAndAnUndoUsesItUp) {
    play({"1 2 3"});
    EXPECT_FALSE(utils().undo());
    shootAt(0, 5);
    ASSERT_TRUE(utils().save());
    EXPECT_EQ(utils().save()->bubblesLeft, 20);
    // A new snapshot replaces the old one: 20, from before the shot, gives way to the present 19.
    // The undo therefore leaves the count at 19 and uses the snapshot up, so a second undo has
    // nothing to work on.
    utils().createBoardSnapshot();
    EXPECT_EQ(utils().save()->bubblesLeft, 19);
    EXPECT_TRUE(utils().undo());
    EXPECT_FALSE(utils().save());
    EXPECT_FALSE(utils().undo());
    EXPECT_EQ(game().bubblesLeft(), 19);
}

TEST_F(LauncherTest, UndoIsOnByDefaultAndWhenOffNeitherAShotNorTheToolboxTakesASnapshot) {
    EXPECT_TRUE(Board::UNDO_ENABLED);
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        // The static switch is set before the level starts. A snapshot can come from a shot or
        // from a direct call, and both are tried under each setting.
        Board::UNDO_ENABLED = enabled;
        play({"1 2 3"});
        shootAt(0, 5);
        EXPECT_EQ(utils().save().has_value(), enabled);
        utils().createBoardSnapshot();
        EXPECT_EQ(utils().save().has_value(), enabled);
        EXPECT_EQ(utils().undo(), enabled);
    }
}

TEST_F(LauncherTest, AGiftOfSeveralSpecialShotsPutsOneMoveIntoTheUndo) {
    play({"1 2 3"});
    shootAt(0, 5);
    ASSERT_TRUE(utils().history().save);
    const int saved = utils().history().save->bubblesLeft;
    // Two rockets add two moves to the game, 19 + 2 = 21, but a single one to the snapshot, 20 + 1
    // = 21.
    cannon().loadSpecial(Bubble::ROCKET_TYPE, 2);
    EXPECT_EQ(game().bubblesLeft(), 21);
    EXPECT_EQ(utils().history().save->bubblesLeft, saved + 1);
}

TEST_F(LauncherTest, TheFirstTwoBubblesAreDealtBeforeTheMascotTakesItsFirstChance) {
    const std::vector<std::string> rows{"1 2 3 4 5"};
    // Leaves the running level, waits for the screen change to end, and enters the level again
    // with a known seed. The seed has to be set before enter(), as the first pair is drawn while
    // the level starts.
    const auto dealtFrom = [&](std::uint64_t seed) {
        game().endGame(GameModel::END_EXIT);
        stepUntil([] { return !Context::screensManager().isChanging(); });
        runtime().reseed(seed);
        enter();
        return loaded();
    };
    play(rows);
    Value& layout = LayoutManager::LAYOUT_DATA.edit("Cannon");
    const std::string place = fmt::format("char_{}", GameModel::slingshotNumber(board().levelVO().mode));
    const Value mascotPlace = layout[place];
    // Without this check a wrong key would make both runs launchers without a mascot, and the
    // comparison would hold for nothing.
    ASSERT_TRUE(mascotPlace);
    // The mascot's first idle run is a draw of its own. Made after the first load, it leaves the first pair to the
    // same draws as a launcher without a mascot has.
    for (const std::uint64_t seed : {3, 11, 29}) {
        const std::pair<int, int> withMascot = dealtFrom(seed);
        // The mascot's place is taken out of the layout for the second run and put back at the end
        // of the round, so that the next seed again starts with a mascot.
        layout.erase(place);
        EXPECT_EQ(dealtFrom(seed), withMascot) << "seed " << seed;
        layout.set(place, mascotPlace);
    }
}

TEST_F(LauncherTest, WithoutAPlaceForTheMascotTheBubblesMoveAtOnce) {
    settings.set("presetColors", "1,2,3");
    play({"1 2 3"});
    // The places of all five slingshots are erased, so the level's mode does not matter. The
    // launcher already built is not the one under test; the next play() makes one from the changed
    // layout.
    for (int number = 1; number <= 5; ++number)
        LayoutManager::LAYOUT_DATA.edit("Cannon").erase(fmt::format("char_{}", number));
    play({"1 2 3"});
    cannon().swapBubbles();
    EXPECT_EQ(loaded(), std::pair(2, 1));
    // No frame has passed since the swap. The bubble is already at its resting point, so nothing
    // is left to animate, and the same holds after the shot below.
    EXPECT_EQ(cannon().firstBubble()->position(), Point{});
    fire(90);
    EXPECT_EQ(cannon().firstBubble()->color(), 1);
    EXPECT_EQ(cannon().firstBubble()->position(), Point{});
}

TEST_F(LauncherTest, TheSlingshotStandsBehindTheQueueAndTheGuideComesWithTheFirstAim) {
    play({"1 2 3"});
    // hasGuide() only looks. guide() hands one out even before an aim, so asking through it here
    // would spoil the check.
    EXPECT_FALSE(cannon().hasGuide());
    // The slingshot's parts have no accessor in use here, so their container is reached as the
    // parent of the move counter.
    const Sprite& parts = *cannon().movesLeftBar()->parent();
    // Back to front: the slingshot's parts, the arrows, the count, the loaded bubble, the next one.
    EXPECT_EQ(parts.childIndex(&cannon().swapArrows()), parts.childIndex(cannon().movesLeftBar()) - 1);
    EXPECT_LT(parts.childIndex(cannon().movesLeftBar()), parts.childIndex(cannon().firstBubble()));
    EXPECT_LT(cannon().childIndex(&parts), cannon().childIndex(cannon().secondBubble()));
    EXPECT_EQ(cannon().childIndex(cannon().secondBubble()), cannon().numChildren() - 1);
    EXPECT_FALSE(cannon().movesLeftBar()->touchable);
    // Nothing yet to show or hide.
    cannon().hideGuide();
    cannon().showGuide();
    EXPECT_FALSE(cannon().hasGuide());

    cannon().aim(cannon().origin() + Point{0, -300});
    ASSERT_TRUE(cannon().hasGuide());
    EXPECT_EQ(cannon().guide().color, cannon().firstBubble()->color());
}

TEST_F(LauncherTest, ATutorialBorrowsTheSlingshotWithTheLoadedBubbleAloneAndGivesItBackUnderTheNextOne) {
    play({"1 2 3"});
    const Ref<CannonBubble> first = cannon().firstBubble();
    const Ref<CannonBubble> second = cannon().secondBubble();
    const Point firstAt = first->posGlobal();
    const Point secondAt = second->posGlobal();
    const auto panel = currentStage().add<Sprite>();
    // The panel is placed off the origin on purpose. The bubble keeps its global position only if
    // its local one is converted when it changes parent.
    panel->setPosition({5, 7});

    cannon().moveSlingshotParts(panel);
    EXPECT_TRUE(panel->contains(first));
    EXPECT_TRUE(panel->contains(cannon().movesLeftBar()));
    // Borrowing the parts makes the guide as well, although nothing has been aimed yet.
    EXPECT_TRUE(cannon().hasGuide());
    EXPECT_EQ(second->parent(), &cannon());
    EXPECT_EQ(cannon().swapArrows().parent(), &cannon());
    EXPECT_EQ(first->posGlobal(), firstAt);

    // Passing the launcher itself gives the parts back. They become its direct children, so the
    // order is checked on the launcher and not on the former container.
    cannon().moveSlingshotParts(&cannon());
    EXPECT_FALSE(panel->contains(first));
    EXPECT_EQ(first->posGlobal(), firstAt);
    EXPECT_EQ(second->posGlobal(), secondAt);
    // What came back goes on top, the arrows and the next bubble last.
    EXPECT_EQ(cannon().childIndex(second), cannon().numChildren() - 1);
    EXPECT_EQ(cannon().childIndex(&cannon().swapArrows()), cannon().numChildren() - 2);
}

TEST_F(LauncherTest, TheElasticTurnsWithTheSlingshotAboutTheLaunchersOrigin) {
    play({"1"});
    // The parts are found by index, 0 for the slingshot and 2 for the elastic. A change in the
    // order in which they are added has to be followed here.
    const Sprite& parts = *cannon().movesLeftBar()->parent();
    const Ref<DisplayObject> sling = parts.childAt(0);
    const auto elastic = as<AnimationClip>(parts.childAt(2));
    ASSERT_TRUE(elastic);
    // Straight up and both limits of the aim, so the widest turns either way are covered.
    for (const double degrees : {90.0, 159.0, 21.0}) {
        SCOPED_TRACE(degrees);
        cannon().setAngle(degrees);
        EXPECT_DOUBLE_EQ(elastic->rotation, sling->rotation);
        // One unit left of the slingshot's pivot and two below it, however the slingshot turns.
        const Point onSling = sling->globalToLocal(elastic->localToGlobal({}));
        EXPECT_NEAR(onSling.x, -1, 1e-9);
        EXPECT_NEAR(onSling.y, 2, 1e-9);
    }
}

TEST_F(LauncherTest, TheNextBubbleShowsAtItsFullSizeAsTheLoadEnds) {
    play({"1 2 3"});
    fire(90);
    const Ref<CannonBubble> next = cannon().secondBubble();
    ASSERT_TRUE(next);
    ASSERT_FALSE(next->visible) << "hidden while the mascot hands the bubble over";
    // The size is read while the bubble is hidden. stepUntil() stops as soon as the bubble is
    // visible, so a bubble that grew into place would show a different size.
    const double size = next->scaleX;
    ASSERT_TRUE(stepUntil([&] { return next->visible; }));
    EXPECT_EQ(next->scaleX, size);
}

TEST_F(LauncherTest, AnEmptySlingLeavesTheGuideInTheFirstColour) {
    play({"3 3 3"});
    // The first aim makes the guide, which has to exist before the sling runs empty. With one move
    // left the shot leaves nothing to load, and the guide falls back to colour 1 although the
    // board holds only 3s.
    cannon().setAngle(90);
    game().setBubblesLeft(1);
    fire(90);
    step(1);
    EXPECT_FALSE(cannon().firstBubble());
    EXPECT_EQ(cannon().guide().color, 1);
}

TEST_F(LauncherTest, ARacoonBitesOnlyALauncherWithAMascotThatIsFreeAndHasMovesLeft) {
    settings.set("presetColors", "1,2,3");
    struct Case {
        bool mascot;
        int movesLeft;
        bool bitten;
    };
    // The case without a mascot has to stay last, because the erased layout places are not put
    // back and would affect any case after it.
    for (const Case c : {Case{true, 20, true}, Case{true, 0, false}, Case{false, 20, false}}) {
        SCOPED_TRACE(testing::Message() << c.mascot << " " << c.movesLeft);
        if (!c.mascot)
            for (int number = 1; number <= 5; ++number)
                LayoutManager::LAYOUT_DATA.edit("Cannon").erase(fmt::format("char_{}", number));
        play({"1 2 3"});
        game().setBubblesLeft(c.movesLeft);
        // Holding a reference keeps the old bubble alive, so it can be compared with the new one
        // and asked whether it was disposed.
        const Ref<CannonBubble> loadedBefore = cannon().firstBubble();
        cannon().removeFirstBubble();
        EXPECT_EQ(cannon().firstBubble() != loadedBefore, c.bitten);
        EXPECT_EQ(loadedBefore->isDisposed(), c.bitten);
    }
}

TEST_F(LauncherTest, ARainbowPopsEveryGroupItTouchesAndARocketAllInItsWay) {
    play({"4 - - 1 1 2 - - 3"});
    use("rainbow");
    // From 1,4 the rainbow touches the 1 at 0,4 and the 2 at 0,5. The pair of 1s goes, and so does
    // the single 2, which has no second bubble of its colour beside it.
    shootAt(1, 4);
    EXPECT_EQ(picture(), "4 - - - - - - - 3");

    play({"4 4 4 4 1 2 1 4 4 4 4", "- - - - 3 3", "- - - - - 5"});
    use("rocket");
    // Straight up the middle the rocket takes the 5, both 3s and the 2 at column 5, and leaves the
    // 1s on either side. The new level starts with 20 moves, the booster adds one and the shot
    // takes one.
    fire(90);
    finishTurn();
    EXPECT_EQ(picture(), "4 4 4 4 1 - 1 4 4 4 4");
    EXPECT_EQ(game().bubblesLeft(), 20);
}

TEST_F(LauncherTest, AFireballTurnsItsPictureOverAtAWallAndARocketDoesNot) {
    for (const auto& [booster, turnsOver] : {std::pair{"fairy", true}, std::pair{"rocket", false}}) {
        SCOPED_TRACE(booster);
        play({"1 - - - - - - - - - 1"});
        use(booster);
        fire(30);
        const Ref<CannonBubble> shot = ShootSystem::instance()->activeBubble();
        const double scaleBefore = shot->scaleX;
        // At 30 degrees the shot flies left with a positive speed.x. The value turns negative at
        // the wall, so the wait ends with the bounce.
        ASSERT_TRUE(stepUntil([&] { return shot->speed.x < 0; }));
        EXPECT_EQ(shot->scaleX, turnsOver ? -scaleBefore : scaleBefore);
    }
}

TEST_F(LauncherTest, UndoRestoresTheBoardTheLauncherEveryGoalAndABite) {
    goals = {{.taskType = "colorTask", .target = 1, .amount = 9}, {.taskType = "colorTask", .target = 2, .amount = 9}};
    settings.set("presetColors", "1,3,2");
    play({"3 - - - 1 1 - 3*", "- - - - - 2", "- - - - - - 2"});
    at(0, 0)->bite();
    at(0, 0)->countdownMosquito();
    // One pop short of the number that covers the outer pots, so the shot below sets that off and
    // the undo has lids and fire mode to take back.
    game().consecutivePops = GameModel::OUTER_LIDS_POPS - 1;
    const std::string before = picture();

    // The shot joins the 1s at 0,4 and 0,5. When they pop, the 2 at 1,5 loses its hold and takes
    // the 2 at 2,6 with it, which counts two for the second goal.
    shootAt(1, 3);
    ASSERT_EQ(game().tasks[1].achieved, 2);
    ASSERT_EQ(utils().fireMode().level(), 1);
    undo();
    settle();

    EXPECT_EQ(picture(), before);
    EXPECT_EQ(at(0, 0)->toObject().mosquitoCounter, 4);
    EXPECT_THAT(game().tasks, testing::Each(testing::Field(&TaskVO::achieved, 0)));
    EXPECT_EQ(game().score, 0);
    EXPECT_EQ(game().bubblesLeft(), 20);
    EXPECT_FALSE(board().dropSystem().pots()[0]->isCovered());
    EXPECT_EQ(loaded(), std::pair(1, 3));
    EXPECT_FALSE(utils().history().undo());
    // The launcher had already drawn the 2 as its next bubble before the undo. Firing the 1 again
    // and getting 3 and 2 shows that the presets were put back as well.
    shootAt(0, 10);
    EXPECT_EQ(loaded(), std::pair(3, 2));
}

TEST_F(LauncherTest, TheGuideEndsOneDotBeyondItsFirstWallAndSkipsNoDotBeforeIt) {
    play({"1 1 1 1 1 1 1 1 1 1 1"});
    cannon().setAngle(90); // The guide is made at the first aim.
    GuideLine& guide = cannon().guide();
    guide.visible = true;
    const double wall = board().boardSpace.x + Bubble::BUBBLE_WALL_COLLISION_OFFSET;
    for (double degrees = 25; degrees <= 45; degrees += 0.5) {
        cannon().setAngle(degrees);
        step(1);
        std::vector<Point> dots;
        for (const Ref<Image>& dot : guide.dots())
            dots.push_back(dot->parent()->localToGlobal(dot->position()));
        // Sorted from the launcher upwards, since y grows downwards. The dot on the wall's line
        // can then be compared with the dots just before and just after it.
        std::ranges::sort(dots, std::ranges::greater(), &Point::y);
        const auto corner = std::ranges::find_if(dots, [&](Point dot) { return std::abs(dot.x - wall) < 0.01; });
        ASSERT_NE(corner, dots.end()) << degrees;
        // Makes sure that there is a dot before the one at the wall, because corner[-1] is read
        // below.
        ASSERT_GE(corner, dots.begin() + 1) << degrees;
        EXPECT_EQ(dots.end() - corner, 2) << degrees;
        // Behind the wall the dots are again a full 45 apart. The last gap before it may be
        // shorter, as the dot at the wall stands where the line meets it, but it must not be
        // longer, which would mean that a dot was left out.
        EXPECT_NEAR(distance(corner[0], corner[1]), 45, 0.01) << degrees;
        EXPECT_LE(distance(corner[-1], corner[0]), 45) << degrees;
        EXPECT_NEAR(distance(cannon().origin(), dots.front()), 45 * SetupMap::RATIO, 0.01) << degrees;
    }
}

TEST_F(LauncherTest, AGuideDrawsForTheAngleItIsGivenIntoItsContainerAndShowsTheTrailOfItsLastShotOnTheBoardsView) {
    play({"1"});
    Sprite& view = *board().parent();
    const auto guide = view.add<GuideLine>(false);
    guide->position(board());
    guide->container = view.add<Sprite>();
    guide->visible = true;
    const Point origin = cannon().origin();
    for (const double degrees : {90.0, 60.0}) {
        const double angle = MathUtil::degreesToRadians(degrees);
        guide->update(angle);
        step(1);
        ASSERT_FALSE(guide->dots().empty()) << degrees;
        const Image& first = *guide->dots().front();
        EXPECT_EQ(first.parent(), guide->container.get());
        // Subtracted because 90 degrees points up while y grows downwards: at 90 the first dot
        // lies straight above the origin, and at 60 it lies up and to the left.
        const Point expected = origin - Point{std::cos(angle), std::sin(angle)} * (45 * SetupMap::RATIO);
        EXPECT_NEAR(distance(view.localToGlobal(first.position()), expected), 0, 1e-6) << degrees;
    }

    std::vector<Point> saved;
    for (const Ref<Image>& dot : guide->dots())
        saved.push_back(dot->position());
    // Emptied before saving, so that the trail shown holds the present dots and nothing else.
    guide->clearGhostTrial();
    guide->saveGhostTrial();
    guide->showGhostTrial();
    const int count = static_cast<int>(saved.size());
    ASSERT_GE(view.numChildren(), count);
    for (int i = 0; i < count; ++i) {
        // The ghosts are added to the board's parent on top of everything else, so they are its
        // last children, in the order of the dots.
        const DisplayObject& ghost = *view.childAt(view.numChildren() - count + i);
        EXPECT_EQ(ghost.position(), saved[i]) << i;
        EXPECT_DOUBLE_EQ(ghost.alpha, 0.5) << i;
    }

    // Disposing the guide removes its dots from the container it was given, while the container
    // itself remains.
    guide->dispose();
    EXPECT_EQ(guide->container->numChildren(), 0);
}

TEST_F(LauncherTest, InACageLevelTheGuideTurnsDownOnTheCeilingsLineOnceItHasComeUpToTheTopOfTheStage) {
    goals = {{.taskType = "cageTask"}};
    // Six empty rows put the caged piece well below the ceiling, and the steep angles on either
    // side of it let the guide reach the top.
    play({"-", "-", "-", "-", "-", "-", "- - - - - n"});
    ASSERT_TRUE(board().isCageLevel());
    cannon().setAngle(90);
    GuideLine& guide = cannon().guide();
    guide.visible = true;
    const double ceiling = board().boardSpace.top() + Bubble::BUBBLE_WALL_COLLISION_OFFSET;
    for (const double degrees : {65.0, 70.0, 110.0, 115.0}) {
        cannon().setAngle(degrees);
        step(1);
        std::vector<double> heights;
        for (const Ref<Image>& dot : guide.dots())
            heights.push_back(dot->parent()->localToGlobal(dot->position()).y);
        ASSERT_FALSE(heights.empty()) << degrees;
        // The smallest y is the highest dot. It lies exactly on the ceiling's line, so the guide
        // turns there and does not run on beyond it.
        EXPECT_NEAR(std::ranges::min(heights), ceiling, 1e-6) << degrees;
    }
}

TEST_F(LauncherTest, TheLaunchersGuideIsExtendedWhenTheGuideBoosterCameBeforeItsFirstAim) {
    play({"1"});
    // The switch is read when the guide is made, which happens in the next line. It is static, so
    // it is put back before the result is checked.
    GameScreen::ENABLE_EXTENDED_AIM = true;
    const bool isExtended = cannon().guide().isExtended;
    GameScreen::ENABLE_EXTENDED_AIM = false;
    EXPECT_TRUE(isExtended);
}

TEST_F(LauncherTest, AHiddenGuideStillFindsWhereAShotThatMissesEveryBubbleStopsBelowTheTopOfTheStage) {
    play({"1"});
    cannon().setAngle(90);
    GuideLine& guide = cannon().guide();
    guide.visible = false;
    // Cleared so that a stop point left from the aim above cannot pass for a new one. The frame
    // that follows has to find it again while the guide is hidden.
    guide.bubbleStopPoint.reset();
    step(1);
    ASSERT_TRUE(guide.bubbleStopPoint);
    // The first point above 34 stage units from the top, half a 34-unit step back.
    EXPECT_GE(guide.bubbleStopPoint->y, 17);
    // A point that has come above 34 lies between 0 and 34, and half a step of 17 is added to it.
    // The result is at least 17 and below 51.
    EXPECT_LT(guide.bubbleStopPoint->y, 51);
    EXPECT_NEAR(guide.bubbleStopPoint->x, cannon().origin().x, 1e-6);
}

TEST_F(LauncherTest, TheBubbleBehindTheSlingWaitsThroughZeroShotsAndIsLoadedWhenTheyComeBack) {
    play({"1 2 3"});
    // The level has already loaded two bubbles, and lowering the moves does not take the second
    // one away.
    game().setBubblesLeft(1);
    const Ref<CannonBubble> waiting = cannon().secondBubble();
    ASSERT_TRUE(waiting);
    shootAt(0, 8);
    EXPECT_FALSE(cannon().firstBubble());
    EXPECT_EQ(cannon().secondBubble(), waiting);
    // With a move back the waiting bubble itself is loaded, not a new one, and another is drawn
    // behind it although a single move is left.
    game().setBubblesLeft(1);
    step(30);
    EXPECT_EQ(cannon().firstBubble(), waiting);
    EXPECT_TRUE(cannon().secondBubble());
}

TEST_F(LauncherTest, ShotsBoughtAfterTheLastOneSurviveItsUndo) {
    for (const auto& [helper, bought] : {std::pair("extraMoves", 5), std::pair("extraMoves_1", 1)}) {
        play({"1 2 3"});
        game().setBubblesLeft(1);
        // This uses the last move, so the count after the booster is exactly what was bought: 0 +
        // 5 or 0 + 1.
        shootAt(0, 8);
        use(helper);
        step(40);
        ASSERT_EQ(game().bubblesLeft(), bought);
        EXPECT_TRUE(cannon().firstBubble() && cannon().secondBubble());
        Context::popUpManager().closeAllPanels();
        undo();
        EXPECT_EQ(picture(), "1 2 3");
        // The undo gives back the undone shot and keeps the bought ones, so it ends with 6 or 2
        // and not with the count of 1 from before the shot.
        EXPECT_EQ(game().bubblesLeft(), bought + 1);
    }
}

TEST_F(LauncherTest, ASmashLetsTheLauncherLookAtTheColoursBeforeWhatHungFromTheBubbleDrops) {
    settings.set("presetColors", "2,2");
    play({"1 - - 3", "2"});
    use("smash");
    // The 2 at 1,0 hangs from this bubble and falls with it. Only a 3 remains, but the launcher
    // keeps both its 2s, because it compared colours while the 2 was still on the board.
    tap(at(0, 0)->posGlobal());
    ASSERT_TRUE(stepUntil([] { return InputSystem::instance()->mode() == InputSystem::NORMAL_MODE; }));
    EXPECT_EQ(picture(), "- - - 3");
    EXPECT_EQ(loaded(), std::pair(2, 2));
}

TEST_F(LauncherTest, ASmashCostsNoShotAndItsUndoGivesTheBoosterBack) {
    play({"1 2 3", "- - 4"});
    // The stock is read before use() adds one. The smash spends that one and the undo returns it,
    // so the end is the starting stock plus one.
    const int stock = Context::helpersModel().getHelper("smash")->amount;
    use("smash");
    // A tap on an empty place strikes nothing, and the booster stays ready for the next tap.
    tap(board().localToGlobal(grid().getCellPosition(3, 3)));
    EXPECT_EQ(InputSystem::instance()->mode(), InputSystem::SMASH_MODE);
    tap(at(0, 2)->posGlobal());
    ASSERT_TRUE(stepUntil([] { return InputSystem::instance()->mode() == InputSystem::NORMAL_MODE; }));
    EXPECT_EQ(picture(), "1 2");
    EXPECT_EQ(game().bubblesLeft(), 20);

    undo();
    EXPECT_EQ(picture(), "1 2 3 / - - 4");
    EXPECT_EQ(Context::helpersModel().getHelper("smash")->amount, stock + 1);
}

TEST_F(LauncherTest, ASmashTakesTheCrosshairAwayAndCountsAsUsedEvenWhenItsBubbleGoesBeforeTheStrike) {
    play({"1 2 3"});
    const int stock = Context::helpersModel().getHelper("smash")->amount;
    use("smash");
    const Sprite& cursors = *CustomCursor::CURSORS_LAYER.lock();
    const int shown = cursors.numChildren();
    const auto hover = [] {
        currentStage().touch(TouchPhase::Hover, board().localToGlobal(grid().getCellPosition(4, 4)));
        step(1);
    };
    // The layer gains one cursor while the booster waits for a target. The count taken before is
    // the base for the check after the strike has begun, when the same movement must add none.
    hover();
    EXPECT_EQ(cursors.numChildren(), shown + 1) << "the crosshair follows the pointer";
    currentStage().endHover();
    step(1);

    int reports = 0;
    Context::dispatcher().on(HelperEvent::HELPER_USED, &board(), [&] { ++reports; });
    const Ref<Bubble> target = at(0, 0);
    // The strike is started by the event itself, with no tap, so the test can remove the target
    // between the start and the blow.
    Context::dispatcher().dispatch(HelperEvent::USE_HELPER, HelperEvent{.helper = "smash", .helperBubble = target});
    hover();
    EXPECT_EQ(cursors.numChildren(), shown) << "the crosshair has gone with the strike";
    target->disposeSilently();
    // Long enough for the blow to have fallen. The use is still reported once although its target
    // is gone, and the stock is back at its start because the added booster was spent.
    step(40);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(game().activeHelper(), "");
    EXPECT_EQ(Context::helpersModel().getHelper("smash")->amount, stock);
}

TEST_F(LauncherTest, ASmashIgnoresTheBoardWhileItIsLockedAndOnlyTheSnapshotTakesAMovingBubble) {
    play({"1 2 3"});
    use("smash");
    // While the board is locked the tap does not even get as far as the snapshot. The booster
    // stays active and can be used later.
    InputSystem::instance()->locked = true;
    tap(at(0, 0)->posGlobal());
    EXPECT_EQ(InputSystem::instance()->mode(), InputSystem::SMASH_MODE);
    EXPECT_FALSE(utils().history().save);

    InputSystem::instance()->locked = false;
    // The bubble travels for 30 frames and the tap takes two, so it is still moving when it is
    // touched. The snapshot is already taken by then, but the strike does not follow and the
    // booster keeps waiting.
    at(0, 0)->moveBubble(0, 0, at(0, 0)->posLocal() + Point{0, 1}, {}, 30);
    tap(at(0, 0)->posGlobal());
    EXPECT_EQ(InputSystem::instance()->mode(), InputSystem::SMASH_MODE);
    ASSERT_TRUE(utils().history().save);
    EXPECT_EQ(utils().history().save->helper, "smash");
    EXPECT_TRUE(utils().history().save->unlock);
    EXPECT_EQ(picture(), "1 2 3");

    // A bubble at rest takes the same booster, which shows that the two failed taps did not use it
    // up.
    tap(at(0, 1)->posGlobal());
    ASSERT_TRUE(stepUntil([] { return InputSystem::instance()->mode() == InputSystem::NORMAL_MODE; }));
    EXPECT_EQ(picture(), "1 - 3");
}

} // namespace
} // namespace lumbrook
