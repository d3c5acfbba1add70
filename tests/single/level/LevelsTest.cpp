/*
 * Follows level data from its written form to a playable catalogue: Serializer decodes slot codes
 * and records, findLevelFaults lists what is wrong with a record, and LevelsModel holds the loaded
 * levels, gates and chests. The first tests work on plain values, while the two fixtures build on
 * LevelTest to define levels and play them on a board. Records come from record(), which starts
 * from sound settings so that a test spells out just what it varies. The catalogue tests reach
 * their model through Context, and SetUp defines a level there before each test body runs.
 */
#include "core/utils/ArrayUtil.h"
#include "platform/data/Json.h"
#include "single/model/levels/LevelRules.h"
#include "single/model/levels/Serializer.h"
#include "support/LevelTest.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;

// Rows alternate between 11 and 10 slots, counted from row 0, so this one fits even rows and SHORT
// fits odd ones. Both hold the colours 1, 2 and 3, which some rules and colour counts below depend
// on.
const std::string TOP = "1 1 1 2 2 2 3 3 3 1 1";
const std::string SHORT = "1 1 1 2 2 2 3 3 3 1";

// The list is positional: number, mode, stars, settings, rows. The mode is written as "color"
// whatever the task, so a level that decodes to another mode must have taken it from its goal.
Value record(int number, std::string_view task, const std::vector<std::string>& rows, std::string_view extra = "{}") {
    Value settings = json::parse(R"({"bubbles": 20, "colorsNum": 1, "score": 1000})");
    settings.set("tasks", Value::list({Value::object({{"taskType", task}, {"target", 1}, {"amount", 2}})}));
    Value stars = Value::list({100, 150, 200});
    const Value additions = json::parse(extra);
    // Keys in extra replace the defaults, except that "stars" goes to the third item of the record
    // instead of the settings. So {"stars": [60, 100]} swaps out 100, 150, 200, and {"tasks": []}
    // removes the default goal.
    for (const auto& [key, value] : additions.members())
        (key == "stars" ? stars : settings.edit(key)) = value;
    return Value::list({number, "color", stars, settings, toValue(rows)});
}

TEST(SlotCodes, NameTheObjectItsColoursItsStateAndItsCycle) {
    const auto row = Serializer::deserializeLayout({" 1  CR - O C C1 H21 CH 2*/ BB2 zz ==3 S\t"}).at(0);
    std::vector<std::string> read;
    // Joining the five readings into one text lets a single list check the whole row. In the
    // results, BB2 and zz both read a cycle of 2, while ==3 leaves cycle at 0 and reads a
    // closerCycle of 1. C alone is a crystal ball, but C1 is a plain bubble of colour 1.
    for (const SlotVO& slot : row)
        read.push_back(fmt::format("{}|{}|{}|{}|{}", slot.type(), fmt::join(slot.colors(), ""), slot.state(),
                                   slot.cycle(), slot.closerCycle()));
    EXPECT_THAT(read, ElementsAre("bubble|1||0|0", "collect1|||0|0", "|||0|0", "|||0|0", "crystalball|||0|0",
                                  "bubble|1||0|0", "half|21||0|0", "collect2|||0|0", "bubble|2|locked|0|0",
                                  "racoon|2||2|0", "protector|||2|0", "closer|3||0|1", "bubble|||0|0"));

    // Only blanks part the slots: a tab inside a row stays in its piece.
    std::vector<std::string> codes;
    const LevelVO::Layout tabbed = Serializer::deserializeLayout({"\t1\t2  O \t 3 \n"});
    for (const SlotVO& slot : tabbed.at(0))
        codes.push_back(slot.content);
    // Stored codes gain a trailing o, while the empty slot O stays as it is. The lone tab between
    // O and 3 counts as a slot and is left with nothing but that o, whereas the tab and the
    // newline at the ends of the row vanish.
    EXPECT_THAT(codes, ElementsAre("1\t2o", "O", "o", "3o"));
}

// These slots are built directly, without the deserializer, so their codes are spelled in the
// stored form with the trailing o. C1o shows that a C followed by a digit is no crystal ball, and
// CT2o is a frog and a collection frog at once. O is empty yet exists; only - does not exist.
TEST(SlotCodes, TestForTheirObjectsByLettersWithTheTwoExceptions) {
    const std::pair<const char*, std::vector<bool>> cases[] = {
        // code: isHalf, isCollectionHex, isCrystalBall, isCloser, isFrog, isCollectionFrog, isEmpty, exists
        {"H12o", {true, false, false, false, false, false, false, true}},
        {"CHo", {false, true, false, false, false, false, false, true}},
        {"Co", {false, false, true, false, false, false, false, true}},
        {"C1o", {false, false, false, false, false, false, false, true}},
        {"==3o", {false, false, false, true, false, false, false, true}},
        {"CT2o", {false, false, false, false, true, true, false, true}},
        {"O", {false, false, false, false, false, false, true, true}},
        {"-", {false, false, false, false, false, false, false, false}},
    };
    for (const auto& [code, expected] : cases) {
        const SlotVO slot{code};
        EXPECT_EQ(std::vector<bool>({slot.isHalf(), slot.isCollectionHex(), slot.isCrystalBall(), slot.isCloser(),
                                     slot.isFrog(), slot.isCollectionFrog(), slot.isEmpty(), slot.exists()}),
                  expected)
            << code;
    }
}

TEST(LevelRecords, TakeTheirDefaultsAndTheirModeFromTheFirstGoal) {
    const LevelVO bare = Serializer::deserializeLevel(record(7, "toadTask", {TOP}, R"({"mapPos": 4, "cageSpeed": 0})"));
    // The goal decides the mode: toadTask gives "frog" although the record says "color".
    EXPECT_EQ(bare.mode, "frog");
    // A cageSpeed of 0 counts as unset and becomes 30. The written mapPos of 4 is not kept when
    // mapSlice is missing: the pair comes out as slice 1, position 2.
    EXPECT_EQ(std::vector({bare.buyerMoves, bare.cageSpeed, bare.cageRange, bare.mapSlice, bare.mapPos}),
              std::vector({20, 30, 15, 1, 2}));
    const LevelVO placed = Serializer::deserializeLevel(record(7, "specialTask", {TOP}, R"({"mapSlice": 3})"));
    EXPECT_EQ(placed.mode, "color");
    EXPECT_EQ(placed.mapPos, 0);
    // A mapSlice of 0 is a real value, not a missing one, so here the mapPos of 4 is kept. Testing
    // mapSlice for truth instead of presence would break this case.
    const LevelVO firstSlice =
        Serializer::deserializeLevel(record(7, "colorTask", {TOP}, R"({"mapSlice": 0, "mapPos": 4})"));
    EXPECT_EQ(std::vector({firstSlice.mapSlice, firstSlice.mapPos, firstSlice.emptyRowSliceNum}),
              std::vector({0, 4, 0}));
    EXPECT_FALSE(firstSlice.mapNextRow);

    // A missing time is NaN, which is unequal even to itself, so EXPECT_EQ could not check it.
    // Missing moves are simply 0.
    EXPECT_TRUE(std::isnan(bare.time));
    EXPECT_EQ(bare.moves, 0);
    const LevelVO timed = Serializer::deserializeLevel(record(7, "colorTask", {TOP}, R"({"time": 90.5, "moves": 12})"));
    EXPECT_EQ(timed.time, 90.5);
    EXPECT_EQ(timed.moves, 12);
    EXPECT_EQ(timed.bubbles, 20);

    // A count of colours starts from the goal's colour; a list beside it is not read.
    const LevelVO counted =
        Serializer::deserializeLevel(record(7, "colorTask", {TOP}, R"({"colorsNum": 3, "colors": [2, 3]})"));
    // Decoding alone yields just the goal's colour 1, even with a colorsNum of 3. After loadLevels
    // the list has its full length, as the test with a colorsNum of 2 further down shows.
    EXPECT_THAT(counted.colors, ElementsAre(1));
    const LevelVO listed =
        Serializer::deserializeLevel(record(7, "colorTask", {TOP}, R"({"colorsNum": 0, "colors": [2, 3]})"));
    EXPECT_EQ(listed.colorsNum, 2);

    // Without a goal the record's own mode stays.
    Value aimless = record(7, "nutTask", {TOP});
    // Item 3 is the settings object in the order that record() writes. With its goals emptied,
    // nutTask can no longer influence the mode.
    aimless.editItems()[3].set("tasks", Value::list());
    EXPECT_EQ(Serializer::deserializeLevel(aimless).mode, "color");
}

TEST(LevelRules, AcceptSoundLevelsAndNameEachFault) {
    const std::string gap = "- - - - - - - - - -";
    const std::string none = gap + " -";
    // The rows keep the 11, 10, 11, 10, 11 pattern. The bubbles around n hang below three empty
    // rows, which a cage level may do, while in a colour level a row under a gap is reported as
    // hanging loose.
    const std::vector<std::string> cage{none, gap, none, "- - - - 1 1 - - - -", "- - - - 2 n 2 - - - -"};
    // A null text means that no fault at all may be found. Otherwise one fault has to contain the
    // text, and others may stand beside it. The bee cases show the geometry: CA in slot 3 of row 2
    // needs an O in slots 3 and 4 of row 3. The toad cases show that three colours may come either
    // from the layout's digits or from a colorsNum of 3.
    const std::pair<Value, const char*> cases[] = {
        {record(1, "colorTask", {TOP, SHORT}), nullptr},
        {record(9, "beeTask", {TOP, "1 1 CA 2 2 2 3 3 3 1", "1 1 O O 2 2 3 3 3 1 1"}), nullptr},
        {record(9, "cageTask", cage), nullptr},
        {Value::list({9, "color"}), "no settings"},
        {record(9, "colorTask", {TOP}, R"({"tasks": []})"), "no goal"},
        {record(9, "colorTask", {TOP, "1 CN1 1 2 2 2 3 3 3 1"},
                R"({"tasks": [{"taskType": "colorTask", "target": 1, "amount": 2},
                              {"taskType": "nutTask", "target": 0, "amount": 1}]})"),
         nullptr},
        {record(9, "colorTask", {TOP}, R"({"tasks": [{"taskType": "colorTask", "target": 1, "amount": 2},
                                                     {"taskType": "nutTask", "target": 0, "amount": 1}]})"),
         "1 of 0 nuts"},
        {record(9, "colorTask", {TOP}, R"({"tasks": [{"taskType": "colorTask", "target": 1, "amount": 2},
                                                     {"taskType": "cageTask", "target": 0, "amount": 1}]})"),
         "cage goal has to be the first"},
        {record(9, "colorTask", {TOP}, R"({"stars": [100, 100, 200]})"), "three rising stars"},
        {record(9, "colorTask", {TOP}, R"({"stars": [0, 50, 100]})"), "three rising stars"},
        {record(9, "colorTask", {TOP}, R"({"stars": [60, 100]})"), "three rising stars"},
        {record(9, "colorTask", {TOP}, R"({"colorsNum": 0})"), "colorsNum"},
        {record(9, "colorTask", {TOP}, R"({"bubbles": 0})"), "no shots"},
        {record(9, "colorTask", {TOP}, R"({"hard": true, "addMoves": "2,3", "time": 60})"), nullptr},
        {record(9, "colorTask", {TOP}, R"({"hrad": true})"), "\"hrad\" is not a setting"},
        {record(9, "colorTask", {TOP}, R"({"hard": "yes"})"), "\"hard\" should be true or false"},
        {record(9, "colorTask", {TOP}, R"({"addMoves": 2})"), "\"addMoves\" should be a text"},
        {record(9, "colorTask", {TOP}, R"({"cageRange": "20"})"), "\"cageRange\" should be a number"},
        {record(9, "colorTask", {}), "no rows"},
        {record(9, "colorTask", {TOP, TOP}), "row 2 has 11 slots instead of 10"},
        {record(9, "colorTask", {TOP, gap, TOP}), "row 3, slot 1 hangs loose"},
        {record(9, "colorTask", {TOP, "1 1 8 2 2 2 3 3 3 1"}), "colour that does not exist"},
        {record(9, "beeTask", {TOP, "1 1 CA 2 2 2 3 3 3 1"}), "to be there and empty"},
        {record(9, "beeTask", {TOP, "1 1 CA 2 2 2 3 3 3 1", TOP}), "to be there and empty"},
        {record(9, "beeTask", {TOP, "1 1 CA 2 2 2 3 3 3 1", "1 1 - O 2 2 3 3 3 1 1"}), "to be there and empty"},
        {record(9, "beeTask", {"1 1 CV 2 2 2 3 3 3 1 1"}), "touches the top row"},
        {record(9, "beeTask", {TOP}), "needs a bee"},
        {record(9, "toadTask", {"1 CT1 O 2 2 2 2 2 2 1 1", "O O O - - - - - - -", "- O O - - - - - - - -"}),
         "three colours"},
        {record(9, "toadTask", {"1 CT1 O 2 2 3 3 2 2 1 1", "O O O - - - - - - -", "- O O - - - - - - - -"}), nullptr},
        {record(9, "toadTask", {"1 CT1 O 2 2 2 2 2 2 1 1", "O O O - - - - - - -", "- O O - - - - - - - -"},
                R"({"colorsNum": 3})"),
         nullptr},
        {record(9, "nutTask", {TOP, "1 CN1 1 2 2 2 3 3 3 1"}), "2 of 1 nuts"},
        {record(9, "nutTask", {TOP, "1 CN1 1 2 2 2 3 3 CN 1"}), nullptr},
        {record(9, "cageTask", {TOP}), "exactly one cage"},
        {record(9, "cageTask", cage, R"({"cageRange": 70})"), "swings out"},
        {record(5, "colorTask", {TOP, "1 b 1 2 2 2 3 3 3 1"}), "first-run assets"},
    };
    for (const auto& [level, fault] : cases) {
        if (fault)
            EXPECT_THAT(findLevelFaults(level), testing::Contains(testing::HasSubstr(fault)));
        else
            EXPECT_THAT(findLevelFaults(level), testing::IsEmpty());
    }
}

// Where an item of several cells lies, as a level writes it, a board builds it and the level rules check it. A row
// below a shorter one reaches half a cell further left, so each shape is tried on both kinds of row.
class MultiCellTest : public LevelTest {};

TEST_F(MultiCellTest, ItemsCoverTheSameCellsOnTheBoardAsInTheRules) {
    struct Item {
        std::string code;
        Bubble::Type type;
        std::vector<GridPos> cells; // Its own first.
    };
    // Cells must be listed in ascending order, because they are compared with a sorted list. The
    // shift between rows shows in CA: from column 4 of short row 1 it covers columns 4 and 5
    // below, but from column 4 of long row 2 it covers 3 and 4.
    const Item items[] = {
        {"CA", Bubble::COLLECT_TRIANGLE_UP_TYPE, {{1, 4}, {2, 4}, {2, 5}}},
        {"CA", Bubble::COLLECT_TRIANGLE_UP_TYPE, {{2, 4}, {3, 3}, {3, 4}}},
        {"CR", Bubble::COLLECT_RHOMBUS_TYPE, {{1, 4}, {2, 4}, {2, 5}, {3, 4}}},
        {"CR", Bubble::COLLECT_RHOMBUS_TYPE, {{2, 4}, {3, 3}, {3, 4}, {4, 4}}},
        {"CH", Bubble::COLLECT_HEX_TYPE, {{1, 4}, {1, 5}, {2, 4}, {2, 5}, {2, 6}, {3, 4}, {3, 5}}},
        {"CH", Bubble::COLLECT_HEX_TYPE, {{2, 4}, {2, 5}, {3, 3}, {3, 4}, {3, 5}, {4, 4}, {4, 5}}},
        {"CT2", Bubble::COLLECT_FROG_TYPE, {{2, 4}, {2, 5}, {3, 3}, {3, 4}, {3, 5}, {4, 4}, {4, 5}}},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(fmt::format("{} in row {}", item.code, item.cells.front().row));
        std::vector<std::vector<std::string>> slots;
        // Rows are filled with the colours 1, 2, 3, 1, 2, 3. That gives the toad case the three
        // colours its goal demands, since record() sets colorsNum to 1.
        for (int row = 0; row < 6; ++row)
            slots.emplace_back(row % 2 ? 10 : 11, std::to_string(row % 3 + 1));
        for (const GridPos cell : item.cells)
            slots[cell.row][cell.column] = cell == item.cells.front() ? item.code : "O";
        const auto rowsOf = [](const std::vector<std::vector<std::string>>& codes) {
            std::vector<std::string> rows;
            for (const std::vector<std::string>& row : codes)
                rows.push_back(fmt::format("{}", fmt::join(row, " ")));
            return rows;
        };
        // The goal has to match the item, or the rules would report a missing bee and hide whether
        // the cells were accepted.
        const std::string_view task = item.type == Bubble::COLLECT_FROG_TYPE ? "toadTask" : "beeTask";
        EXPECT_THAT(findLevelFaults(record(9, task, rowsOf(slots))), testing::IsEmpty());

        play(rowsOf(slots));
        std::vector<GridPos> covered;
        for (const Ref<Bubble>& bubble : grid().bubbles())
            if (bubble->is(item.type))
                covered = bubble->connectedBubbles;
        // The bubble's own order of cells is not part of the check, so it is sorted first. If no
        // bubble of the type was built, covered stays empty and the comparison fails.
        std::ranges::sort(covered);
        EXPECT_EQ(covered, item.cells);
        // Each covered cell has to hold the very same bubble, not a copy or a part of its own.
        for (const GridPos cell : item.cells)
            EXPECT_EQ(at(cell.row, cell.column), at(item.cells.front().row, item.cells.front().column));

        // Anything else under it is turned down.
        for (const GridPos cell : item.cells | std::views::drop(1)) {
            // A fresh copy each time leaves exactly one cell wrong, so each covered cell is proved
            // to be checked by itself.
            std::vector<std::vector<std::string>> filled = slots;
            filled[cell.row][cell.column] = "1";
            EXPECT_THAT(findLevelFaults(record(9, task, rowsOf(filled))),
                        testing::Contains(testing::HasSubstr("to be there and empty")));
        }
        // A board made of such a layout all the same puts what the slot says in the cell.
        std::vector<std::vector<std::string>> filled = slots;
        const GridPos last = item.cells.back();
        filled[last.row][last.column] = "1";
        play(rowsOf(filled));
        ASSERT_TRUE(at(last.row, last.column));
        EXPECT_TRUE(at(last.row, last.column)->is(Bubble::NORMAL_TYPE));
    }
}

// The fixture's level is defined before each test, so level 3 with its opponents can be read
// without loading anything more.
class CatalogueTest : public LevelTest {
protected:
    void SetUp() override { define({TOP}); }
    static LevelsModel& levels() { return Context::levelsModel(); }
};

TEST_F(CatalogueTest, LeavesOutWhatCannotBePlayedAndSurvivesWhatIsMerelyOdd) {
    testing::internal::CaptureStderr();
    // Loading is more lenient than findLevelFaults. The third record has a colour 9, an empty row
    // and a row of 14 slots, yet it stays in the catalogue. Levels 1 and 2 drop out, the latter
    // because a tasks value of 3 is no list, so two levels remain.
    levels().loadLevels(
        Value::list({"junk", record(1, "colorTask", {}), record(2, "colorTask", {TOP}, R"({"tasks": 3})"),
                     record(levelNo, "colorTask", {"1 9 H CH", "", TOP + " 1 CT CR"}, R"({"colorsNum": 9})"),
                     record(4, "colorTask", {TOP, "1 CN1 1 2 2 2 3 3 3 1"},
                            R"({"tasks": [{"taskType": "colorTask", "target": 1, "amount": 2},
                                          {"taskType": "nutTask", "target": 0, "amount": 1}]})")}));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("Level 1 is left out: it has no rows"));
    EXPECT_THAT(log, testing::HasSubstr("Level 2 is left out: it has no goal"));
    EXPECT_EQ(levels().levels().size(), 2u);
    EXPECT_FALSE(levels().isAllowedLevel(2));
    EXPECT_EQ(levels().getTasks(4).size(), 2u);
    // Nothing is asserted after this: getting through a shot and its turn without a crash is the
    // check.
    enter();
    fire(90);
    finishTurn();
}

TEST_F(CatalogueTest, EachAttemptShufflesColoursGoalAndPresetsAlikeExceptOnLevel5) {
    const std::string presets = R"({"presetColors": "2,0,1"})";
    levels().loadLevels(Value::list({record(5, "colorTask", {TOP}, presets), record(6, "colorTask", {TOP}, presets),
                                     record(7, "beeTask", {TOP, "CV 1 CV 1 CV"})}));
    const LevelVO& level = *levels().getLevel(6);
    std::set<int> targets;
    for (int attempt = 0; attempt < 40; ++attempt) {
        // Level 6 is examined closely, 5 is the exception whose presets stay 2, 0, 1, and 7
        // supplies the bee goal. The reference to level 6 is taken once, so each attempt must
        // change that level in place.
        for (const int number : {5, 6, 7})
            levels().createRandomColorsMap(number);
        EXPECT_EQ(std::set(level.colors.begin(), level.colors.end()).size(), 3u);
        EXPECT_EQ(level.tasks[0].color(), level.mapColor(1));
        // A preset of 0 is no colour and is not mapped. If the shuffled array starts with 4,
        // colour 1 becomes 4, and so do the goal's colour and the last preset.
        EXPECT_THAT(level.currentPresetColors, ElementsAre(level.mapColor(2), 0, level.mapColor(1)));
        EXPECT_THAT(levels().getLevel(5)->currentPresetColors, ElementsAre(2, 0, 1));
        EXPECT_THAT(level.shuffledColorsArray, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
        EXPECT_EQ(level.mapColor(1), level.shuffledColorsArray[0]);
        targets.insert(level.tasks[0].color());
    }
    // Forty attempts make it very likely that each of the five colours turns up as the goal. With
    // equal chances, one is missed about once in 1500 runs; fewer attempts would make this fail
    // more often.
    EXPECT_EQ(targets.size(), 5u);
    // The record asks for 2, but the layout holds three CV, and the amount still reads 3 after
    // forty attempts.
    EXPECT_EQ(levels().getTasks(7)[0].amount, 3);
}

TEST_F(CatalogueTest, TheFirstParseAddsTheLayoutsColoursOnTopOfThoseDecoded) {
    levels().loadLevels(Value::list({record(6, "colorTask", {"1 6 3 3"}, R"({"colorsNum": 2})")}));
    LevelVO& designed = *levels().getLevel(6);
    ASSERT_EQ(designed.colors.size(), 2u);
    // Read before parseLevel, which extends the level's colours. If 4 was drawn, the result is 1,
    // 4, 6, 3 and colorsNum becomes 4; if 3 was drawn, it is 1, 3, 6 and colorsNum becomes 3. The
    // layout's own 1 adds nothing.
    const int drawn = designed.colors[1];
    levels().parseLevel(designed);
    std::vector<int> expected{1, drawn};
    for (const int digit : {6, 3})
        if (!ArrayUtil::arrayContainsValue(expected, digit))
            expected.push_back(digit);
    EXPECT_EQ(designed.originalColors, expected);
    EXPECT_EQ(designed.colorsNum, static_cast<int>(expected.size()));
}

TEST_F(CatalogueTest, ASlotsColourIsAnyOfItsDigitsOrNone) {
    std::set<int> drawn;
    for (int draw = 0; draw < 40; ++draw)
        drawn.insert(SlotVO{"12o"}.color());
    EXPECT_EQ(drawn, std::set({1, 2}));
    EXPECT_EQ(SlotVO{"So"}.color(), 0);
}

TEST_F(CatalogueTest, GivesAPlayerTheSameOpponentsEveryTime) {
    // This is a copy, so the comparison after the second define() is not one of a list with
    // itself.
    const std::vector<FakeFriend> first = levels().getLevel(3)->fakeFriends;
    define({TOP});
    EXPECT_EQ(levels().getLevel(3)->fakeFriends, first);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_THAT(first[0].score, testing::AllOf(testing::Gt(1000), testing::Le(1200)));
    EXPECT_THAT(first[3].score, testing::AllOf(testing::Gt(2000), testing::Le(2400)));
}

TEST_F(CatalogueTest, SeedsTheOpponentsWithThePlayersIdReadAsANumber) {
    const auto opponentsOf = [this](const std::string& userId) {
        // The id is set before define(), so the level is loaded again under that id.
        Context::userModel().setUserId(userId);
        define({TOP});
        return levels().getLevel(3)->fakeFriends;
    };
    EXPECT_EQ(opponentsOf("GUEST_12"), opponentsOf("GUEST_34")); // Neither is a number.
    EXPECT_EQ(opponentsOf(" 0042"), opponentsOf("42"));
    EXPECT_NE(opponentsOf("42"), opponentsOf("43"));
}

TEST_F(CatalogueTest, ChangesABuyersShotsOnce) {
    levels().loadLevels(
        Value::list({record(1, "colorTask", {TOP}, R"({"buyerMoves": 15})"), record(2, "colorTask", {TOP}),
                     record(3, "colorTask", {TOP}, R"({"bubbles": 25, "buyerMoves": -1})")}));
    levels().splitMoves();
    levels().splitMoves();
    // The second splitMoves() must leave the counts alone. Level 1 takes its buyerMoves of 15, and
    // level 3, with -1, goes from 25 to 22. Level 2 stays at 20 because its default buyerMoves
    // equals its bubbles.
    EXPECT_EQ(
        std::vector({levels().getLevel(1)->bubbles, levels().getLevel(2)->bubbles, levels().getLevel(3)->bubbles}),
        std::vector({15, 20, 22}));
}

TEST_F(CatalogueTest, ReadsGatesAndStarChestsUnderTheirOwnNames) {
    levels().loadLocks(json::parse(
        R"([{"id": 3, "level": 201, "price": 900, "cooldown": 600, "helpers": [{"name": "rocket", "amount": 2}]}])"));
    const LockVO* gate = levels().getLock(3);
    ASSERT_TRUE(gate);
    // The written "id" and "level" arrive as lockNo and levelNo.
    EXPECT_EQ(std::vector({gate->lockNo, gate->levelNo, gate->price, gate->cooldown}), std::vector({3, 201, 900, 600}));
    ASSERT_EQ(gate->helpers.size(), 1u);
    EXPECT_EQ(gate->helpers[0].name, "rocket");
    EXPECT_EQ(levels().getLockByLevel(201), gate);

    // Chests are positional, unlike gates: number, stars, rewards, position, map. A reward that is
    // not named counts as 0, as the second chest's cash shows.
    levels().loadChests(
        json::parse(R"([[1, 20, {"coins": 50, "cash": 2}, "120.5,340", 2], [2, 40, {"coins": 80}, "", 3]])"));
    const ChestVO* first = levels().getChest(1);
    const ChestVO* second = levels().getChest(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(std::vector({first->stars, first->coins, first->cash, first->map}), std::vector({20, 50, 2, 2}));
    EXPECT_EQ(first->pos, Point(120.5, 340));
    EXPECT_EQ(std::vector({second->coins, second->cash, second->map}), std::vector({80, 0, 3}));
    EXPECT_EQ(second->pos, Point());
}

} // namespace
} // namespace lumbrook
