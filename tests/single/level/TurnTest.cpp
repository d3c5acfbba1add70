/*
 * Plays short scenes on small boards written as rows of text and checks the picture, score, goals,
 * pots, flights and scroll they lead to. Goals and settings are set before play() builds the
 * board. Tests that look at a finished turn use shootAt, while those that look inside one fire,
 * then step frame by frame until the moment in question. Objects that must be examined after they
 * leave the board are first held in a Ref. Expected scores are read from the scoring table, and
 * expected places mostly from the layout, scaled by the board's ratio.
 */
#include "core/events/AssetEvent.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/LayoutManager.h"
#include "platform/clips/AnimationClip.h"
#include "platform/display/Image.h"
#include "platform/physics/PhysicsBody.h"
#include "single/events/BoardEvent.h"
#include "single/events/OpenAlertEvent.h"
#include "single/events/ScoreEvent.h"
#include "single/view/game/Frame.h"
#include "single/view/game/Game.h"
#include "single/view/game/Pot.h"
#include "single/view/game/board/Flights.h"
#include "single/view/game/elements/ElementCatalogue.h"
#include "single/view/game/launcher/GuideLine.h"
#include "support/LevelTest.h"

namespace lumbrook {
namespace {

// Adds measures of how far a landing shot pushes its neighbours. Both read the top row through
// at() without a null check, so the columns asked for must be occupied.
class TurnTest : public LevelTest {
protected:
    /// How far the bubble in a column of the top row stands right of its cell.
    static double push(int column) { return at(0, column)->x - grid().getCellPosition(0, column).x; }

    /// The furthest each of the three bubbles right of column 3 of the top row is pushed over the next 20 frames,
    /// right only or either way.
    static std::vector<double> furthestPushes(bool isEitherWay) {
        // Starting from zero means that a bubble which moves left alone reads as 0 unless either
        // way is asked for.
        std::vector<double> furthest(3);
        // The step comes after the measuring, so the first reading is the state at the call,
        // before any further frame has passed.
        for (int frame = 0; frame < 20; ++frame, step(1))
            for (int ring = 0; ring < 3; ++ring)
                furthest[ring] = std::max(furthest[ring], isEitherWay ? std::abs(push(4 + ring)) : push(4 + ring));
        return furthest;
    }
};
using B = BubbleTypes;

// Reads the price from the game's own table, so the expected scores follow a change of prices.
int points(std::string_view key) {
    return GameModel::SCORING[key].toInt();
}

// The first shot makes a pair of 2s, which stays and scores nothing. The second touches both 1s
// and makes three, which pop two frames apart.
TEST_F(TurnTest, ThreePopOneAfterAnotherAndTwoStay) {
    play({"3 - - - 1 1 - - 2"});
    shootAt(1, 7, 2);
    EXPECT_EQ(picture(), "3 - - - 1 1 - - 2 / - - - - - - - 2");
    EXPECT_EQ(game().score, 0);

    fireAt(1, 4, 1);
    ASSERT_TRUE(stepUntil([] { return at(1, 4) != nullptr; }));
    std::vector<int> popFrames;
    for (int frame = 1, score = 0; frame <= 10; ++frame) {
        step(1);
        // std::exchange stores the new score and returns the old one, so a frame is noted when the
        // score changed during its step.
        if (std::exchange(score, game().score) != game().score)
            popFrames.push_back(frame);
    }
    EXPECT_THAT(popFrames, testing::ElementsAre(1, 3, 5));
    EXPECT_EQ(picture(), "3 - - - - - - - 2 / - - - - - - - 2");
    // Each of the three bubbles pays its own price plus the price for a match.
    EXPECT_EQ(game().score, 3 * (points("bubble") + points("match1")));
    EXPECT_EQ(game().bubblesLeft(), 18);
}

// The shot at row 1, column 3 pops the 1s in columns 4 and 5. The 2 below them hung from column 5
// and the last 2 hung from that one, so both fall.
TEST_F(TurnTest, WhatLosesItsHoldCountsAtOnceAndScoresInAPot) {
    goals = {{.taskType = "colorTask", .target = 2, .amount = 9}};
    play({"3 - - - 1 1", "- - - - - 2", "- - - - - - 2"});
    shootAt(1, 3, 1);
    EXPECT_EQ(picture(), "3");
    // Both falling bubbles are already counted for the goal here, before settle() lets them reach
    // the pots.
    EXPECT_EQ(game().tasks[0].achieved, 2);

    const int beforePots = game().score;
    settle();
    EXPECT_EQ(game().tasks[0].achieved, 2);
    // A lower bound, because the test does not fix which pot each ball ends in.
    EXPECT_GE(game().score - beforePots, 2 * points("pot1"));
}

// H24 is a half bubble with colour 2 current and colour 4 second. Popping the 1 above it cuts it
// loose.
TEST_F(TurnTest, AHalfBubbleThatFallsCountsForItsCurrentColourAloneFromItsCell) {
    goals = {{.taskType = "colorTask", .target = 2, .amount = 9}, {.taskType = "colorTask", .target = 4, .amount = 9}};
    play({"3 - - - 1 1", "- - - - - H24"});
    std::vector<ScoreEvent> counted;
    Context::dispatcher().on(ScoreEvent::DESTROY_BUBBLE, &board(),
                             [&](const ScoreEvent& event) { counted.push_back(event); });
    shootAt(1, 3, 1);
    EXPECT_EQ(game().tasks[0].achieved, 1);
    EXPECT_EQ(game().tasks[1].achieved, 0); // Its second colour would count only from a pot.
    // The popped 1s may be among the collected events too, so the half bubble's event is looked up
    // by its current colour.
    const auto half = std::ranges::find(counted, 2, &ScoreEvent::color);
    ASSERT_NE(half, counted.end());
    // The event carries the cell the bubble hung in, row 1 and column 5, rather than a place in a
    // pot.
    EXPECT_EQ(std::pair(half->row, half->column), std::pair(1, 5));
    EXPECT_EQ(half->color2, 4);
    EXPECT_FALSE(half->isPot);
}

// The shot lands in column 3, so columns 4, 5 and 6 are the first, second and third ring. They
// move 15, 6 and 0 units at most.
TEST_F(TurnTest, ALandingPushesTwoRingsOfBubblesAwayAndBack) {
    play({"- - - - 1 2 3 4"});
    fireAt(0, 3, 2);
    ASSERT_TRUE(stepUntil([] { return at(0, 3) != nullptr; }));
    EXPECT_THAT(furthestPushes(false), testing::Pointwise(testing::DoubleNear(0.01), {15.0, 6.0, 0.0}));
    EXPECT_NEAR(push(4) + push(5), 0, 1e-9);
}

// With a flower in column 6, its neighbour in column 5 stays still, though as second ring it would
// otherwise move 6 units. Column 4 does not touch the flower and still moves 15. Movement is
// measured either way, so a pull to the left would show as well.
TEST_F(TurnTest, ALandingLeavesFlowersOfEitherWayAndTheirNeighboursStill) {
    for (const B::Type flower : {B::FLOWER_TYPE, B::FLOWER_COUNTER_TYPE}) {
        SCOPED_TRACE(flower);
        play({"- - - - 1 2 3 4"});
        at(0, 6)->fakeBubbleType(flower); // Only its type, so that it turns nothing.
        fireAt(0, 3, 2);
        ASSERT_TRUE(stepUntil([] { return at(0, 3) != nullptr; }));
        EXPECT_THAT(furthestPushes(true), testing::Pointwise(testing::DoubleNear(0.01), {15.0, 0.0, 0.0}));
    }
}

// A slash marks a lock and a star marks ice. The shot pops with columns 4 and 5; the frozen 1 in
// column 3 ends the match but is thawed by it and stays.
TEST_F(TurnTest, IceAndLocksStopAMatchAndAnExplosionThaws) {
    play({"1 1/ 1 1* 1 1 - 2"});
    shootAt(1, 4, 1);
    EXPECT_EQ(picture(), "1 1:locked 1 1 - - - 2");
}

// The picture gives one state for each bubble, and the first slot carries both marks but reads as
// locked.
TEST_F(TurnTest, ASlotWithBothMarksIsFrozenFirstAndEndsLocked) {
    play({"1*/ 2* 3/ 4"});
    EXPECT_EQ(picture(), "1:locked 2:frozen 3:locked 4");
}

// The first shot matches nothing, so ice spreads from the top left bubble to the one below. The
// second pops the 1s and thaws the 3 beside them, so in that turn the ice does not reach row 2.
TEST_F(TurnTest, IceSpreadsDownOnceATurnUnlessSomeHasThawed) {
    play({"2* - - - 1 1 3*", "2", "2 3"});
    shootAt(0, 10, 1);
    EXPECT_TRUE(at(1, 0)->isFrozen());
    shootAt(1, 4, 1);
    EXPECT_EQ(picture(), "2:frozen - - - - - 3 - - - 1 / 2:frozen / 2 3");
}

TEST_F(TurnTest, ABiteTurnsToStoneOnTheFifthTurn) {
    play({"1"});
    at(0, 0)->bite();
    // The shots land in columns 2, 4, 6, 8 and 10, each with a gap before it, so none of them
    // touches another or the bitten bubble. The type is checked before each shot, which shows it
    // still normal after four turns.
    for (int turn = 1; turn <= 5; ++turn) {
        EXPECT_EQ(at(0, 0)->type(), Bubble::NORMAL_TYPE);
        shootAt(0, 2 * turn, 2);
    }
    EXPECT_EQ(at(0, 0)->type(), Bubble::STONE_TYPE);
    EXPECT_FALSE(at(0, 0)->isMatchable());
}

// The board has a single bubble, so there is no doubt which one gets bitten. The bite is held back
// for 14 frames by the dropping flag and comes one frame after the flag is cleared.
TEST_F(TurnTest, TheObstaclesWaitWhileBubblesAreStillBeingDropped) {
    play({"1"});
    board().mosquitosToAdd = 1;
    utils().isDroppingBubbles = true;
    ShootSystem::instance()->executeBeforeNewBubbleActions();
    step(14);
    utils().isDroppingBubbles = false;
    EXPECT_FALSE(at(0, 0)->isBitten());
    step(1);
    EXPECT_TRUE(at(0, 0)->isBitten());
}

// Sweeps the cannon from 21 to 159 degrees and compares the cell under the end of the guide with
// the cell the shot takes. The bubbles are locked, and the uneven rows leave pockets and open
// space for the shots to enter.
TEST_F(TurnTest, EveryShotLandsWhereTheGuideShowed) {
    settings.set("bubbles", 60);
    std::vector<std::string> rows(9, "1/ 1/ 1/");
    rows[0] = "1/ 1/ 1/ 1/ 1/ 1/ 1/ 1/ 1/ 1/ 1/";
    rows[1] = rows[2] = rows[3] = "1/ 1/ 1/ - - - 1/ 1/ 1/";
    play(rows);
    for (double degrees = 21; degrees <= 159; degrees += 4.6) {
        // An aim is accepted once the last turn is over, and a board still in motion would shift
        // the cells under the guide.
        stepUntil([&] { return !isTweening(&board()) && cannon().canShoot(aimPoint(degrees)); });
        step(20);
        currentStage().touch(TouchPhase::Began, aimPoint(degrees));
        step(1);
        // The guide's stop point is global, so it is turned into board coordinates before the
        // nearest empty cell is looked up. This has to happen before the release, while that cell
        // is still empty.
        const CellVO* shown =
            grid().findNearestEmptySpot(board().globalToLocal(cannon().guide().bubbleStopPoint.value()));
        currentStage().touch(TouchPhase::Ended, aimPoint(degrees));
        finishTurn();
        ASSERT_TRUE(shown->bubble) << degrees << " degrees";
        // Takes the landed shot away, so that the next angle meets the same board. The Ref keeps
        // the bubble alive through its own disposal.
        Ref<Bubble>(shown->bubble)->disposeSilently();
    }
}

// While the shot is in flight, rows 8 to 13 are filled with ten bubbles each, which leaves it
// nowhere to land.
TEST_F(TurnTest, AShotThatFindsNoFreeCellIsRemovedAndTheTurnEnds) {
    play(std::vector<std::string>(8, "1 1 1 1 1 1 1 1 1 1"));
    fire(90, 2);
    // The board closes around the shot.
    const Ref<CannonBubble> shot = cannon().shotBubble();
    ASSERT_TRUE(stepUntil([&] { return board().globalToLocal(shot->posGlobal()).y < 600; }));
    for (int row = 8; row < 14; ++row)
        for (int column = 0; column < 10; ++column)
            grid().registerBubble(ElementCatalogue::createElement(board(), {.row = row, .column = column, .color = 1}));
    // Counted after the fill, so an equal count at the end means that the shot was not added to
    // the grid.
    const std::size_t before = grid().bubbles().size();
    finishTurn();
    EXPECT_TRUE(shot->isDisposed());
    EXPECT_EQ(grid().bubbles().size(), before);
}

// Collected keys are compared as a difference, so a second count as the bubble goes would show as
// two.
TEST_F(TurnTest, AKeyHitByAMeteoriteCountsOnce) {
    play({"1 2"});
    const int before = Context::keysModel().keysCollected();
    at(0, 0)->setHasKey(true);
    at(0, 0)->onMeteorite();
    EXPECT_EQ(Context::keysModel().keysCollected(), before + 1);
}

// Five scoring turns in a row put lids on the outer pots and three more on the next pair. One miss
// takes off the latest pair, after which three scoring turns bring it back, as turns 9 to 12 show.
TEST_F(TurnTest, ScoringTurnsPutLidsOnAndMissesTakeThemOff) {
    settings.set("bubbles", 30);
    play({"3 - - - - - - - - - 3"});
    // One letter for each pot from left to right, x for covered, then the fire mode level:
    // "xooox1" means both outer pots are covered at level 1.
    const auto lids = [] {
        std::string text;
        for (const Ref<Pot>& pot : board().dropSystem().pots())
            text += pot->isCovered() ? 'x' : 'o';
        return text + std::to_string(utils().fireMode().level());
    };
    std::vector<std::string> seen;
    for (const char turn : std::string("ssssssssmsssmm")) {
        // A scoring turn gets a fresh pair of 1s in columns 4 and 5 for its shot to complete.
        for (int column = 4; turn == 's' && column <= 5; ++column)
            grid().registerBubble(ElementCatalogue::createElement(board(), {.column = column, .color = 1}));
        turn == 's' ? shootAt(1, 4, 1) : shootAt(0, 2, 2);
        // A miss leaves its bubble in column 2. It is removed so that the next miss finds the cell
        // free; after a scoring turn the cell is empty already.
        if (at(0, 2))
            at(0, 2)->disposeSilently();
        seen.push_back(lids());
    }
    EXPECT_THAT(seen, testing::ElementsAre("ooooo0", "ooooo0", "ooooo0", "ooooo0", "xooox1", "xooox1", "xooox1",
                                           "xxoxx2", "xooox1", "xooox1", "xooox1", "xxoxx2", "xooox1", "ooooo0"));
}

// Two calls cover both side pairs, so the middle pot alone is open. All 11 + 10 = 21 bubbles must
// end there, within 480 frames.
TEST_F(TurnTest, FallingBubblesRollOffTheLidsIntoTheMiddlePot) {
    play({"1 2 1 2 1 2 1 2 1 2 1", "2 1 2 1 2 1 2 1 2 1"});
    board().dropSystem().coverPots();
    board().dropSystem().coverPots();
    for (const Ref<Bubble>& bubble : grid().bubbles())
        bubble->drop();
    EXPECT_TRUE(stepUntil([] { return !board().dropSystem().isAnythingFalling(); }, 480));
    EXPECT_EQ(game().score, 21 * points("pot3"));
}

TEST_F(TurnTest, ABoardThatGoesTakesEveryLidOffAfterItsSystemsAndBeforeItsPots) {
    struct Case {
        int lidPairs;
        std::string paidBy; // The pot whose price the side pots take, if any.
    };
    // Without lids each side pot keeps its own price. One pair of lids gives all four the price of
    // pot2, two pairs that of pot3, and the price still stands after the board has gone.
    for (const Case& c : {Case{0, ""}, Case{1, "pot2"}, Case{2, "pot3"}}) {
        SCOPED_TRACE(c.lidPairs);
        play({"1 2"});
        // A copy of the references, because the pots are examined after the board that owned them
        // has gone.
        const std::vector<Ref<Pot>> pots = board().pots();
        for (int pair = 0; pair < c.lidPairs; ++pair)
            board().coverPots();
        game().endGame(GameModel::END_EXIT);
        // The instance going null marks the moment the board's systems are gone.
        ASSERT_TRUE(stepUntil([] { return !BoardUtils::instance(); }));
        for (const Ref<Pot>& pot : pots) {
            EXPECT_TRUE(pot->isDisposed()) << pot->id();
            EXPECT_FALSE(pot->isCovered()) << pot->id();
            if (pot->id() != 3) {
                EXPECT_EQ(pot->score(), points(c.paidBy.empty() ? fmt::format("pot{}", pot->id()) : c.paidBy))
                    << pot->id();
            }
        }
    }
}

// The launcher is held in a Ref so that its state can be read after disposal, and the temporary
// Ref keeps the board alive until its dispose() returns.
TEST_F(TurnTest, ABoardTakesItsLauncherWithIt) {
    play({"1 2"});
    const Ref<Cannon> launcher = ref(&cannon());
    ref(&board())->dispose();
    EXPECT_TRUE(launcher->isDisposed());
    EXPECT_FALSE(ShootSystem::instance());
}

TEST_F(TurnTest, APotTakesABallWhoseCentreIsStrictlyInsideItsEntryZone) {
    play({"1 2"});
    // Indices start at 0 while layout names start at 1, so pots[2] is the middle pot and pots[3]
    // is "pot4".
    const auto& pots = board().dropSystem().pots();
    // The left edge of pot4 is the border between it and the middle pot. A centre exactly on it
    // belongs to neither.
    const double post = LayoutManager::askRectangle("GameScreen.pot4").x + SetupMap::BOARD_OFFSET.x;
    const double bottom = board().boardSpace.bottom();
    constexpr double R = SetupMap::RATIO;
    // Heights are measured up from the bottom of the board: the middle pot's zone is 35 units high
    // and its neighbour's 45, both times the ratio. A centre exactly on the upper edge is out, one
    // 0.01 lower is in.
    const std::tuple<int, Point, bool> cases[] = {
        {2, {post - 1, bottom - 35 * R + 0.01}, true},
        {2, {post - 1, bottom - 35 * R}, false},
        {2, {post, bottom - 10}, false},
        {3, {post, bottom - 10}, false},
        {3, {post + 1, bottom - 45 * R + 0.01}, true},
        {3, {post + 1, bottom - 45 * R}, false},
    };
    for (const auto& [pot, point, holds] : cases)
        EXPECT_EQ(pots[pot]->holds(point), holds) << pot << " " << point.x << " " << point.y;
}

// The clip's place is the layout's fill rectangle moved by the board's offset and by the lowering
// of the screen.
TEST_F(TurnTest, EachPotsCatchClipStandsAtTheCornerOfItsBellyScaledUpAndNarrowerTowardsTheMiddle) {
    play({"1 2"});
    const auto& pots = board().dropSystem().pots();
    constexpr double R = SetupMap::RATIO;
    std::vector<Point> sizes;
    for (const Ref<Pot>& pot : pots) {
        const Ref<AnimationClip>& clip = pot->animation();
        ASSERT_TRUE(clip);
        const Rectangle belly = LayoutManager::askRectangle(fmt::format("GameScreen.fill{}", pot->id()));
        const Point corner = belly.position() + SetupMap::BOARD_OFFSET + Point{0, Game::lowering()};
        EXPECT_EQ(clip->position(), corner);
        sizes.push_back({clip->width(), clip->height()});
    }
    for (const int outer : {0, 4}) {
        EXPECT_DOUBLE_EQ(pots[outer]->animation()->scaleX, R);
        EXPECT_DOUBLE_EQ(pots[outer]->animation()->scaleY, R);
    }
    // Index, then how much narrower and shorter than the leftmost clip, before scaling. The middle
    // clip is 20 narrower and 5 shorter, its neighbours 10 narrower and equally high.
    const std::tuple<int, double, double> shrinks[] = {{1, 10, 0}, {2, 20, 5}, {3, 10, 0}};
    for (const auto& [pot, narrower, shorter] : shrinks) {
        EXPECT_NEAR(sizes[0].x - sizes[pot].x, narrower * R, 1e-6) << pot;
        EXPECT_NEAR(sizes[0].y - sizes[pot].y, shorter * R, 1e-6) << pot;
    }
}

// Both pairs have to be covered before each side pot has a lid to examine. The middle pot never
// gets one here.
TEST_F(TurnTest, EachLidHasItsCornerWhereTheLayoutPutsItAndTurnsAboutItsMiddle) {
    play({"1 2"});
    board().dropSystem().coverPots();
    board().dropSystem().coverPots();
    for (const Ref<Pot>& pot : board().dropSystem().pots()) {
        SCOPED_TRACE(pot->id());
        const Ref<Image>& lid = pot->coverImage();
        ASSERT_EQ(lid != nullptr, pot->id() != 3);
        if (!lid)
            continue;
        const Point corner = LayoutManager::askPoint(fmt::format("GameScreen.potCover{}", pot->id())) +
                             SetupMap::BOARD_OFFSET + Point{0, Game::lowering()};
        // A lid's position is that of its pivot, so the pivot is subtracted to get the corner that
        // the layout gives.
        EXPECT_EQ(lid->position() - (Point{lid->pivotX, lid->pivotY}), corner);
        EXPECT_EQ((Point{lid->pivotX, lid->pivotY}), (Point{lid->width() / 2, lid->height() / 2}));
    }
}

// One call covers the outer pair, and the ball is held in the mouth of the first pot.
TEST_F(TurnTest, ACoveredPotTakesNoBallUntilItsLidStartsToGo) {
    play({"1 2"});
    board().dropSystem().coverPots();
    const Ref<Bubble> ball = at(0, 0);
    ball->drop();
    const double middle = LayoutManager::askRectangle("GameScreen.fill1").center().x + SetupMap::BOARD_OFFSET.x;
    const Point inside{middle, board().boardSpace.bottom() - 30};
    for (int frame = 0; frame < 30; ++frame) {
        // Place and speed are reset before each frame, because the physics would otherwise carry
        // the ball out of the pot's mouth.
        ball->physicBody()->setPosition(inside);
        ball->physicBody()->setVelocity({});
        step(1);
    }
    EXPECT_FALSE(ball->isDisposed());
    board().dropSystem().unCoverPots();
    ball->physicBody()->setPosition(inside);
    // A single frame after the uncovering is enough, so the ball does not wait for the lid to
    // finish moving. The pot pays its own price again by then.
    step(1);
    EXPECT_TRUE(ball->isDisposed());
    EXPECT_EQ(game().score, points("pot1"));
}

// With no shot left there is no next turn to take the lids off: a ball shut in a covered pot would hold the level.
TEST_F(TurnTest, WithNoShotLeftABallShutInACoveredPotGoesInAndMoreShotsAreOffered) {
    play({"1 2"});
    // The dispatcher is given a raw pointer, so this object is kept for the whole test.
    const auto listener = make<Object>();
    int offers = 0;
    Context::dispatcher().on(OpenAlertEvent::OUT_OF_MOVES_ALERT, listener.get(), [&] { ++offers; });
    board().dropSystem().coverPots();
    const Ref<Bubble> ball = at(0, 0);
    ball->drop();
    const double middle = LayoutManager::askRectangle("GameScreen.fill1").center().x + SetupMap::BOARD_OFFSET.x;
    // The ball is placed once and then left to itself, with the lid still on.
    ball->physicBody()->setPosition({middle, board().boardSpace.bottom() - 30});
    ball->physicBody()->setVelocity({});
    // The count must be at zero before the check for the ending, which then has to let the ball in
    // and offer more shots exactly once.
    game().setBubblesLeft(0);
    board().checkGameEnding();
    step(200);
    EXPECT_TRUE(ball->isDisposed());
    EXPECT_EQ(offers, 1);
}

// The first clearing replaces the container of falling bubbles at once. The second comes
// RESTORE_AGAIN frames later and takes what has fallen in the meantime.
TEST_F(TurnTest, RestoredTexturesEmptyTheFallingLayerAtOnceAndOnceMoreLater) {
    play({"1 2 3"});
    const Ref<Bubble> ball = at(0, 0);
    ball->drop();
    const auto& frame = static_cast<const Frame&>(*board().frame());
    ASSERT_EQ(ball->parent(), &frame);
    const Ref<Sprite> firstContainer = frame.container();

    Context::assetsManager().dispatch(AssetEvent::TEXTURES_RESTORED);
    EXPECT_TRUE(ball->isDisposed());
    EXPECT_TRUE(firstContainer->isDisposed());
    ASSERT_EQ(frame.numChildren(), 1);
    EXPECT_EQ(frame.childAt(0), frame.container());
    step(1);
    EXPECT_TRUE(board().droppedBubbles().empty());

    // Dropped between the two clearings, so that the second has a ball to remove.
    const Ref<Bubble> late = at(0, 1);
    late->drop();
    const Ref<Sprite> secondContainer = frame.container();
    // One frame has passed already, so this stops one frame short of the second clearing. The
    // three frames after it go past the due frame.
    step(static_cast<int>(Frame::RESTORE_AGAIN.frames) - 2);
    EXPECT_FALSE(secondContainer->isDisposed());
    step(3);
    EXPECT_TRUE(late->isDisposed());
    EXPECT_TRUE(secondContainer->isDisposed());
    EXPECT_EQ(frame.numChildren(), 1);
}

TEST_F(TurnTest, AFallingBallKeepsOffTheSidesAndOnlyAFinaleShotFliesFasterThanTheLimit) {
    play({"1 2 3"});
    const Rectangle space = board().boardSpace;
    // Where a ball is put and where it must be a frame later: 5 units from a wall it is moved to
    // 10 and sent inwards at a speed of 30.
    const std::tuple<double, double> walls[] = {{space.left() + 5, space.left() + 10},
                                                {space.right() - 5, space.right() - 10}};
    for (const auto& [from, to] : walls) {
        // The first round drops the bubble in column 0 and empties its cell, so the second takes
        // column 1.
        const Ref<Bubble> ball = at(0, 0) ? at(0, 0) : at(0, 1);
        ball->drop();
        ball->physicBody()->setPosition({from, space.center().y});
        step(1);
        EXPECT_EQ(ball->physicBody()->position().x, to);
        EXPECT_EQ(ball->physicBody()->velocity(), (Point{to < space.center().x ? 30.0 : -30.0, 0}));
    }
    constexpr double LIMIT = 630 * SetupMap::RATIO;
    // The same upward start of 1500 is cut to the limit for an ordinary ball and stays above it
    // for one marked as remaining.
    for (const bool remaining : {false, true}) {
        const Ref<Bubble> ball = cannon().firstBubble();
        ball->startFalling({0, -1500}, remaining);
        step(1);
        EXPECT_EQ(ball->physicBody()->velocity().y < -LIMIT, remaining);
        // The thrown bubble was the cannon's own, so the cannon is loaded again for the second
        // round.
        ball->dispose();
        cannon().load();
    }
}

// The bubble is still waiting for its butterfly, so its countdown goes from 4 to 3 while it stays
// plain. The shot in column 8 touches nothing.
TEST_F(TurnTest, EachTurnCountsDownTheBubblesThatButterfliesAreOnTheirWayTo) {
    play({"1 - 2 - 3"});
    const Ref<Bubble> awaited = at(0, 2);
    awaited->isButterflyCandidate = true;
    awaited->setButterflyCountdown(4);
    shootAt(0, 8, 4);
    EXPECT_EQ(awaited->butterflyCountdown(), 3);
    EXPECT_TRUE(awaited->isPlain());
}

// The chosen seat is popped five frames into the flight, so the butterfly has to settle on another
// bubble. The locked 1 serves as its starting point.
TEST_F(TurnTest, AButterflyFindsAnotherSeatWhenItsOwnGoesAndBlocksItForThreeTurns) {
    play({"1/ - 2 - 3"});
    Flights& flights = utils().flights();
    const Ref<Bubble> first = flights.getButterflyCandidates(1).at(0);
    flights.flyButterflyAround(*at(0, 0), first);
    step(5);
    first->pop();
    ASSERT_TRUE(stepUntil([&] { return !flights.areButterfliesFlying(); }));

    const Ref<Bubble> seat = grid().bubbles().back();
    // Three shots land clear of the seat, in columns 6, 8 and 10. The seat is checked before each
    // and is free after the third.
    for (int column = 6; column <= 10; column += 2) {
        EXPECT_TRUE(seat->isButterflied() && !seat->isMatchable());
        shootAt(0, column, 4);
    }
    EXPECT_TRUE(seat->isPlain());
    EXPECT_TRUE(stepUntil([] { return board().animationsContainer()->numChildren() == 0; }));
}

// A straight way of 250 units should take 0.4 * 250 = 100 frames, give or take 1.5.
TEST_F(TurnTest, AButterflyLeavingItsBubbleTakesFourTenthsOfAFrameAUnitOfItsStraightWay) {
    constexpr double PACE = 0.4;
    play({"1/ - 2 - 3 - 4"});
    Flights& flights = utils().flights();
    const BubbleList seats = flights.getButterflyCandidates(3);
    ASSERT_EQ(seats.size(), 3u);
    for (const Ref<Bubble>& seat : seats)
        flights.flyButterflyAround(*at(0, 0), seat);
    ASSERT_TRUE(stepUntil([&] { return !flights.areButterfliesFlying(); }));
    // Each swerves on its way, so that a pace measured on the curve would take longer.
    for (const Ref<Bubble>& seat : seats) {
        // With the countdown at 1, the next call ends the stay and sends the butterfly off at
        // once.
        seat->setButterflyCountdown(1);
        seat->countdownButterfly();
        // The butterfly just released is the last child of the container. The Ref keeps it
        // readable after it leaves, when its position is the end of its way.
        const Ref<DisplayObject> butterfly = board().animationsContainer()->children().back();
        const Point start = butterfly->position();
        int frames = 0;
        for (; butterfly->parent() && frames < 10000; ++frames)
            step(1);
        EXPECT_NEAR(frames, PACE * distance(start, butterfly->position()), 1.5);
    }
}

// Fireflies sent for colour 1 pop the free one, thaw the frozen one without popping it and leave
// the locked one alone. The 2 hung from the popped bubble and falls.
TEST_F(TurnTest, FirefliesPopTheirColourThawItsIceAndDropWhatHungThere) {
    play({"3 - 1 - 1* - 1/", "- - 2"});
    Flights& flights = utils().flights();
    int longest = 0;
    for (const Ref<Bubble>& target : flights.getFireflyCandidates(1))
        longest = std::max(longest, flights.flyFireflyAround(*at(0, 0), target));
    // Each flight returns its length in frames, so waiting one frame more than the longest covers
    // them all.
    step(longest + 1);
    EXPECT_EQ(picture(), "3 - - - 1 - 1:locked");
}

// Six empty rows place the cage, n, in column 5 of row 6, with bubbles out to column 10 on its
// right. The swing crushes the outermost against the wall without scoring, while the one beside
// the cage stays.
TEST_F(TurnTest, ACageLevelSwingsCrushesWhatMeetsAWallAndLosesAShotThatComesBack) {
    goals = {{.taskType = "cageTask"}};
    play({"-", "-", "-", "-", "-", "-", "- - - - - n 1 2 3 4 5"});
    double furthest = 0;
    // The rotation is in radians and the first bound is 0, so the minimum records the furthest
    // negative swing, about 15 degrees.
    for (int frame = 0; frame < 250; ++frame, step(1))
        furthest = std::min(furthest, board().rotation);
    EXPECT_NEAR(MathUtil::radiansToDegrees(furthest), -15, 0.1);
    EXPECT_TRUE(at(6, 6) && !at(6, 10));
    EXPECT_EQ(game().score, 0);

    const std::string before = picture();
    // Listening starts after the crushing, so the single entry expected below belongs to the lost
    // shot.
    std::vector<bool> silences; // Of each bubble that went.
    board().on(BoardEvent::BUBBLE_DESTROYED, &board(),
               [&](const BoardEvent& event) { silences.push_back(event.silentDispose); });
    fire(62);
    finishTurn();
    EXPECT_GT(cannon().shotBubble()->y, 0);
    EXPECT_EQ(picture(), before);
    EXPECT_THAT(silences, testing::ElementsAre(true)) << "the lost shot pops silently";
}

// Thirteen rows scroll the board by two rows of 60 units. The shot below the last row pops with
// the two 1s above it, which leaves 11 rows and no scroll.
TEST_F(TurnTest, TheBoardKeepsItsLowestRowInView) {
    std::vector<std::string> rows(13, "- - - - 2");
    rows[11] = rows[12] = "- - - - 1";
    play(rows);
    EXPECT_DOUBLE_EQ(board().y, SetupMap::BOARD_OFFSET.y - 43.1 - 120);
    shootAt(13, 4, 1);
    ASSERT_TRUE(stepUntil([] { return !isTweening(&board()); }));
    EXPECT_DOUBLE_EQ(board().y, SetupMap::BOARD_OFFSET.y - 43.1);
}

// The lowest of the 16 rows has index 15, and the board is scrolled by five rows of 60 units. The
// top row is hidden, the lowest shown.
TEST_F(TurnTest, TheScrollIsCountedInRowsAndAnInstantOneHidesWhatLiesFarAbove) {
    std::vector<std::string> rows(16, "- - - - 2");
    play(rows);
    EXPECT_EQ(board().boardPosition, Board::VISIBLE_ROWS - 15);
    EXPECT_DOUBLE_EQ(board().y, SetupMap::BOARD_OFFSET.y - 43.1 - 5 * 60);
    EXPECT_FALSE(at(0, 4)->visible);
    EXPECT_TRUE(at(15, 4)->visible);

    // Lowering the board's own drop moves it at once with the next instant placing.
    board().originalY -= 10;
    // The changed originalY takes effect with this call: 43.1 + 10 gives the 53.1 expected below,
    // with the scroll unchanged.
    board().setBoardPosition(true);
    EXPECT_DOUBLE_EQ(board().y, SetupMap::BOARD_OFFSET.y - 53.1 - 5 * 60);
}

} // namespace
} // namespace lumbrook
