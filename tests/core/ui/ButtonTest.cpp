/*
 * Drives buttons and radio groups with touches on a stage and checks what they show, play and
 * report. A touch changes a button's state, and the state picks the skin, the label style, the
 * effects and the sound. Actions and events add lines to a shared log, which shows what ran and in
 * which order. A press is judged by its whole path from Began to Ended, so the order of the
 * touches in a test matters.
 */
#include "core/ui/RadioGroup.h"
#include "platform/tween/Tween.h"
#include "support/ViewTest.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Four skins of different sizes, so that each can be told by the image's size.
struct StateSkinsFixture {
    Button::StateSkins skins{Texture::fromColor(100, 50), Texture::fromColor(101, 50), Texture::fromColor(102, 50),
                             Texture::fromColor(103, 50)};
};

// The ready-made button takes up the first 100 by 50 pixels, where a touch at {5, 5} hits it.
class ButtonTest : public ViewTest {
protected:
    // Toggles are 50 high, so y has to keep them clear of the button and of each other. The
    // selected skin is 120 wide instead of 100, which lets the width tell the state.
    Ref<Button> addToggle(double y) {
        const auto toggle = root->addChild(Button::createToggleButton(skin, selectedSkin));
        toggle->y = y;
        return toggle;
    }

    Action note(std::string line) {
        return {root, [this, line] { log.push_back(line); }};
    }

    std::vector<std::string> log;
    const Ref<Texture> skin = Texture::fromColor(100, 50);
    const Ref<Texture> selectedSkin = Texture::fromColor(120, 50);
    // Stands after the skins because its initializer uses skin, and members are built in the order
    // of their declaration.
    const Ref<Button> button = root->addChild(Button::createButton(skin, note("action"), "Go"));
};

// A press lowers the content by a pixel, tints it and plays the sound. The release undoes the
// first two and runs the action before the event goes out.
TEST_F(ButtonTest, APressShowsSoundsAndTriggers) {
    loadSounds({"buttonSound"});
    button->on(Event::TRIGGERED, root.get(), note("triggered"));
    stage->touch(TouchPhase::Began, {5, 5});
    EXPECT_EQ(button->container()->y, 1);
    EXPECT_TRUE(button->container()->colorFilter);
    EXPECT_TRUE(sounds->isPlaying("buttonSound"));
    stage->touch(TouchPhase::Ended, {5, 5});
    EXPECT_EQ(button->container()->y, 0);
    EXPECT_FALSE(button->container()->colorFilter);
    EXPECT_THAT(log, ElementsAre("action", "triggered"));

    // The button is disposed from inside its own action, so whatever follows the action must cope
    // with a button that has already left its parent.
    button->action = {button, &Button::dispose};
    tap(button);
    EXPECT_EQ(button->parent(), nullptr);
}

TEST_F(ButtonTest, ItsActionIsGivenItsParametersWhenItTakesThem) {
    button->actionParams = {Value("rocket"), Value(3)};
    button->action = {root, [this](const ParamsAction::Params& params) {
                          log.push_back(fmt::format("{} {}", params.at(0).toText(), params.at(1).intOr(0)));
                      }};
    tap(button);
    // The parameters are still set, but an action that takes none is simply called without them.
    button->action = note("without");
    tap(button);
    EXPECT_THAT(log, ElementsAre("rocket 3", "without"));
}

TEST_F(ButtonTest, TheDragMarginIsReadAtEveryMove) {
    // The button exists already, so a limit copied at its making would not be 10. The press now
    // ends past 100 + 10 = 110, and 111 cancels it, though the usual margin of 50 would have let
    // it pass.
    Button::MAX_DRAG_DIST = 10;
    stage->touch(TouchPhase::Began, {5, 5});
    stage->touch(TouchPhase::Moved, {111, 5});
    stage->touch(TouchPhase::Ended, {5, 5});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ButtonTest, AConstructedLabelShowsFromTheNextChangeOn) {
    const auto plain = root->addChild(make<Button>(skin, "Later"));
    plain->y = 200;
    // The constructor only keeps the text. The field is made by the first change of state, here
    // the press.
    EXPECT_EQ(plain->labelField(), nullptr);
    stage->touch(TouchPhase::Began, {5, 205});
    ASSERT_NE(plain->labelField(), nullptr);
    EXPECT_EQ(plain->labelField()->text(), "Later");
    // Each change of state styles the label anew.
    plain->labelField()->x = 77;
    stage->touch(TouchPhase::Ended, {5, 205});
    EXPECT_EQ(plain->labelField()->x, 0);
}

TEST_F(ButtonTest, StrayingTooFarCancelsThePressForGood) {
    struct Case {
        double x;
        bool keepDown;
        std::size_t actions;
    };
    // The button is 100 wide and the margin 50, so 150 is the last x that keeps the press. With
    // keepDownOnRollOut the distance does not matter.
    for (const auto [x, keepDown, actions] : {Case{150, false, 1}, {151, false, 0}, {400, true, 1}}) {
        log.clear();
        button->keepDownOnRollOut = keepDown;
        stage->touch(TouchPhase::Began, {5, 5});
        stage->touch(TouchPhase::Moved, {x, 5});
        // Coming back inside before the release must not revive a cancelled press.
        stage->touch(TouchPhase::Moved, {5, 5});
        stage->touch(TouchPhase::Ended, {5, 5});
        EXPECT_EQ(log.size(), actions) << x;
    }
}

TEST_F(ButtonTest, EnablingItAgainUnderThePointerShowsItAtRest) {
    stage->touch(TouchPhase::Hover, {5, 5});
    ASSERT_EQ(button->currentState(), Button::OVER_STATE);
    // The button was enabled already, yet the call puts it at rest although the pointer has not
    // moved.
    button->setEnabled(true);
    EXPECT_EQ(button->currentState(), Button::UP_STATE);
}

TEST_F(ButtonTest, EnablingItAgainInTheMiddleOfAPressKeepsThePress) {
    stage->touch(TouchPhase::Began, {5, 5});
    // Unlike hovering, a press is left alone: the content stays lowered and the release still runs
    // the action.
    button->setEnabled(true);
    EXPECT_EQ(button->container()->y, 1);
    stage->touch(TouchPhase::Ended, {5, 5});
    EXPECT_THAT(log, ElementsAre("action"));
}

TEST_F(ButtonTest, ADisabledButtonOnlyPassesTouchesToItsRawHook) {
    button->rawTouch = {root, note("raw")};
    button->setEnabled(false);
    // The new skin is only kept while the button is disabled and shows, 120 wide, once it is
    // enabled. The empty label leaves "Go" in the field.
    button->setUpSkin(selectedSkin);
    button->setLabel("");
    tap(button);
    EXPECT_THAT(log, ElementsAre("raw", "raw"));
    EXPECT_EQ(button->container()->alpha, 0.5);
    EXPECT_EQ(button->support()->width(), 100);
    EXPECT_EQ(button->labelField()->text(), "Go");
    button->setEnabled(true);
    EXPECT_EQ(button->container()->alpha, 1);
    EXPECT_EQ(button->support()->width(), 120);
}

TEST_F(ButtonTest, AToggleChangesBeforeItsActionRuns) {
    const auto toggle = addToggle(100);
    toggle->on(Event::CHANGE, root.get(), note("change"));
    // Reading the state from inside the action shows that the toggle has switched by then: the
    // first tap gives "on".
    toggle->action = {root, [&] { log.push_back(toggle->isSelected() ? "on" : "off"); }};
    tap(toggle);
    EXPECT_EQ(toggle->width(), 120);
    tap(toggle);
    EXPECT_THAT(log, ElementsAre("change", "on", "change", "off"));
    // A button that is no toggle ignores being selected.
    button->setSelected(true);
    EXPECT_FALSE(button->isSelected());
}

TEST_F(ButtonTest, AHighlightIsNotRestartedAndEndsAtRest) {
    button->highlight();
    runtime().step(12);
    EXPECT_EQ(button->scaleX, 1.05);
    EXPECT_EQ(button->container()->colorFilter, ColorMatrixFilter().adjustBrightness(0.2));
    // Called in the middle of the effect, at its larger scale. Were the effect started anew from
    // here, 1.05 could be taken for the size at rest, and the button would not come back to 1.
    button->highlight();
    runtime().step(60);
    EXPECT_FALSE(isTweening(button) || button->container()->colorFilter);
    EXPECT_EQ(button->scaleX, 1);
}

TEST_F(ButtonTest, IconsAreFittedAndAlignedWithinTheContent) {
    const auto icon = Texture::fromColor(10, 10);
    // The icon may take 0.8 of the 100 by 50 content, and the height sets the limit: 50 * 0.8 =
    // 40. It then stands at 100 - 40 - 5 = 55 and (50 - 40) / 2 = 5.
    EXPECT_EQ(button->addIcon(icon, AlignUtil::ALIGN_RIGHT_MIDDLE, Point{-5, 0}, 0.8)->bounds(),
              (Rectangle{55, 5, 40, 40}));
    // Without an alignment the offset is itself the position.
    EXPECT_EQ(button->addIcon(icon, AlignUtil::ALIGN_NONE, Point{7, 8})->position(), (Point{7, 8}));
}

TEST_F(ButtonTest, ARadioGroupKeepsOneEnabledToggleSelected) {
    const std::vector toggles{addToggle(100), addToggle(200), addToggle(300)};
    const auto group = make<RadioGroup>(toggles, note("change"), 0);
    // None of these three changes anything: the first toggle is selected already, and index 3 is
    // past the end. Selecting it while the group was made was not reported either.
    tap(toggles[0]);
    group->setSelectedIndex(0);
    group->setSelectedIndex(3);
    EXPECT_TRUE(toggles[0]->isSelected());
    EXPECT_THAT(log, IsEmpty());

    tap(toggles[1]);
    EXPECT_TRUE(toggles[0]->touchable && !toggles[0]->isSelected() && toggles[1]->isSelected());
    toggles[2]->setEnabled(false);
    // A disabled toggle cannot be chosen, so the selection stays at 1 and no change is noted.
    group->setSelectedIndex(2);
    EXPECT_EQ(group->selectedIndex(), 1);
    EXPECT_THAT(log, ElementsAre("change"));

    // A removed selected member stays the selection, though it has no index any more.
    group->removeButtonAt(1);
    EXPECT_EQ(group->selectedButton(), toggles[1]);
    EXPECT_EQ(group->selectedIndex(), -1);
    // The members behind the removed one move up, so the third toggle now has index 1. Removing at
    // 5, past the end, does nothing.
    EXPECT_EQ(group->getButtonAt(1), toggles[2]);
    group->removeButtonAt(5);
    tap(toggles[1]);
    EXPECT_THAT(log, ElementsAre("change")) << "a removed member is not heard";

    // Selecting no member unselects every enabled one, and the selection stays recorded as it was.
    toggles[2]->setEnabled(true);
    group->setSelectedIndex(1);
    EXPECT_TRUE(toggles[2]->isSelected());
    group->setSelectedButton(nullptr);
    EXPECT_TRUE(!toggles[2]->isSelected() && toggles[2]->touchable);
    EXPECT_EQ(group->selectedButton(), toggles[2]);
    EXPECT_THAT(log, ElementsAre("change", "change"));
}

TEST_F(ButtonTest, EachStateHasItsOwnSkinAndLabelStyle) {
    const StateSkinsFixture fixture;
    // The label styles stand in the order of the skins: up, over, down, disabled. An empty entry
    // means that the state has no style of its own.
    const auto states = root->addChild(Button::createStatesButton(
        fixture.skins, note("action"), "Go", {Value::object({{"size", 20}}), {}, TextStyle{.size = 30}, {}}));
    states->y = 200;
    EXPECT_EQ(as<Image>(states->support())->texture(), fixture.skins[0]);
    EXPECT_EQ(states->upLabelStyle()->size, 20);
    EXPECT_EQ(states->overLabelStyle(), nullptr);
    stage->touch(TouchPhase::Began, {5, 205});
    EXPECT_EQ(as<Image>(states->support())->texture(), states->downSkin());
    EXPECT_EQ(states->labelField()->fontSize, 30);
    EXPECT_EQ(states->container()->y, 0) << "no effects";
    EXPECT_EQ(Button::stateId(states->currentState()), "downState");
    states->setEnabled(false);
    EXPECT_EQ(as<Image>(states->support())->texture(), states->disabledSkin());
    // There is no style for the disabled state, so the label goes back to the 20 of the up style
    // and does not keep the 30 of the press.
    EXPECT_EQ(states->labelField()->fontSize, 20);

    EXPECT_EQ(Button::stateOf("selectedOverState"), Button::SELECTED_OVER_STATE);
    // A name that belongs to no state gives the up state.
    EXPECT_EQ(Button::stateOf("pressed"), Button::UP_STATE);
    const auto toggle = Button::createToggleButton(skin, selectedSkin, {}, "Off", {}, "On", TextStyle{.size = 9});
    EXPECT_EQ(toggle->selectedLabel, "On");
    toggle->setSelected(true);
    ASSERT_TRUE(toggle->labelField());
    EXPECT_EQ(toggle->labelField()->text(), "Off") << "the label field always shows the label";
    EXPECT_EQ(toggle->selectedUpLabelStyle()->size, 9);
    EXPECT_EQ(toggle->selectedUpSkin(), selectedSkin);
}

TEST_F(ButtonTest, EffectsAndTheSoundAreEachButtonsOwn) {
    loadSounds({"buttonSound"});
    // Effects given to a button replace the usual ones as a whole: the content jumps and
    // stretches, but the usual tint does not appear.
    const ButtonEffect hop{.vars = ButtonEffect::Vars{.y = -4, .scaleX = 2}};
    const auto own = root->addChild(Button::createButton(skin, {}, {}, {}, ButtonEffects{.down = hop}));
    own->y = 200;
    // Without a manager the press is silent, even though the sound is loaded in the shared one.
    own->soundManager.reset();
    stage->touch(TouchPhase::Began, {5, 205});
    EXPECT_EQ(own->container()->y, -4);
    EXPECT_EQ(own->container()->scaleX, 2);
    EXPECT_FALSE(own->container()->colorFilter);
    EXPECT_FALSE(sounds->isPlaying("buttonSound"));
    stage->touch(TouchPhase::Ended, {5, 205});
    EXPECT_EQ(own->container()->y, -4) << "without an up effect, the content stays";

    const auto other = make<SoundsManager>();
    other->loadSound("buttonSound", "/sound.mp3");
    own->soundManager = other;
    stage->touch(TouchPhase::Began, {5, 205});
    EXPECT_TRUE(other->isPlaying("buttonSound"));
    EXPECT_FALSE(sounds->isPlaying("buttonSound"));
    stage->touch(TouchPhase::Ended, {5, 205});
    other->dispose();
}

} // namespace
} // namespace lumbrook
