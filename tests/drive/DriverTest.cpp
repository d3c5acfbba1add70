#include "drive/Driver.h"

#include "core/ui/Button.h"
#include "core/ui/Panel.h"
#include "core/ui/ViewBuilder.h"
#include "drive/Arguments.h"
#include "drive/Registry.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/SlicedImage.h"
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

    /// Looks at the texts in view, and steps a frame: what has stayed put since counts at the next look.
    void lookAgainLater() {
        driver.overflowingTexts();
        driver.step();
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
    lookAgainLater();
    EXPECT_THAT(driver.overflowingTexts(), testing::Contains("Als Gast spielen"));
    EXPECT_THAT(driver.overflowingTexts(), testing::Not(testing::Contains("Play as guest")));
    EXPECT_THAT(driver.overflowingTexts(), testing::Contains("Two lines of words on a box one line high"));
}

// Each kind of misplaced text or control, rebuilt as the game once had it, and mended as it is now: the mended form is
// looked at first, since what has been seen stays in the list.
TEST_F(Driving, TextsAndControlsOutOfPlaceOnTheirArtOverflow) {
    driver.setFitStrict(true);
    const auto texture = [](const char* name) {
        const Ref<Texture> found = ViewBuilder::texture(name);
        EXPECT_TRUE(found) << name;
        return found;
    };
    // A pop-up's frame as the layout's "panel" lays it out: 680 wide, from y = 60 down.
    const auto popUp = [&](Sprite& layer, double height, double x = 0) {
        const auto panel = layer.add<Panel>();
        panel->id = "somePanel";
        panel->centerOnScreen = true;
        panel->setPosition({x, 100});
        const auto support =
            panel->addChild(std::make_shared<Scale9Image>(texture("panels/panelBack"), Rectangle{100, 70, 40, 180}));
        support->setPosition({0, 60});
        support->setWidth(680);
        support->setHeight(height);
        return panel;
    };
    const auto button = [&](Sprite& holder, const char* skin, const char* label, double width, double height,
                            TextStyle style) {
        const auto made = holder.addChild(Button::createButton(texture(skin), {}, label));
        made->resize(width, height);
        made->setLabelStyle(style);
        return made;
    };
    const auto field = [](Sprite& holder, Rectangle box, const char* text, double size, HAlign align = HAlign::Center) {
        const auto made = holder.add<TextField>(box.width, box.height, text, size, 0, true);
        made->setPosition(box.position());
        made->hAlign = align;
        made->autoScale = true;
        return made;
    };
    const double middle = driver.stage().stageWidth() / 2;

    struct Case {
        const char* fault;
        std::string report;
        std::function<void(Sprite& layer, bool isMended)> build;
    };
    const std::vector<Case> cases = {
        {"a label that fills its button edge to edge", "Münzen holen",
         [&](Sprite& layer, bool isMended) {
             // The German alert's buy button: its label took two lines from the top of its face to the lip. Mended,
             // it shrinks on one line between the round ends.
             const TextStyle twoLines{.size = 36, .bold = true, .margin = 26};
             const TextStyle oneLine{.size = 36, .bold = true, .y = 15, .width = 276, .height = 58, .margin = 32};
             button(layer, "panels/playOnButton", "Münzen holen", 276, 96, isMended ? oneLine : twoLines);
         }},
        {"a control on the wood of its frame", "purchaseButton on the frame of somePanel",
         [&](Sprite& layer, bool isMended) {
             // The daily quest's skip button, before its frame grew by 24.
             const auto panel = popUp(layer, isMended ? 1014 : 990, middle - 340);
             const auto skip = button(*panel, "panels/playOnButton", "", 272, 96, {.size = 36});
             skip->name = "purchaseButton";
             skip->setPosition({456 - 136, (isMended ? 956.0 : 968.0) - 48});
         }},
        {"a title whose second line lies on its ribbon's lip", "Regenbogenblase kaufen",
         [&](Sprite& layer, bool isMended) {
             const auto header = layer.addChild(std::make_shared<Image>(texture("panels/header")));
             header->setPosition({100, 100});
             // The title's box was 72 high and low on the ribbon, room for two lines; now it is 54 and the title
             // shrinks on one.
             field(layer, {100 + 276 - 195, 100 + (isMended ? 65 - 27.0 : 78 - 36.0), 390, isMended ? 54.0 : 72.0},
                   "Regenbogenblase kaufen", 48);
         }},
        {"a label that runs into the check box beside it", "Nederlands",
         [&](Sprite& layer, bool isMended) {
             // A row of the language panel: the name's box reached under the check box.
             const auto row = layer.add<Sprite>();
             row->setPosition({100, 100});
             field(*row, isMended ? Rectangle{72, 14, 148, 56} : Rectangle{78, 14, 180, 56}, "Nederlands",
                   isMended ? 26 : 32, HAlign::Left);
             // The close button's skin stands in for the check box, whose atlas the start screen does not load.
             const auto box = row->addChild(Button::createButton(texture("panels/closeButton")));
             box->resize(48, 48);
             box->setPosition({(isMended ? 262.0 : 258.0) - 24, 42 - 24});
         }},
        {"a text whose last line sits on its holder's edge",
         "Aim at bubbles of your colour: three or more together pop, and those that hang from them fall",
         [&](Sprite& layer, bool isMended) {
             // The lesson's words, before its holder grew from 104 to 120.
             const auto holder =
                 layer.addChild(std::make_shared<Scale9Image>(texture("panels/holder"), Rectangle{40, 40, 40, 40}));
             holder->setPosition({56, 636});
             holder->setWidth(608);
             holder->setHeight(isMended ? 120 : 104);
             field(layer, {72, 640, 576, 104},
                   "Aim at bubbles of your colour: three or more together pop, and those that hang from them fall", 29);
         }},
        {"a pop-up off centre", "somePanel off centre by -13",
         [&](Sprite& layer, bool isMended) { popUp(layer, 300, middle - 340 - (isMended ? 0 : 13)); }},
    };
    for (const Case& each : cases)
        for (const bool isMended : {true, false}) {
            const Ref<Sprite> layer = blankLayer();
            each.build(*layer, isMended);
            lookAgainLater(); // A text or a pop-up is looked at once it stays put.
            EXPECT_EQ(driver.overflowingTexts().contains(each.report), !isMended)
                << each.fault << (isMended ? ", mended," : "") << " gives "
                << fmt::format("{}", fmt::join(driver.overflowingTexts(), "; "));
            driver.stage().removeChild(layer.get());
        }
}

// A label that lies off its button's face counts once it has settled: not while it moves, grows or counts up, nor when
// it is looked at twice in one frame, but at the first look of a later frame that finds it as it was.
TEST_F(Driving, AMisplacedTextCountsOnceItHasSettled) {
    driver.setFitStrict(true);
    const auto button =
        blankLayer()->addChild(Button::createButton(ViewBuilder::texture("startGameButton"), {}, "Als Gast spielen"));
    button->setLabelStyle(TextStyle{.size = 42, .color = 0xFFFFFF, .bold = true, .margin = 28});
    const std::pair<const char*, std::function<void()>> motions[] = {
        {"moving", [&] { button->x += 40; }},
        {"growing", [&] { button->setScale(button->scaleX * 1.1); }},
        {"counting", [&] { button->setLabel(button->label() + "!"); }},
    };
    for (const auto& [motion, move] : motions) {
        driver.overflowingTexts();
        move();
        driver.step();
        EXPECT_THAT(driver.overflowingTexts(), testing::Not(testing::Contains(button->label()))) << motion;
    }
    EXPECT_THAT(driver.overflowingTexts(), testing::Not(testing::Contains(button->label()))) << "twice in a frame";
    driver.step();
    EXPECT_THAT(driver.overflowingTexts(), testing::Contains(button->label()));
}

} // namespace
} // namespace lumbrook::drive
