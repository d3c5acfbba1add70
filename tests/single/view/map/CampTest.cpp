/*
 * Checks the camp and story screens: which house a number of steps has upgraded, which pictures a
 * camp shows after so many steps, how far a drag can move the camp, and where the close button
 * stands. Each test starts on the map at level 5 and then shows the screen it needs. The stage
 * width and the layout data are shared static state, which two of the tests change before a screen
 * is built or laid out again.
 */
#include "single/view/components/camp/Camp.h"
#include "single/view/panels/map/CampUpgradePanel.h"

#include "core/utils/AlignUtil.h"
#include "single/events/UserEvent.h"
#include "single/view/map/MapTest.h"

namespace lumbrook {

namespace {

using CampTest = MapTest;

TEST_F(CampTest, TheUpgradePanelSharesTheHouseThatGrewWithItsLevelLetterOrItsOwnForAnAddition) {
    startOnMap(5);
    show(GameApp::CAMP_SCREEN);
    // Step 1 gives the treehouse the letter a and step 5 the letter e, then step 6 begins the hive
    // at 2a. Step 27 adds a picture of its own, yet it is reported under the treehouse as 1a; step
    // 32 likewise falls under the hive, with hive6 as its addition.
    const std::pair<int, const char*> cases[] = {{1, "treehouse 1a"}, {5, "treehouse 1e"}, {6, "hive 2a"},
                                                 {10, "hive 2e"},     {26, "dugout 5e"},   {27, "treehouse 1a"},
                                                 {32, "hive 2b"},     {41, "dugout 5e"}};
    for (const auto& [steps, expected] : cases) {
        const auto upgraded = CampUpgradePanel::findUpgradedHouse(steps);
        EXPECT_EQ(fmt::format("{} {}{}", upgraded.house, upgraded.number, upgraded.levelId), expected) << steps;
    }
    EXPECT_EQ(CampUpgradePanel::findUpgradedHouse(32).addition, "hive6");
}

TEST_F(CampTest, HousesGrowStepByStep) {
    startOnMap(5);
    show(GameApp::CAMP_SCREEN);
    const auto pictures = [](int steps) {
        std::string names;
        const auto camp = make<Camp>(steps, 0);
        // The camp's first child is passed over, so the names begin with the first house.
        for (const auto& child : camp->children() | std::views::drop(1))
            names += (names.empty() ? "" : " ") + child->name;
        return names;
    };
    EXPECT_EQ(pictures(0), "dugout0 treehouse0 hive0 pond0 nest0");
    // Five of the six steps took the treehouse from picture 0 to 5, and the sixth took the hive
    // from 0 to 1.
    EXPECT_EQ(pictures(6), "dugout0 treehouse5 hive1 pond0 nest0");
    EXPECT_EQ(pictures(27), "dugout6 treehouse5 hive5 pond5 nest5 treehouse6");
    EXPECT_THAT(pictures(32), testing::EndsWith("treehouse8 hive7 hive6 hive8"));
    EXPECT_EQ(pictures(50), pictures(Camp::STEPS));
    EXPECT_THAT(pictures(Camp::STEPS), testing::EndsWith("dugout7 dugout8 dugout9"));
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
    // The finger overshoots to 10 and comes back to 300, but the picture does not follow it back:
    // its right edge stays on the right edge of the stage.
    moveTo(TouchPhase::Moved, 10);
    moveTo(TouchPhase::Moved, 300);
    EXPECT_EQ(camp->x + camp->width(), AlignUtil::STAGE_WIDTH);
}

TEST_F(CampTest, TheCloseButtonKeepsItsDistanceFromTheRightEdgeOfTheDesignSizeAtTheHeightOfItsOwnEntry) {
    startOnMap(5);
    // The distance is taken in the design size, whose width comes first; the camp takes its height elsewhere.
    LayoutManager::LAYOUT_DATA.set("LayoutSize", Value::list({1000, 600}));
    // Both screens take x from the StoryScreen entry: 1000 - 900 leaves 100 to the right edge. The
    // portrait entry's 5 would leave 995 and put the button far to the left; only its y of 40
    // counts, and only for the camp.
    for (const auto& [key, x, y] : {std::tuple("StoryScreen", 900, 90), {"StoryScreen_Portrait", 5, 40}}) {
        Value& entry = LayoutManager::LAYOUT_DATA.edit(key).edit("closeButton");
        entry.set("x", x);
        entry.set("y", y);
    }
    for (const auto& [screen, y] : {std::pair(GameApp::CAMP_SCREEN, 40), {GameApp::STORY_SCREEN, 90}}) {
        show(screen);
        const auto button = find("closeButton");
        ASSERT_TRUE(button) << screen;
        EXPECT_EQ(button->position(), Point(AlignUtil::STAGE_WIDTH - 100, y)) << screen;
    }
}

TEST_F(CampTest, TheStoryIsLaidOutAgainInANewLanguage) {
    startOnMap(5);
    show(GameApp::STORY_SCREEN);
    // The stage is widened before the event, so a button left where it was would miss the expected
    // place by 100.
    AlignUtil::STAGE_WIDTH += 100;
    Context::dispatcher().dispatch(UserEvent::LOCALE_CHANGE);
    const double fromRight =
        LayoutManager::getDefaultLayoutSize().x - LayoutManager::askPoint("StoryScreen.closeButton").x;
    EXPECT_EQ(find("closeButton")->x, AlignUtil::STAGE_WIDTH - fromRight);
}

} // namespace

} // namespace lumbrook
