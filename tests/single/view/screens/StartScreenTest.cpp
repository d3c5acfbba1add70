/*
 * Starts the game for each test, steps frames until the start screen has its buttons, then checks
 * the layout and text of what it finds there. The helpers look the screen up through the screens
 * manager and its buttons by name, so they are of use only after start(). Parts without a known
 * name, such as the logo, the bar and the percent text, are found by walking the children and
 * testing their type, bounds or text.
 */
#include "single/view/screens/StartScreen.h"
#include "core/events/ScreenEvent.h"
#include "core/ui/Button.h"
#include "core/ui/LinearProgress.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/TextField.h"
#include "single/view/GameApp.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

using StartScreenTest = GameTest;

Ref<StartScreen> startScreen() {
    return as<StartScreen>(Context::screensManager().getScreen(GameApp::START_SCREEN));
}

// Searches the screen's direct children only and dereferences the screen unchecked. A missing name
// gives null, which the waits below rely on while the buttons are not yet built.
Ref<Button> button(const char* name) {
    return as<Button>(startScreen()->childByName(name));
}

TEST_F(StartScreenTest, TheSocialButtonKeepsItsLabelBoxAndLogoWhateverItsLayoutSays) {
    start();
    ASSERT_TRUE(stepUntil([] { return button("startGameButton") && button("startGameButton")->visible; }));
    const Ref<Button> social = button("facebookButton");
    const Ref<TextField> label = social->labelField();
    ASSERT_TRUE(label);
    // Joins the label's position to its local size, so the box compared is the text field's own,
    // before any scaling of the label.
    EXPECT_EQ((Rectangle{label->x, label->y, label->localBounds().width, label->localBounds().height}),
              (Rectangle{90, 40, 377, 116}));
    EXPECT_EQ(label->fontSize, 50);
    const auto& parts = social->container()->children();
    // The support picture is ruled out by identity, so it can't pass for the logo.
    EXPECT_TRUE(std::ranges::any_of(parts, [&](const Ref<DisplayObject>& part) {
        return part != social->support() && as<Image>(part) && part->bounds() == Rectangle{25, 55, 95, 95};
    })) << "the logo";
}

TEST_F(StartScreenTest, TheLoadingViewHasItsOwnMeterAndGlow) {
    start();
    ASSERT_TRUE(stepUntil([] { return button("startGameButton") != nullptr; }));
    Ref<LinearProgress> bar;
    Ref<TextField> percent;
    // A std::function, since the lambda has to call itself for nested sprites. The first bar found
    // is kept, while a later percent text replaces an earlier one.
    const std::function<void(const Sprite&)> find = [&](const Sprite& holder) {
        for (const Ref<DisplayObject>& each : holder.children()) {
            bar = bar ? bar : as<LinearProgress>(each);
            if (const auto field = as<TextField>(each); field && field->text().ends_with('%'))
                percent = field;
            if (const auto sprite = as<Sprite>(each))
                find(*sprite);
        }
    };
    find(*startScreen());
    ASSERT_TRUE(bar && percent);
    EXPECT_EQ(bar->meter()->position(), (Point{0, 2}));
    EXPECT_EQ(percent->glow, (GlowFilter{.color = 0x00638A, .alpha = 1, .blur = 6, .strength = 8}));
    EXPECT_EQ(percent->fontSize, 35);
}

TEST_F(StartScreenTest, TheButtonsFollowTheStageFromItsBottomEdgeOnAResize) {
    start();
    ASSERT_TRUE(stepUntil([] { return button("startGameButton") && button("startGameButton")->visible; }));
    const Ref<Button> social = button("facebookButton");
    const Ref<Button> guest = button("startGameButton");
    // Taken before the stage grows, as the distance to compare with after the resize.
    const double socialFromBottom = AlignUtil::STAGE_HEIGHT - social->y;
    EXPECT_NEAR(guest->y, social->y + social->height() + 30, 0.5);

    // The new height alone moves nothing here; the event dispatched next tells the screen to lay
    // itself out again.
    AlignUtil::STAGE_HEIGHT += 200;
    Context::dispatcher().dispatch(ScreenEvent::RESIZE);
    EXPECT_NEAR(AlignUtil::STAGE_HEIGHT - social->y, socialFromBottom, 0.5);
    EXPECT_NEAR(guest->y, social->y + social->height() + 30, 0.5);
    EXPECT_NEAR(guest->x + guest->width() / 2, AlignUtil::STAGE_WIDTH / 2.0, 0.5);
}

TEST_F(StartScreenTest, TheProgressTextRoundsTheShareOfTheBar) {
    start();
    ASSERT_TRUE(stepUntil([] { return button("startGameButton") != nullptr; }));
    const Ref<StartScreen> screen = startScreen();
    // The text stays under the bar that the buttons hide.
    const std::function<std::string(const Sprite&)> percent = [&percent](const Sprite& holder) {
        for (const Ref<DisplayObject>& each : holder.children()) {
            if (const auto field = as<TextField>(each); field && field->text().ends_with('%'))
                return field->text();
            if (const auto sprite = as<Sprite>(each); sprite && !percent(*sprite).empty())
                return percent(*sprite);
        }
        return std::string();
    };
    // 0.456 is 45.6 percent, so 46% shows rounding where cutting off the fraction would give 45%.
    for (const auto& [ratio, text] : std::vector<std::pair<double, std::string>>{{0.456, "46%"}, {1, "100%"}}) {
        screen->updateProgress(ratio);
        EXPECT_EQ(percent(*screen), text) << ratio;
    }
}

} // namespace
} // namespace lumbrook
