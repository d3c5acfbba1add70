#include "drive/Driver.h"

#include "core/ui/Button.h"
#include "core/ui/ViewBuilder.h"
#include "drive/Arguments.h"
#include "drive/Registry.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace lumbrook::drive {
namespace {

const StateKey SAMPLE("sample", [](Driver&) {
    return Value::object(
        {{"coins", 50}, {"title", "Level 3"}, {"open", Value::list({"shop", "gifts"})}, {"none", Value::list()}});
});

class Driving : public testing::Test {
protected:
    bool succeeds(std::string_view line) {
        try {
            Arguments arguments(Arguments::split(line));
            const std::string name = arguments.word();
            Command::named(name)(driver, arguments);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    /// Hides the game, and gives an empty layer in its place.
    Ref<Sprite> blankLayer() {
        driver.stepUntil([this] { return !driver.stage().splash; }, 600);
        for (const auto& child : driver.stage().children())
            child->touchable = false;
        return driver.stage().add<Sprite>();
    }

    TemporaryFolder folder;
    Driver driver{{.launch = {.dataFolder = folder.path() / "data"}}};
};

TEST_F(Driving, ExpectationsHoldAndFail) {
    for (const char* check :
         {"coins 50", "coins >49", "coins <=50", "coins !5", "title \"Level 3\"", "open gifts", "open !map", "open ![]",
          "open.length 2", "open.0 shop", "none []", "absent null # a remark"})
        EXPECT_TRUE(succeeds(fmt::format("expect sample.{}", check))) << check;
    for (const char* check : {"coins 5", "coins >50", "coins !50", "coins >many", "coins", "open []", "open !shop",
                              "none shop", "absent 0", "absent <1"})
        EXPECT_FALSE(succeeds(fmt::format("expect sample.{}", check))) << check;
    for (const char* line : {"expect misspelt !1", "until sample.coins 51 5", "frames -1", "net sideways", "dance"})
        EXPECT_FALSE(succeeds(line)) << line;
}

TEST_F(Driving, TapsFindTheUncoveredPartOfAnObject) {
    const Ref<Sprite> layer = blankLayer();
    layer->name = "panel";
    auto button = layer->add<Quad>(100, 100);
    button->name = "button";
    int taps = 0;
    button->on(TouchEvent::TOUCH, button.get(),
               [&](const TouchEvent& event) { taps += event.touch.phase == TouchPhase::Ended; });
    auto cover = layer->add<Quad>(80, 100);

    EXPECT_TRUE(succeeds("tap panel/button"));
    EXPECT_FALSE(succeeds("tap shop/button"));
    cover->setWidth(100);
    EXPECT_FALSE(succeeds("tap button"));
    EXPECT_EQ(taps, 1);
}

TEST_F(Driving, TheMonkeyNoticesAGameWithoutControls) {
    auto button = blankLayer()->add<Quad>(100, 100);
    button->on(TouchEvent::TOUCH, button.get(), [] {});
    EXPECT_TRUE(succeeds("monkey 4000"));
    button->visible = false;
    EXPECT_FALSE(succeeds("monkey 4000"));
}

TEST_F(Driving, AnExceptionInTheGameFailsTheCommand) {
    runtime().post(Action::detached([] { throw std::logic_error("broken"); }));
    EXPECT_FALSE(succeeds("frames 1"));
}

} // namespace
} // namespace lumbrook::drive

namespace lumbrook::drive {
namespace {

// The start screen's guest button as it was in German when the check was made: two lines on a button one line high,
// crossing its top outline and its lip. English fits on one.
TEST_F(Driving, AButtonsLabelOnItsOutlineOrLipAndAWrappedTextOutOfItsBoxOverflow) {
    driver.setFitStrict(true);
    const Ref<Sprite> layer = blankLayer();
    TextStyle style{.size = 42, .color = 0xFFFFFF, .bold = true, .margin = 28};
    const auto guestButton = [&](const char* text) {
        const auto button = layer->addChild(Button::createButton(ViewBuilder::texture("startGameButton"), {}, text));
        button->setLabelStyle(style);
        return button;
    };
    guestButton("Als Gast spielen");
    guestButton("Play as guest")->y = 200;
    const auto wrapped = layer->add<TextField>(300, 60, "Two lines of words on a box one line high", 30);
    wrapped->y = 400;
    ASSERT_TRUE(ViewBuilder::texture("startGameButton"));
    EXPECT_THAT(driver.overflowingTexts(), testing::Contains("Als Gast spielen"));
    EXPECT_THAT(driver.overflowingTexts(), testing::Not(testing::Contains("Play as guest")));
    EXPECT_THAT(driver.overflowingTexts(), testing::Contains("Two lines of words on a box one line high"));
}

} // namespace
} // namespace lumbrook::drive
