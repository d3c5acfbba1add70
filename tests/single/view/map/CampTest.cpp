#include "single/view/components/camp/Camp.h"

#include "core/utils/AlignUtil.h"
#include "single/events/UserEvent.h"
#include "single/view/map/MapTest.h"

namespace lumbrook {

namespace {

TEST(CampStepTest, EveryStepHasAPictureAndALetterEvenPastTheEnd) {
    const std::pair<int, const char*> cases[] = {{1, "treehouse1 1a"}, {5, "treehouse5 1e"},  {6, "hive1 2a"},
                                                 {26, "dugout6 5e"},   {27, "treehouse6 1a"}, {32, "hive6 2b"},
                                                 {41, "dugout9 5e"},   {42, "dugout9 5e"}};
    for (const auto& [number, expected] : cases) {
        const Camp::Step step = Camp::step(number);
        EXPECT_EQ(fmt::format("{} {}{}", step.picture(), step.houseNumber, step.shareLetter), expected);
    }
}

using CampTest = MapTest;

TEST_F(CampTest, HousesGrowStepByStep) {
    startOnMap(5);
    show(GameApp::CAMP_SCREEN);
    const auto pictures = [](int steps) {
        std::string names;
        const auto camp = make<Camp>(steps, 0);
        for (const auto& child : camp->children() | std::views::drop(1))
            names += (names.empty() ? "" : " ") + child->name;
        return names;
    };
    EXPECT_EQ(pictures(0), "dugout0 treehouse0 hive0 pond0 nest0");
    EXPECT_EQ(pictures(6), "dugout0 treehouse5 hive1 pond0 nest0");
    EXPECT_EQ(pictures(27), "dugout6 treehouse5 hive5 pond5 nest5 treehouse6");
    EXPECT_THAT(pictures(32), testing::EndsWith("treehouse8 hive7 hive6 hive8"));
    EXPECT_EQ(pictures(50), pictures(Camp::STEPS));
    for (int number = 1; number <= Camp::STEPS; ++number)
        EXPECT_THAT(pictures(number), testing::HasSubstr(Camp::step(number).picture()));
}

TEST_F(CampTest, ADragEndsAtThePicturesEdge) {
    startOnMap(5);
    show(GameApp::CAMP_SCREEN);
    const auto camp = find("camp");
    const auto moveTo = [](TouchPhase phase, double x) { Context::stage().touch(phase, {x, 600}); };
    const double centred = camp->x;
    moveTo(TouchPhase::Began, 700);
    moveTo(TouchPhase::Moved, 600);
    EXPECT_EQ(camp->x, centred - 100);
    moveTo(TouchPhase::Moved, 10);
    moveTo(TouchPhase::Moved, 300);
    EXPECT_EQ(camp->x + camp->width(), AlignUtil::STAGE_WIDTH);
}

TEST_F(CampTest, TheCloseButtonKeepsItsDistanceFromTheRightEdgeAtTheHeightOfItsOwnEntry) {
    startOnMap(5);
    // A phone is always portrait, so both read the portrait entry.
    LayoutManager::LAYOUT_DATA.edit("StoryScreen_Portrait").edit("closeButton").set("y", 40);
    LayoutManager::LAYOUT_DATA.edit("StoryScreen").edit("closeButton").set("y", 90);
    const double fromRight = LayoutManager::getDefaultLayoutSize(false).x - 622;
    for (const auto& [screen, y] : {std::pair(GameApp::CAMP_SCREEN, 40), {GameApp::STORY_SCREEN, 40}}) {
        show(screen);
        const auto button = find("closeButton");
        ASSERT_TRUE(button) << screen;
        EXPECT_EQ(button->position(), Point(AlignUtil::STAGE_WIDTH - fromRight, y + SetupMap::TOP_OFFSET)) << screen;
    }
}

TEST_F(CampTest, TheStoryIsLaidOutAgainInANewLanguage) {
    startOnMap(5);
    show(GameApp::STORY_SCREEN);
    AlignUtil::STAGE_WIDTH += 100;
    Context::dispatcher().dispatch(UserEvent::LOCALE_CHANGE);
    const double fromRight = LayoutManager::getDefaultLayoutSize(false).x - 622;
    EXPECT_EQ(find("closeButton")->x, AlignUtil::STAGE_WIDTH - fromRight);
}

} // namespace

} // namespace lumbrook
