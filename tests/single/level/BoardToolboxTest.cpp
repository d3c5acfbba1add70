#include "support/LevelTest.h"

namespace lumbrook {
namespace {

using BoardToolboxTest = LevelTest;
using Neighbour = BoardUtils::Neighbour;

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
    EXPECT_EQ(listed(utils().getNeighbours(0, 1, false, true)), "0_1 (0_2) (1_1) 1_0 0_0 (-1_0) (-1_1)");

    EXPECT_EQ(listed(utils().getNeighbours(0, 1, true, true)), "0_1 1_0 0_0");
    EXPECT_TRUE(at(0, 0)->isChecked);
    EXPECT_EQ(listed(utils().getNeighboursByBubble(*at(1, 0), true)), "");
    utils().uncheckBubbles();
    EXPECT_FALSE(at(0, 0)->isChecked);
    EXPECT_TRUE(utils().checkedDictionary.empty());
    EXPECT_EQ(listed(utils().getNeighboursByBubble(*at(1, 0), true)), "1_0 0_0 0_1");
}

TEST_F(BoardToolboxTest, TheLayoutGivesOneRectangleARow) {
    play({"- 1 1 - 2 - - - - - -", "- - - - - - - - - -", "1"});
    EXPECT_THAT(utils().getBoardBubble(),
                testing::ElementsAre(std::array{1, 0, 4, 1}, std::array{-1, 1, -1, 1}, std::array{0, 2, 1, 1}));
}

TEST_F(BoardToolboxTest, EveryDropRunsItsFollowUpOnceAndEachShotIsCounted) {
    play({"1 1 - - 2", "- - - - 2"});
    std::vector<bool> duringDrop;
    utils().afterDrop = Action::detached([&] { duringDrop.push_back(utils().isDroppingBubbles); });
    utils().dropBubbles();
    utils().dropBubbles();
    EXPECT_THAT(duringDrop, testing::ElementsAre(false));

    const int before = utils().shootCount;
    shootAt(1, 1, 1);
    shootAt(2, 4, 3);
    EXPECT_EQ(utils().shootCount, before + 2);
}

} // namespace
} // namespace lumbrook
