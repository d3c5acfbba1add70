/*
 * Checks the board's helper object, reached through utils(), together with a few queries of the
 * board itself: neighbours, matches, drops, places, row layout, events and snapshots. The fixture
 * tests build a small level from rows of text with play(), act on it directly or by a shot, and
 * read the result through at(), grid() or picture(). Searches can leave marks on bubbles and
 * cells, and those marks are shared by later searches, so the order of calls inside a test
 * matters. The last test needs no level and works on bare records.
 */
#include "single/events/ScoreEvent.h"
#include "single/view/game/elements/ElementCatalogue.h"
#include "single/view/game/systems/EndingSystem.h"
#include "support/LevelTest.h"

namespace lumbrook {
namespace {

using BoardToolboxTest = LevelTest;
using Neighbour = BoardUtils::Neighbour;

// Writes a bubble as row_column and an empty place as (row_column), in the order received. One
// string comparison therefore checks order, kind and duplicates: a bubble at 0,1 followed by a gap
// at 0,2 gives "0_1 (0_2)".
std::string listed(const std::vector<Neighbour>& neighbours) {
    std::vector<std::string> texts;
    for (const Neighbour& neighbour : neighbours) {
        if (const auto* bubble = std::get_if<Ref<Bubble>>(&neighbour))
            texts.push_back(fmt::format("{}_{}", (*bubble)->row(), (*bubble)->column()));
        else
            texts.push_back(
                fmt::format("({}_{})", std::get<GridPos>(neighbour).row, std::get<GridPos>(neighbour).column));
    }
    return fmt::format("{}", fmt::join(texts, " "));
}

TEST_F(BoardToolboxTest, NeighboursComeWithEmptySpacesOrOnceEachWhileMarked) {
    play({"1 2 - 3", "4"});
    EXPECT_EQ(listed(utils().getNeighbours(0, 1)), "0_1 1_0 0_0");
    // Row 0 is a full row and leans left, so column 1 touches columns 0 and 1 of the rows above
    // and below. Row -1 lies outside the level, yet its two places are still reported as empty
    // ones.
    EXPECT_EQ(listed(utils().getNeighbours(0, 1, false, true)), "0_1 (0_2) (1_1) 1_0 0_0 (-1_0) (-1_1)");

    // With marking on, the empty places are left out although the last argument asks for them, and
    // the three bubbles returned stay marked.
    EXPECT_EQ(listed(utils().getNeighbours(0, 1, true, true)), "0_1 1_0 0_0");
    EXPECT_TRUE(at(0, 0)->isChecked);
    // The bubble at 1,0 and both its neighbours carry marks from the search above, so nothing is
    // left to return until uncheckBubbles() clears the marks and the dictionary.
    EXPECT_EQ(listed(utils().getNeighboursByBubble(*at(1, 0), true)), "");
    utils().uncheckBubbles();
    EXPECT_FALSE(at(0, 0)->isChecked);
    EXPECT_TRUE(utils().checkedDictionary.empty());
    EXPECT_EQ(listed(utils().getNeighboursByBubble(*at(1, 0), true)), "1_0 0_0 0_1");
}

TEST_F(BoardToolboxTest, SeveralStartsGatherOneGroupThatACaterpillarAnywhereInItTakes) {
    play({"2 2 H24 4"});
    // The half has matched 2 first, and the second start's 4 does not take it back.
    EXPECT_EQ(utils().checkForMatch({at(0, 0), at(0, 3)}).size(), 4u);
    EXPECT_EQ(at(0, 2)->color(), 2);
    EXPECT_EQ(utils().checkForMatch({}).size(), 0u);

    // The caterpillar t3 touches only the 3. The pair of 1s belongs to the same call merely
    // because 0,0 is the other start, yet it turns to stone as well, and the match comes back
    // empty.
    play({"1 1 - 3 t3"});
    EXPECT_TRUE(utils().checkForMatch({at(0, 0), at(0, 3)}).empty());
    step(1);
    EXPECT_EQ(picture(), "stone stone - stone stone");
}

TEST_F(BoardToolboxTest, ABoardEventMayWaitItsDelayInSeconds) {
    play({"1"});
    int heard = 0;
    board().on(BoardEvent::BOARD_STABLE, &board(), [&heard](const BoardEvent&) { ++heard; });
    utils().dispatchBoardEvent(BoardEvent::BOARD_STABLE);
    EXPECT_EQ(heard, 1);
    // The delay is bracketed, not hit exactly: half a second is still silent after 29 frames and
    // has been heard once after 31.
    utils().dispatchBoardEvent(BoardEvent::BOARD_STABLE, {}, 0.5);
    step(29);
    EXPECT_EQ(heard, 1);
    step(2);
    EXPECT_EQ(heard, 2);
}

TEST_F(BoardToolboxTest, TheLayoutGivesOneRectangleARow) {
    play({"- 1 1 - 2 - - - - - -", "- - - - - - - - - -", "1"});
    // Each array holds first column, row, width and height. Row 0 has bubbles in columns 1, 2 and
    // 4, so its width is 4 - 1 + 1 = 4 with the gap at 3 included. A row without bubbles gives -1
    // for both column and width instead of being skipped.
    EXPECT_THAT(utils().getBoardBubble(),
                testing::ElementsAre(std::array{1, 0, 4, 1}, std::array{-1, 1, -1, 1}, std::array{0, 2, 1, 1}));
}

TEST_F(BoardToolboxTest, EveryDropRunsItsFollowUpOnceAndEachShotIsCounted) {
    play({"1 1 - - 2", "- - - - 2"});
    std::vector<bool> duringDrop;
    utils().afterDrop = Action::detached([&] { duringDrop.push_back(utils().isDroppingBubbles); });
    utils().dropBubbles();
    utils().dropBubbles();
    // Two drops but a single entry: the follow-up is used up by the first drop. The entry is false
    // because the dropping flag is already off when the follow-up runs.
    EXPECT_THAT(duringDrop, testing::ElementsAre(false));

    const int before = utils().shootCount;
    shootAt(1, 1, 1);
    shootAt(2, 4, 3);
    EXPECT_EQ(utils().shootCount, before + 2);
}

TEST_F(BoardToolboxTest, TheBoardIsDroppingOnlyWhileTheLooseBubblesStartToFall) {
    play({"1 1", "2"});
    std::vector<bool> whileFalling;
    const auto listener = make<Object>();
    Context::dispatcher().on(ScoreEvent::DESTROY_BUBBLE, listener.get(),
                             [&whileFalling] { whileFalling.push_back(utils().isDroppingBubbles); });
    // Taking both 1s away leaves the 2 at 1,0 hanging from nothing. The disposal neither starts a
    // drop nor sends the score event, so the single entry recorded below comes from dropBubbles().
    for (const int column : {0, 1})
        at(0, column)->disposeSilently();
    EXPECT_FALSE(utils().isDroppingBubbles);
    utils().dropBubbles();
    EXPECT_THAT(whileFalling, testing::ElementsAre(true));
    EXPECT_FALSE(utils().isDroppingBubbles);
}

TEST_F(BoardToolboxTest, TheToolboxKnowsTheLowestRowAndWhereAShotMayStay) {
    play({"1 - 1", "2 2", "- - -", "- 3"});
    EXPECT_FALSE(utils().isShorterRow(0));
    EXPECT_TRUE(utils().isShorterRow(3));
    EXPECT_EQ(utils().getLastRow(), 3);
    const Point empty = utils().getCellPosition(0, 1);
    const CellVO* spot = utils().findNearestEmptySpot(empty);
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ((GridPos{spot->row, spot->column}), (GridPos{0, 1}));
    // Row 2 consists of gaps, so without the 3 the lowest row goes from 3 straight to 1.
    utils().unregisterBubble(at(3, 1));
    EXPECT_EQ(utils().getLastRow(), 1);
}

TEST_F(BoardToolboxTest, AShotBesideAnItemOfSeveralCellsMayStayBesideTheCellTheItemStandsAt) {
    // Full rows all round, but for a gap next to the bee's own cell, two rows above the point.
    play({"1 1 1 1 - 1 1 1 1 1 1", "2 2 2 2 CH2 O 2 2 2 2", "3 3 3 3 O O O 3 3 3 3", "1 1 1 1 O O 1 1 1 1",
          "2 2 2 2 2 2 2 2 2 2 2", "3 3 3 3 3 3 3 3 3 3"});
    // The place 3,5 is covered by the item that stands at 1,4, so looking it up gives that same
    // item. All places round 3,5 are taken, and the gap at 0,4 can be found only by searching
    // round the item's own cell.
    ASSERT_EQ(at(3, 5), at(1, 4));
    const CellVO* spot = utils().findNearestEmptySpot(utils().getCellPosition(3, 5));
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ((GridPos{spot->row, spot->column}), (GridPos{0, 4}));
}

TEST_F(BoardToolboxTest, APlaceWithoutACellTakesABubbleAndAPlaceIsEmptiedOfWhateverItHolds) {
    play({"1 2", "3"});
    ASSERT_TRUE(utils().isShorterRow(1));
    // A shorter row has ten cells, columns 0 to 9, so column 10 has no cell. The bubble registered
    // there is still found by at(), which shows that the lookup of bubbles does not depend on the
    // grid's cells.
    const Ref<Bubble> beyond = ElementCatalogue::createElement(board(), {.row = 1, .column = 10, .color = 3});
    utils().registerBubble(beyond);
    EXPECT_EQ(grid().cell(1, 10), nullptr);
    EXPECT_EQ(at(1, 10), beyond);
    utils().unregisterBubble(beyond);
    EXPECT_EQ(at(1, 10), nullptr);
    utils().registerBubble(beyond);

    // Without a bubble the row and column name the place.
    const Ref<Bubble> first = at(0, 0);
    utils().unregisterBubble(nullptr, 0, 0);
    EXPECT_EQ(at(0, 0), nullptr);
    EXPECT_EQ(grid().cell(0, 0)->bubble, nullptr);
    utils().unregisterBubble(nullptr, 1, 10);
    EXPECT_EQ(at(1, 10), nullptr);
    // A bubble leaves alone a place that holds another.
    const Ref<Bubble> second = at(0, 1);
    // The move gives this bubble the row and column of a place where another one is registered.
    // Unregistering has to compare the bubble and not just the place, or it would throw out the
    // wrong one.
    beyond->moveBubble(0, 1, {});
    utils().unregisterBubble(beyond);
    EXPECT_EQ(at(0, 1), second);
    EXPECT_EQ(grid().cell(0, 1)->bubble, second);
    for (const Ref<Bubble>& bubble : {first, second, beyond})
        bubble->disposeSilently();
}

TEST_F(BoardToolboxTest, AdjacentCellsStartWithTheCellAndGoRoundInTheirRowsOrder) {
    play({"1 1 1", "2 2", "3 3 3"});
    struct Case {
        GridPos cell;
        std::vector<GridPos> adjacent;
    };
    const std::vector<Case> cases{
        // A full row at the top: nothing above it.
        {{0, 1}, {{0, 1}, {0, 2}, {1, 1}, {1, 0}, {0, 0}}},
        // A shorter row leans right.
        {{1, 0}, {{1, 0}, {1, 1}, {2, 1}, {2, 0}, {0, 0}, {0, 1}}},
        // A full row leans left, and the spare row below counts.
        {{2, 1}, {{2, 1}, {2, 2}, {3, 1}, {3, 0}, {2, 0}, {1, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<GridPos> found;
        // The order is the cell itself, right, lower right, lower left, left, upper left, upper
        // right. Places that do not exist are skipped, so the lists differ in length.
        for (const CellVO* cell : board().getAdjacentCells(*grid().cell(c.cell.row, c.cell.column)))
            found.push_back({cell->row, cell->column});
        EXPECT_EQ(found, c.adjacent) << c.cell.row << "_" << c.cell.column;
    }
}

TEST_F(BoardToolboxTest, TheCellsBelowAreMarkedOnceAndMayBeOnlyThoseWithBubbles) {
    play({"1 1", "2"});
    const CellVO& top = *grid().cell(0, 1);
    const auto places = [](const std::vector<CellVO*>& cells) {
        std::vector<GridPos> found;
        for (const CellVO* cell : cells)
            found.push_back({cell->row, cell->column});
        return found;
    };
    EXPECT_THAT(places(board().getBelowCells(top)), testing::ElementsAre(GridPos{1, 1}, GridPos{1, 0}));
    EXPECT_THAT(places(board().getBelowCells(top, false, true)), testing::ElementsAre(GridPos{1, 0}));
    // This call marks and filters at once. The cell at 1,1 is filtered out for having no bubble
    // but is marked all the same, so the next marking call finds neither cell.
    EXPECT_THAT(places(board().getBelowCells(top, true, true)), testing::ElementsAre(GridPos{1, 0}));
    EXPECT_TRUE(grid().cell(1, 1)->isChecked);
    EXPECT_THAT(board().getBelowCells(top, true), testing::IsEmpty());
}

TEST_F(BoardToolboxTest, TheEngineRunsOneFrameAndThenTheBoardIsStable) {
    play({"1 1"});
    int stable = 0;
    const auto listener = make<Object>();
    board().on(BoardEvent::BOARD_STABLE, listener.get(), [&] { ++stable; });
    utils().dispatchBoardEvent(BoardEvent::START_ENGINE);
    EXPECT_TRUE(board().engineRunning());
    step(1);
    EXPECT_FALSE(board().engineRunning());
    EXPECT_EQ(stable, 1);
}

TEST_F(BoardToolboxTest, TheEndingIsInitiatedWhenTheGoalsAreDone) {
    // The goals have to be set before play() builds the level. The two 1s and the shot that joins
    // them make the amount of 3.
    goals = {{.taskType = "colorTask", .target = 1, .amount = 3}};
    play({"1 1 - - 2"});
    EXPECT_FALSE(board().endingSystem().isEndingInitiated());
    shootAt(0, 2, 1);
    EXPECT_TRUE(board().endingSystem().isEndingInitiated());
}

TEST_F(BoardToolboxTest, EachLauncherTakesTheColourCycleOfItsLevel) {
    // One or two colours give 3, five give 7.
    const std::tuple<int, const char*, int> cases[] = {{1, "1 1", 3}, {5, "1 2 3 4 5", 7}, {1, "1", 3}};
    // The cycle length is a static value shared by all launchers. The last case returns to 3 after
    // a 7, which shows that a new level sets it again and does not keep the longer cycle.
    for (const auto& [colorsNum, row, length] : cases) {
        settings.set("colorsNum", colorsNum);
        play({row});
        EXPECT_EQ(Cannon::COLOR_CYCLE_LENGTH, length) << row;
    }
}

TEST_F(BoardToolboxTest, ABubblesRecordTellsWhatItWasAndAButterflyLeavesWhenItsTurnsAreOver) {
    play({"1 2/ 3"});
    const BubbleObject plain = at(0, 0)->toObject();
    const BubbleObject locked = at(0, 1)->toObject();
    EXPECT_TRUE(plain.isMatchable);
    EXPECT_FALSE(locked.isMatchable);
    EXPECT_FALSE(plain.isHanger);
    EXPECT_EQ(plain.posGlobal, at(0, 0)->posGlobal());
    EXPECT_EQ(at(0, 2)->posLocal(), grid().getCellPosition(0, 2));

    at(0, 2)->setState(Bubble::BUTTERFLY_STATE);
    at(0, 2)->checkButterflyCounter();
    EXPECT_EQ(at(0, 2)->state(), Bubble::BUTTERFLY_STATE); // No count was ever set.
    // A count of 1 reaches its end with a single countdown, and that call clears the state by
    // itself.
    at(0, 2)->setButterflyCountdown(1);
    at(0, 2)->countdownButterfly();
    EXPECT_EQ(at(0, 2)->state(), Bubble::NO_STATE);
}

TEST_F(BoardToolboxTest, TheSnapshotNamesTheLaunchersTwoShotsAndTheFirstGoalsCount) {
    goals = {{.taskType = "colorTask", .target = 2, .amount = 9}, {.taskType = "colorTask", .target = 1, .amount = 9}};
    play({"1 2 3"});
    // The two goals get different counts, so a snapshot that read the second goal, or added both
    // up to 11, would not pass as 4.
    game().tasks[0].achieved = 4;
    game().tasks[1].achieved = 7;
    const BoardSnapshot snapshot = utils().history().createBoardSnapshot();
    EXPECT_EQ(snapshot.taskAchieved(), 4);
    EXPECT_EQ(snapshot.firstBubbleColorInCannon(), cannon().firstBubble()->color());
    EXPECT_EQ(snapshot.firstBubbleTypeInCannon(), Bubble::NORMAL_TYPE);
    EXPECT_EQ(snapshot.secondBubbleColorInCannon(), cannon().secondBubble()->color());
    EXPECT_EQ(snapshot.secondBubbleTypeInCannon(), cannon().secondBubble()->type());
}

TEST(BubbleRecords, APredictionLooksPastLocksButNotPastIceOrItems) {
    using B = BubbleTypes;
    // Each case gives type, colour, state and the expected answer. Among the plain bubbles without
    // a state, colour 6 passes and colour 0 fails, and of the states tried only the frozen one
    // stops a prediction.
    const std::tuple<B::Type, int, B::State, bool> cases[] = {
        {B::NORMAL_TYPE, 1, B::NO_STATE, true},         {B::NORMAL_TYPE, 1, B::LOCKED_STATE, true},
        {B::NORMAL_TYPE, 1, B::BUTTERFLY_STATE, true},  {B::NORMAL_TYPE, 1, B::FROZEN_STATE, false},
        {B::NORMAL_TYPE, 6, B::NO_STATE, true},         {B::NORMAL_TYPE, 0, B::NO_STATE, false},
        {B::COLLECT_HEX_TYPE, 1, B::NO_STATE, false},   {B::WOOD_TYPE, 1, B::NO_STATE, false},
        {B::COLLECT_BUBBLE_TYPE, 1, B::NO_STATE, true},
    };
    for (const auto& [type, color, state, expected] : cases)
        EXPECT_EQ((BubbleObject{.type = type, .color = color, .state = state}.isPredictionMatchable()), expected)
            << type << color << state;
}

} // namespace
} // namespace lumbrook
