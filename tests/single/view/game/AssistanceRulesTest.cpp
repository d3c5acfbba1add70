/*
 * Checks the rules that decide when and how a level is eased, on small boards written as text and
 * on hand-set numbers. Rows of characters become pieces, a BoardCopy or a GroupMerger works on
 * them, and the colours are read back as rows for comparison. Pace is judged from the matches and
 * moves left, while AttemptMode picks a kind of help from attempt history, codes and chances. Its
 * draws come from the current Runtime, so one has to exist before a pick.
 */
#include "platform/data/Json.h"
#include "platform/runtime/Runtime.h"
#include "single/view/game/assistance/AttemptMode.h"
#include "single/view/game/assistance/GroupMerger.h"
#include "single/view/game/assistance/Pace.h"

#include <gtest/gtest.h>

namespace lumbrook {
namespace {

using Rows = std::vector<std::string>;

/// A digit is a bubble of that colour; B a bomb, L a ladybug, C a cage, E a bee, H a half bubble of colour 1.
std::vector<BoardCopy::Piece> piecesOf(const Rows& rows) {
    const std::map<char, BubbleTypes::Type> types{{'B', "bomb"}, {'L', "dart"}, {'C', "cage"}, {'E', "collect4"}};
    std::vector<BoardCopy::Piece> pieces;
    for (int row = 0; row < std::ssize(rows); ++row) {
        int column = 0;
        for (const char code : rows[static_cast<std::size_t>(row)]) {
            // The column advances for a dash too, so a gap keeps its place without making a piece.
            const GridPos place{row, column++};
            if (types.contains(code))
                pieces.push_back({.place = place, .type = types.at(code), .isMatchable = false});
            else if (code == 'H')
                pieces.push_back({.place = place, .color = 1, .type = BubbleTypes::HALF_TYPE});
            else if (code != '-')
                pieces.push_back({.place = place, .color = code - '0'});
        }
    }
    return pieces;
}

// The rows come in by value and serve as a template: their lengths set which cells are read, and
// their characters are overwritten. A piece outside them goes unnoticed.
Rows colorsOf(const BoardCopy& board, Rows rows) {
    for (int row = 0; row < std::ssize(rows); ++row) {
        int column = 0;
        for (char& code : rows[static_cast<std::size_t>(row)]) {
            const BoardCopy::Piece* piece = board.at({row, column++});
            code = piece ? static_cast<char>('0' + piece->color) : '-';
        }
    }
    return rows;
}

TEST(BoardCopy, CountsTheShotsThatABoardNeeds) {
    // In 1122 over 3-2 the 1s and the 2s make 2 matches and the lone 3 adds none. Three ladybugs
    // need 2 shots, so two of them share one.
    const std::pair<Rows, int> cases[] = {
        {{"12345"}, 0}, {{"1122", "3-2"}, 2}, {{"BBB"}, 1}, {{"B1B"}, 2}, {{"-L-L--L"}, 2}};
    for (const auto& [rows, matches] : cases)
        EXPECT_EQ(BoardCopy(false, piecesOf(rows)).checkNumOfMatches(), matches) << rows[0];
    EXPECT_EQ(BoardCopy(false, piecesOf({"1C2-5", "33"})).checkCageSingleMatchesNum(), 4);
}

TEST(BoardCopy, NeighboursAreLookedUpWithinReachAndByTheirFlags) {
    const auto placesOf = [](const std::vector<BoardCopy::Neighbour>& neighbours) {
        std::vector<GridPos> places;
        for (const BoardCopy::Neighbour& each : neighbours)
            places.push_back(each.place);
        return places;
    };
    BoardCopy board(false, piecesOf({"12", "-3"}));
    board.at({0, 1})->isPopped = true;
    // Row 0 is full, row 1 shorter; the last occupied row is 1, so row 3 is out of reach.
    using Places = std::vector<GridPos>;
    EXPECT_EQ(placesOf(board.getNeighbours(0, 0)), (Places{{0, 0}}));
    EXPECT_EQ(placesOf(board.getNeighbours(0, 0, false, false, true)), (Places{{1, 0}}));
    // This call leaves its mark on the board: the three cells it returns are missing from the next
    // result, although that one looks around (1, 0). The order of these calls therefore matters.
    EXPECT_EQ(placesOf(board.getNeighbours(0, 0, true, true)), (Places{{0, 0}, {0, 1}, {1, 0}}));
    EXPECT_EQ(placesOf(board.getNeighbours(1, 0, false, true)), (Places{{1, 1}, {2, 1}, {2, 0}}))
        << "Checked cells are passed over";
    EXPECT_EQ(placesOf(board.getNeighbours(3, 0, false, false, true)), (Places{{3, 0}, {3, 1}, {2, 0}, {2, 1}}));
    // Column 9 ends the shorter row, so there is no (1, 10), while rows 0 and 2 still reach column
    // 10.
    EXPECT_EQ(placesOf(board.getNeighbours(1, 9, false, false, true)),
              (Places{{1, 9}, {2, 10}, {2, 9}, {1, 8}, {0, 9}, {0, 10}}));

    BoardCopy::Pieces list{board.at({1, 1})};
    EXPECT_TRUE(board.getSameColoredNeighboursByPosition(1, 1, 3, &list).empty()) << "It is in the list already";
    EXPECT_EQ(board.getSameGroupNeighbours(1, 1).size(), 1U) << "The popped piece is left out";
    // Brings back the 2 at (0, 1), which the next search then finds beside (1, 1) and appends to
    // the list, making it two long.
    board.unpopBubbles();
    EXPECT_EQ(board.getSameColoredNeighboursByPosition(1, 1, 2, &list).size(), 1U);
    EXPECT_EQ(list.size(), 2U);
}

TEST(BoardCopy, WhatHangsFromNothingLeaves) {
    const Rows rows{"1-------", "1-------", "---2-E--", "---2-3-E"};
    BoardCopy board(false, piecesOf(rows));
    // The bee at (2, 5) stays without a link to row 0 and holds the 3 below it. The 2s and the bee
    // at (3, 7) go.
    board.removeLoosePieces(true);
    EXPECT_EQ(colorsOf(board, rows), (Rows{"1-------", "1-------", "-----0--", "-----3--"}));
}

TEST(GroupMerger, MergesSmallGroupsWithinItsLimits) {
    struct Case {
        Rows before;
        GroupMerger::Options options;
        Rows after;
    };
    const Rows tall{"112233344", "-------4", "-------4", "5", "5", "5", "5", "5", "5", "5", "5", "5", "5"};
    Rows tallMerged = tall;
    tallMerged[0] = "222233344";
    // The first option limits the merging, though 0 still allows one: 11222-33444 changes on its
    // left side with 0 and on both sides with 2. Normally the smaller group takes the larger one's
    // colour; the third option, 4, makes the 2s follow the 4s instead. With the flag set, the tall
    // board is merged and the single row is left alone.
    const Case cases[] = {
        {{"11111122222"}, {9, false}, {"11111122222"}},
        {{"11112221111"}, {1, false}, {"22222221111"}},
        {{"1111221111"}, {1, false}, {"1111111111"}},
        {{"11222-33444"}, {0, false}, {"22222-33444"}},
        {{"11222-33444"}, {2, false}, {"22222-44444"}},
        {{"44222"}, {9, false, 4}, {"44444"}},
        {{"H1222"}, {9, false}, {"11111"}},
        {tall, {1, true}, tallMerged},
        {{"11222"}, {9, true}, {"11222"}},
    };
    for (const auto& [before, options, after] : cases) {
        BoardCopy board(false, piecesOf(before));
        GroupMerger(board, options).checkMatchesToConnect();
        EXPECT_EQ(colorsOf(board, before), after);
    }
}

TEST(Pace, JudgesLagAndCloseCalls) {
    // The pace is taken by value, so each check starts from the untouched totals.
    const auto at = [](Pace pace, int matchesLeft, int movesLeft) {
        pace.matchesLeft = matchesLeft;
        pace.movesLeft = movesLeft;
        return pace;
    };
    const Pace even(100, 100, false);
    // On an even pace 40 moves should go with 40 matches. Being 8 behind turns rigging on, being 7
    // behind does not.
    EXPECT_TRUE(at(even, 48, 40).isRigActive() && !at(even, 48, 40).isUserAhead());
    EXPECT_FALSE(at(even, 47, 40).isRigActive());
    EXPECT_TRUE(at(Pace(40, 30, false), 5, 0).isClose());
    EXPECT_FALSE(at(Pace(40, 30, false), 6, 0).isClose());
    EXPECT_TRUE(at(Pace(40, 0, false), 40, 0).isClose());
    EXPECT_EQ(at(Pace(40, 30, false), 40, 30).matchesToRemove(15), 6);
    EXPECT_EQ(at(Pace(0, 0, false), 3, 3).lead(), 0);

    // With the last argument true the margin is tighter: 20 moves go with 30 matches, and 32 is
    // already enough to rig.
    const Pace cage(30, 20, true);
    EXPECT_TRUE(at(cage, 30, 20).isUserAhead());
    EXPECT_FALSE(at(cage, 31, 20).isRigActive());
    EXPECT_TRUE(at(cage, 32, 20).isRigActive());
    EXPECT_TRUE(at(cage, 14, 0).isClose());
}

TEST(AttemptMode, FollowsTheSegmentAndTheLevelsCodes) {
    const Runtime run;
    const auto segment = fromValue<RigSegment>(json::parse(R"({
        "attempts": [{"range": [2, 9], "closeChance": [0, 0.4], "rigChance": 1},
                     {"range": [2, 9], "closeChance": [0, 1], "rigChance": 0}],
        "easyMode": {"hoursAfterLastAttempt": 2, "closeAttempts": 2, "failedAttempts": 8,
                     "attempts": [{"range": [1, 2], "easyModeChance": 1}]}})"));
    struct Case {
        AttemptHistory history;
        std::string_view codes;
        Help help;
    };
    // The attempt's number is the failures plus one, so {1, 0, 1} is attempt 2 and enters the
    // range 2 to 9. In {2, 2, 1} all failures were close, a ratio of 1 that is over 0.4, leaving
    // the entry with chance 0. The last two numbers are seconds: 7200 meets the 2 hours, 7199
    // misses them. The third value, 3 in {8, 0, 3}, is outside the easy range 1 to 2, so rigging
    // decides.
    const Case cases[] = {
        {{0, 0, 1}, "", Help::None},
        {{1, 0, 1}, "", Help::Rigged},
        {{2, 2, 1}, "", Help::None},
        {{2, 2, 1, 9000, 7200}, "nr", Help::Easy},
        {{2, 2, 1, 9000, 7199}, "", Help::None},
        {{8, 0, 3}, "nr", Help::Rigged},
        {{0, 0, 1}, "r,r,nr,e", Help::Rigged},
        {{2, 0, 1}, "r,r,nr,e", Help::None},
        {{7, 0, 1}, "r,r,nr,e", Help::Easy},
    };
    for (const Case& each : cases)
        EXPECT_EQ(AttemptMode::draw(segment, each.codes, each.history).help, each.help) << &each - cases;
}

// The server's counts are taken as they stand, also below 0; only a count of 0 leaves no ratio to speak of.
TEST(AttemptMode, TheCloseRatioIsTheCloseFailuresOverTheFailuresUnlessEitherIsNone) {
    const Runtime run;
    const auto segment = fromValue<RigSegment>(
        json::parse(R"({"attempts": [{"range": [-9, 9], "closeChance": [0.5, 1], "rigChance": 1}]})"));
    // One close failure in 2 gives 0.5, the lower bound itself. A pair of -2 gives 1 and passes,
    // while -2 with 2 gives -1 and does not.
    const std::pair<AttemptHistory, Help> cases[] = {
        {{2, 1, 1}, Help::Rigged},   {{2, 0, 1}, Help::None},  {{0, 3, 1}, Help::None},
        {{-2, -2, 1}, Help::Rigged}, {{-2, 0, 1}, Help::None}, {{-2, 2, 1}, Help::None},
    };
    for (const auto& [history, help] : cases)
        EXPECT_EQ(AttemptMode::draw(segment, "", history).help, help)
            << history.closeFailures << " of " << history.failures;
}

TEST(AttemptMode, DrawsForEasyThenForRiggingWhateverDecidesTheAttempt) {
    const auto segment = fromValue<RigSegment>(json::parse(R"({
        "attempts": [{"range": [5, 9], "closeChance": [0, 1], "rigChance": 1}],
        "easyMode": {"failedAttempts": 8, "attempts": [{"range": [1, 2], "easyModeChance": 0},
                                                       {"range": [1, 3], "easyModeChance": 0}]}})"));
    // How many numbers of the runtime's source one choice used up.
    const auto drawsOf = [&](const AttemptHistory& history, std::string_view codes) {
        double next = 0;
        {
            const Runtime run;
            AttemptMode::draw(segment, codes, history);
            next = runtime().random();
        }
        // A fresh runtime repeats the same sequence, so the position of the saved number in it
        // equals the draws already used. Five numbers without a match give -1.
        const Runtime run;
        for (int used = 0; used < 5; ++used) {
            if (runtime().random() == next)
                return used;
        }
        return -1;
    };
    EXPECT_EQ(drawsOf({0, 0, 1}, ""), 1) << "no entry holds the first attempt, and still one draw";
    EXPECT_EQ(drawsOf({0, 0, 1}, "r"), 1) << "the level's code overrides the draw, which is made all the same";
    EXPECT_EQ(drawsOf({8, 0, 2}, ""), 3) << "two easy draws that fail, then the rigged one";
}

TEST(AttemptMode, ReplayTakesTheRiggedChanceOnTopOfTheEasyOne) {
    const Runtime run;
    struct Case {
        const char* chances;
        Help help;
    };
    // Chances are percentages, and 0 and 100 take luck out of the cases. The rigged chance counts
    // for nothing until an easy chance is present, even one of 0.
    const Case cases[] = {
        {R"({})", Help::None},
        {R"({"PASSED_LEVEL_RIG_CHANCE": 100})", Help::None},
        {R"({"PASSED_LEVEL_EASY_CHANCE": 0, "PASSED_LEVEL_RIG_CHANCE": 100})", Help::Rigged},
        {R"({"PASSED_LEVEL_EASY_CHANCE": 100})", Help::Easy},
        {R"({"PASSED_LEVEL_EASY_CHANCE": 0})", Help::None},
    };
    for (const Case& each : cases)
        EXPECT_EQ(AttemptMode::drawForReplay(json::parse(each.chances)).help, each.help) << each.chances;
}

} // namespace
} // namespace lumbrook
