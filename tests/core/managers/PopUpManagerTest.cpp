/*
 * Drives panels and alerts through opening, closing, hiding and disposal on a stepped clock:
 * transitions advance when runtime().step runs frames. The manager keeps its panels in one layer,
 * together with a dimmer that lies behind the panel locking the background. A closing panel leaves
 * the manager's counts at once but stays in the layer until its transition ends, so many tests
 * look both before and after stepping. The fixture's log gathers the opened and closed events that
 * reach the root, and small panel classes vary how the content is built.
 */
#include "core/events/AlertEvent.h"
#include "core/events/PanelEvent.h"
#include "core/events/ScreenEvent.h"
#include "core/ui/Alert.h"
#include "core/ui/Button.h"
#include "core/ui/GenericAlert.h"
#include "platform/display/Quad.h"
#include "platform/display/SlicedImage.h"
#include "platform/tween/Tween.h"
#include "support/ViewTest.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Steps after which a transition of the default duration has ended. Tests use half of it to look
// at a panel in motion, and one less to look at the last moment before disposal.
constexpr int TRANSITION_FRAMES = 18;

/// A box of 200 by 100 whose building ends with the script it was started with, or else by announcing itself.
class BoxPanel : public Panel {
public:
    using Script = std::function<void(BoxPanel&)>;
    using Panel::announceContentReady;

protected:
    void createChildren() override {
        add<Quad>(200, 100);
        // Without a start object the script is empty and the panel announces itself. A script
        // takes over that duty: a panel that should open has to call announceContentReady from it.
        if (const auto script = initObj.get<Script>())
            script(*this);
        else
            announceContentReady();
    }
};

/// An alert with a close button pinned to its support's corner and an icon at a point of its own.
class CornerAlert : public Alert {
public:
    using Alert::iconImage;
    using Panel::commonElements;

protected:
    void createChildren() override {
        // The offset and the icon's point must be set before the base's createChildren runs, since
        // that call pins the button and places the icon.
        closeButtonOffset = Point{-10, 5};
        iconPosition = Point{30, 40};
        createFrame("Framed", "", "", "panels/panelBack");
        setIcon("panels/char3", "Framed.icon");
        // This box reaches out to the left of and above the support, which gives contentRect
        // negative edges to measure.
        add<Quad>(10, 10)->setPosition({-50, -20});
        Alert::createChildren();
    }
};

/// An alert whose base builds its support and icon from the textures it names.
class PlainAlert : public Alert {
public:
    using Alert::iconImage;
    using Alert::support;

protected:
    void createChildren() override {
        // The base reads these fields when it builds, so the call to it has to come last.
        supportTexture = "panels/alertBack";
        supportLayout = "Plain.support";
        // A start object of true adds a grid, and with it the support becomes a sliced image
        // instead of a plain one.
        if (initObj.get<bool>())
            supportGrid = Rectangle{10, 10, 2, 2};
        icon = ViewBuilder::texture("panels/sad");
        Alert::createChildren();
    }
};

class FramedPanel : public Panel {
protected:
    void createChildren() override {
        createCommonChildren("Framed", "Title", {.closeSupport = "", .decorations = {"char3"}});
        announceContentReady();
    }
};

class PopUpManagerTest : public ViewTest {
protected:
    PopUpManagerTest() {
        for (const auto type : {PanelEvent::PANEL_OPENED, PanelEvent::PANEL_CLOSED}) {
            root->on(type, root.get(), [this](const PanelEvent& event) {
                // The count is read while the event is being sent. An opening therefore logs 0 for
                // a first panel, which is counted after its event, and a closing logs the count
                // without the closed panel.
                log.push_back(fmt::format("{} {} {}", event.type, event.panel->id, popUps->panelsNo()));
            });
        }
    }

    Ref<BoxPanel> open(std::string id, PanelOptions options = {}) {
        options.id = std::move(id);
        // Panels opened through this helper slide in from below unless told otherwise. A bare
        // createPanel has no transition and opens and closes at once.
        options.transition = options.transition.value_or(PopUpManager::PANEL_SLIDE_BOTTOM);
        return popUps->createPanel<BoxPanel>(std::move(options));
    }

    /// The panels layer from the bottom, with "-" for the dimmer.
    std::string stack() const {
        std::string names;
        for (const auto& child : layers->getLayer(LayersManager::PANELS_LAYER)->children())
            names += as<Panel>(child) ? child->name : "-";
        return names;
    }

    std::vector<std::string> log;
};

TEST_F(PopUpManagerTest, APanelSlidesInAndLeavesTheWayItCame) {
    const auto panel = open("a", {.offsets = Point{0, -30}});
    int arrivals = 0;
    int departures = 0;
    // The panel hears of its own motion as the event's target: neither event names a panel.
    panel->on(PanelEvent::ON_OPEN_TRANSITION_COMPLETE, root.get(),
              [&](const PanelEvent& event) { arrivals += event.panel ? 10 : 1; });
    panel->on(PanelEvent::ON_CLOSE_TRANSITION_START, root.get(),
              [&](const PanelEvent& event) { departures += event.panel ? 10 : 1; });
    // The slide begins 100 below the stage and already at its final x, (720 - 200) / 2 = 260. It
    // ends at the centred y of (1280 - 100) / 2 = 590, less the offset of 30.
    EXPECT_EQ(panel->position(), (Point{260, STAGE_HEIGHT + 100}));
    EXPECT_EQ(popUps->getPanel<BoxPanel>(), panel);
    runtime().step(TRANSITION_FRAMES);
    EXPECT_EQ(panel->position(), (Point{260, 560}));
    EXPECT_EQ(arrivals, 1);

    // The callback has to run after disposal, and the word it logs shows whether it did.
    panel->close({root, [&] { log.push_back(panel->isDisposed() ? "first" : "early"); }});
    // A second close during the transition is ignored together with its callback, so "second" must
    // not appear in the log.
    panel->close({root, [&] { log.push_back("second"); }});
    EXPECT_EQ(departures, 1);
    // The manager forgets the panel as soon as closing starts, although it stays on the stage
    // until the last frame.
    EXPECT_FALSE(popUps->hasPanel<BoxPanel>());
    runtime().step(TRANSITION_FRAMES - 1);
    EXPECT_EQ(stack(), "a");
    EXPECT_GT(panel->y, STAGE_HEIGHT);
    runtime().step();
    EXPECT_EQ(stack(), "");
    EXPECT_THAT(log, ElementsAre("panelOpened a 0", "first", "panelClosed a 0"));
}

TEST_F(PopUpManagerTest, TheOpeningIsMadeAtEachOpeningAndPlaysBackUnlessThereIsAClosingPose) {
    const auto slide = open("slide");
    // The first pose is where the opening starts and the second where the closing ends, so this
    // panel fades in and shrinks away.
    const auto own = open("own", {.transition = PanelTransition{{.alpha = 0}, PanelPose{.scale = 0}}});
    const auto still = popUps->createPanel<BoxPanel>({.id = "still"});
    ASSERT_TRUE(slide->openTransition && own->openTransition && own->closeTransition);
    // Without a closing pose there is no second transition, because closing plays the opening one
    // backwards.
    EXPECT_EQ(slide->closeTransition, nullptr);
    EXPECT_EQ(still->openTransition, nullptr);
    EXPECT_TRUE(slide->ready && still->ready);
    EXPECT_FALSE(own->closeTransition->isPlaying());

    runtime().step(TRANSITION_FRAMES);
    // Kept in a variable so that the test can show that close turns this very transition round.
    const auto opening = slide->openTransition;
    slide->close();
    own->close();
    EXPECT_TRUE(opening->isPlaying() && opening->isReversed());
    EXPECT_TRUE(own->closeTransition->isPlaying());
    runtime().step(TRANSITION_FRAMES / 2);
    EXPECT_GT(slide->y, 590);
    EXPECT_LT(own->scaleX, 1);
    // The closing pose names a scale and no alpha, so the panel stays opaque while it shrinks.
    EXPECT_EQ(own->alpha, 1);
}

TEST_F(PopUpManagerTest, ThePanelsOwnFadeAndSlideTimingsAreKeptButNoTransitionReadsThem) {
    EXPECT_EQ(Panel::PANEL_FADE_TIME, 0.3);
    EXPECT_EQ(Panel::PANEL_SLIDE_TIME, 0.6);
    const std::tuple<const char*, Ease, Ease::Curve, Ease::Side> eases[] = {
        {"fade", Panel::PANEL_FADE_EASING, Ease::Curve::Linear, Ease::Side::Out},
        {"slide in", Panel::PANEL_SLIDE_IN_EASING, Ease::Curve::Back, Ease::Side::Out},
        {"slide out", Panel::PANEL_SLIDE_OUT_EASING, Ease::Curve::Linear, Ease::Side::In},
    };
    for (const auto& [name, easing, curve, side] : eases) {
        EXPECT_EQ(easing.curve, curve) << name;
        EXPECT_EQ(easing.side, side) << name;
    }
    EXPECT_THAT(Panel::PANEL_SLIDE_IN_EASING_PARAMS, ElementsAre(1));
    EXPECT_THAT(Panel::PANEL_SLIDE_OUT_EASING_PARAMS, IsEmpty());

    // If the slide read either of these values, the panel would still be far from its place after
    // 18 frames.
    Panel::PANEL_FADE_TIME = Panel::PANEL_SLIDE_TIME = 10;
    const auto panel = open("a");
    runtime().step(TRANSITION_FRAMES);
    EXPECT_EQ(panel->position(), (Point{260, 590}));
}

TEST_F(PopUpManagerTest, TheTransitionsTakeTheDurationSetAtTheirStart) {
    // The duration is read when a transition starts, so it has to be set before the panel is
    // opened.
    PopUpManager::TRANSITION_DURATION = frames(6);
    const auto panel = open("a", {.lockBackground = false});
    runtime().step(6);
    EXPECT_EQ(panel->position(), (Point{260, 590}));
    panel->close();
    runtime().step(6);
    EXPECT_TRUE(panel->isDisposed());
}

TEST_F(PopUpManagerTest, SidewaysSlidesStartBeyondTheStagesEdges) {
    const auto fromLeft = open("left", {.transition = PopUpManager::PANEL_SLIDE_LEFT, .lockBackground = false});
    const auto fromRight = open("right", {.transition = PopUpManager::PANEL_SLIDE_RIGHT, .lockBackground = false});
    // The two sides are not mirror images: the left slide starts a whole stage width out, the
    // right one 100 past the right edge. The height is final from the start.
    EXPECT_EQ(fromLeft->position(), (Point{-STAGE_WIDTH, 590}));
    EXPECT_EQ(fromRight->position(), (Point{STAGE_WIDTH + 100, 590}));
    EXPECT_EQ(fromLeft->alpha, 0);
    runtime().step(TRANSITION_FRAMES);
    EXPECT_EQ(fromLeft->position(), (Point{260, 590}));
    EXPECT_EQ(fromRight->position(), (Point{260, 590}));
}

// The edges are those of the stage that the manager was made on.
TEST_F(PopUpManagerTest, ALaterStageSizeLeavesTheSlidesWhereTheyStart) {
    // The fixture has already made its manager, so these changes come too late to move the
    // starting edges. The unqualified STAGE_HEIGHT and STAGE_WIDTH below are still the original
    // size.
    AlignUtil::STAGE_WIDTH += 200;
    AlignUtil::STAGE_HEIGHT += 400;
    const auto fromBelow = open("below", {.lockBackground = false});
    const auto fromRight = open("right", {.transition = PopUpManager::PANEL_SLIDE_RIGHT, .lockBackground = false});
    EXPECT_EQ(fromBelow->y, STAGE_HEIGHT + 100);
    EXPECT_EQ(fromRight->x, STAGE_WIDTH + 100);
}

TEST_F(PopUpManagerTest, APanelClosedHalfWayInSnapsOpenFirstAndMayOwnItsCallback) {
    const auto panel = open("a");
    runtime().step(TRANSITION_FRAMES / 2);
    // The jump to the open position must stay silent, since announcing an arrival would make
    // listeners act on a panel that is already leaving.
    panel->on(PanelEvent::ON_OPEN_TRANSITION_COMPLETE, root.get(), [] { FAIL(); });
    // The panel owns its own callback here, which must still be run although its owner is going
    // away.
    panel->close({panel, [&] { log.push_back("own"); }});
    EXPECT_EQ(panel->y, 590);
    runtime().step(TRANSITION_FRAMES);
    EXPECT_THAT(log, ElementsAre("panelOpened a 0", "own", "panelClosed a 0"));
}

TEST_F(PopUpManagerTest, TheDimmerStaysRightBehindTheUppermostLockingPanel) {
    open("a");
    open("t", {.lockBackground = false});
    const auto upper = open("b");
    // t does not lock, so the dimmer passes over both a and t to stand right behind b.
    EXPECT_EQ(stack(), "at-b");
    upper->close();
    // b no longer locks from the moment it starts to close. The dimmer drops behind a at once,
    // while b is still sliding out on top.
    EXPECT_EQ(stack(), "-atb");

    runtime().step(TRANSITION_FRAMES);
    popUps->addBackgroundScreen(0.8);
    popUps->addBackgroundScreen();
    // Screens added by hand are counted: after two additions one removal leaves the dimmer above
    // a, and the second sends it back behind a.
    popUps->removeBackgroundScreen();
    EXPECT_EQ(stack(), "a-t");
    popUps->removeBackgroundScreen();
    EXPECT_EQ(stack(), "-at");
}

TEST_F(PopUpManagerTest, EachPanelReleasesItsLockOnceAndOnlyIfItTookIt) {
    popUps->addBackgroundScreen();
    const auto first = open("a");
    const auto second = open("b");
    const auto unopened = open("c", {.autoOpen = false});
    EXPECT_FALSE(unopened->visible);
    EXPECT_EQ(popUps->panelsNo(), 3);
    // The three locks are the one added by hand and those of a and b. c is counted as a panel but
    // has not opened, so it holds none.
    EXPECT_EQ(popUps->lockingPanelsNo(), 3);

    popUps->closePanel(first);
    // Closing the same panel again must not release a second lock, or the count would drop to 1
    // here.
    first->close();
    EXPECT_EQ(popUps->lockingPanelsNo(), 2);
    log.clear();
    popUps->closeAllPanels();
    second->close();
    // What remains is the lock added by hand, which closing panels must leave in place.
    EXPECT_EQ(popUps->lockingPanelsNo(), 1);
    runtime().step(2 * TRANSITION_FRAMES);
    // c never opened, so it has no transition to wait for and is reported before a, even though a
    // began to close earlier.
    EXPECT_THAT(log, ElementsAre("panelClosed c 0", "panelClosed a 0", "panelClosed b 0"));
}

TEST_F(PopUpManagerTest, APanelThatClosesItselfDuringInitIsDisposedAfterwardsAndNeverCounted) {
    for (const bool closesFirst : {true, false}) {
        // One round closes before the content is announced and the other after it. The first panel
        // never counts as opened, so the log holds one closing for it and an opening with a
        // closing for the second.
        const BoxPanel::Script script = [&](BoxPanel& panel) {
            if (closesFirst)
                panel.close();
            panel.announceContentReady();
            panel.close();
            // Disposal waits until the building has returned, because createChildren is still
            // running on this object.
            EXPECT_FALSE(panel.isDisposed());
        };
        EXPECT_TRUE(open("a", {.initObj = script})->isDisposed());
        EXPECT_EQ(popUps->panelsNo(), 0);
        EXPECT_EQ(stack(), "");
    }
    EXPECT_THAT(log, ElementsAre("panelClosed a 0", "panelOpened a 0", "panelClosed a 0"));
}

TEST_F(PopUpManagerTest, APanelThatFailsToBuildLeavesNothingBehind) {
    const BoxPanel::Script script = [](BoxPanel& panel) {
        // The failure comes after the announcement, so the manager has to undo a panel that
        // already called itself ready.
        panel.announceContentReady();
        throw std::runtime_error("broken");
    };
    EXPECT_THROW(open("a", {.initObj = script}), std::runtime_error);
    EXPECT_THROW(open("b", {.initObj = 7}), std::logic_error); // Not the start object it takes.
    EXPECT_EQ(stack(), "");
}

TEST_F(PopUpManagerTest, AnEmbeddedPanelDoesNotCloseItsHost) {
    const auto embedded = open("a")->add<BoxPanel>();
    // The test calls init itself, because this panel is added as a plain child and not created by
    // the manager. Its close must not reach the host's record either.
    embedded->init();
    embedded->close();
    EXPECT_FALSE(embedded->isDisposed());
    EXPECT_THAT(log, ElementsAre("panelOpened a 0"));
    EXPECT_EQ(popUps->panelsNo(), 1);
}

TEST_F(PopUpManagerTest, RemovingIsImmediateAndHidingKeepsThePanel) {
    const auto panel = open("a");
    // Passing false hides the panel instead of disposing of it, so it still counts and can be
    // opened again.
    popUps->closePanel(panel, false);
    runtime().step(TRANSITION_FRAMES);
    EXPECT_FALSE(panel->visible);
    EXPECT_EQ(popUps->panelsNo(), 1);

    popUps->openPanel(panel);
    popUps->removePanel(panel);
    EXPECT_EQ(log.back(), "panelClosed a 0");
    // The panel is gone without a single step, while the dimmer is still in the layer.
    EXPECT_EQ(stack(), "-");
}

TEST_F(PopUpManagerTest, SoundsFollowThePanelUnlessItHasAClosingPose) {
    loadSounds({"open", "close", "own"});
    PopUpManager::PANEL_OPEN_SOUND = "open";
    PopUpManager::PANEL_CLOSE_SOUND = "close";
    const auto plays = [&] {
        return std::array{sounds->getChannels("open"), sounds->getChannels("close"), sounds->getChannels("own")};
    };

    // A panel without a transition plays neither of the shared sounds.
    popUps->createPanel<BoxPanel>()->close();
    EXPECT_THAT(plays(), ElementsAre(0, 0, 0));
    open("a")->close();
    EXPECT_THAT(plays(), ElementsAre(1, 1, 0));
    // The panel's own sounds replace the shared pair, so "open" and "close" both stay at 1.
    open("b", {.sounds = PanelSounds{"own", ""}})->close();
    EXPECT_THAT(plays(), ElementsAre(1, 1, 1));
    // With a closing pose the shared closing sound plays even though the panel brings its own set,
    // so "close" rises to 2. The opening still follows that set and leaves "open" at 1.
    open("c", {.transition = PanelTransition{{.scale = 0}, PanelPose{.alpha = 0}}, .sounds = PanelSounds{}})->close();
    EXPECT_THAT(plays(), ElementsAre(1, 2, 1));
}

TEST_F(PopUpManagerTest, AResizeFitsAndCentresEvenAPanelThatIsStillOpening) {
    const auto panel = open("a", {.fitToScreen = false});
    AlignUtil::STAGE_WIDTH = 100;
    root->dispatch(ScreenEvent::RESIZE);
    runtime().step(TRANSITION_FRAMES);
    // A panel 200 wide on a stage of 100 is halved to 100 by 50 and centred again: x is 0 and y is
    // (1280 - 50) / 2 = 615. The opening under way must land there and not at its old target.
    EXPECT_EQ(panel->bounds(), (Rectangle{0, 615, 100, 50}));
    EXPECT_EQ(panel->parent()->childAt(0)->width(), 100);
}

TEST_F(PopUpManagerTest, ResizingThePanelDoesNothing) {
    const auto panel = open("a", {.fitToScreen = false});
    runtime().step(TRANSITION_FRAMES);
    popUps->addBackgroundScreen();
    const Rectangle before = panel->bounds();
    const std::string stacked = stack();
    // The lock added by hand puts the dimmer above the panel, an order that would change if the
    // call below rebuilt the layer.
    ASSERT_EQ(stacked, "a-");
    AlignUtil::STAGE_WIDTH = 100;
    popUps->resizePanel();
    runtime().step(TRANSITION_FRAMES);
    EXPECT_EQ(panel->bounds(), before);
    EXPECT_EQ(stack(), stacked);
    for (const auto& child : layers->getLayer(LayersManager::PANELS_LAYER)->children()) {
        if (!as<Panel>(child)) {
            EXPECT_EQ(child->width(), STAGE_WIDTH) << "the dimmer keeps its size";
        }
    }
    EXPECT_EQ(popUps->panelsNo(), 1);
    EXPECT_EQ(popUps->lockingPanelsNo(), 2);
    EXPECT_THAT(log, ElementsAre("panelOpened a 0"));
}

TEST_F(PopUpManagerTest, AManagerMayKeepItsPanelsInAContainerAndLeaveThemWhereTheyAreOnAResize) {
    // The empty pointers are typed to pick the container or the layers constructor, and both must
    // refuse them.
    EXPECT_THROW(make<PopUpManager>(Ptr<Sprite>(), root), std::invalid_argument);
    EXPECT_THROW(make<PopUpManager>(Ptr<LayersManager>(), root), std::invalid_argument);
    const auto container = root->add<Sprite>();
    for (const bool resizeSupport : {true, false}) {
        const auto own = make<PopUpManager>(container, root, LayersManager::PANELS_LAYER, resizeSupport);
        const auto panel = own->createPanel<BoxPanel>({.id = "box", .fitToScreen = false});
        EXPECT_EQ(panel->parent(), container.get());
        const Point before = panel->position();
        // The panel's centred position depends on the stage width, so it moves if the manager
        // answers the resize and stays put otherwise.
        AlignUtil::STAGE_WIDTH = 100;
        root->dispatch(ScreenEvent::RESIZE);
        EXPECT_EQ(panel->position() != before, resizeSupport);
        // Without the full width back, the second panel would be placed for a stage of 100
        // already, and its staying put would prove nothing.
        AlignUtil::STAGE_WIDTH = STAGE_WIDTH;
        own->dispose();
    }
}

TEST_F(PopUpManagerTest, TheFrameHoldsWhatTheLayoutListsAndItsButtonCloses) {
    loadTextures({"panels/panelBack", "panels/closeButton", "panels/char3"});
    setLayout(R"({"Framed": {"offsets": {"y": 40}, "closeSupport": {"x": 1}, "char3": {"x": 5},
        "support": {"width": 400, "height": 300, "grid": {"x": 9, "y": 9, "width": 9, "height": 9}},
        "closeButton": {"x": 300}, "txtTitle": {"width": 200, "height": 40}}})");
    const auto panel = popUps->createPanel<FramedPanel>();
    std::vector<std::string> names;
    for (const auto& child : panel->children())
        names.push_back(child->name);
    EXPECT_THAT(names, ElementsAre("support", "char3", "closeButton", "txtTitle"));
    // The support measures 400 by 300, so the centre gives (160, 490), and the layout's offset
    // adds 40 to y.
    EXPECT_EQ(panel->position(), (Point{160, 530}));
    EXPECT_THAT(runtime().missing(), IsEmpty());
    tap(panel->childByName("closeButton"));
    EXPECT_TRUE(panel->isDisposed());
    // Offsets given in the options replace the layout's and are not added to them: x gains 10 and
    // y is back at 490.
    EXPECT_EQ(popUps->createPanel<FramedPanel>({.offsets = Point{10, 0}})->position(), (Point{170, 490}));
}

TEST_F(PopUpManagerTest, AnAlertPinsItsCloseButtonAndMeasuresItsContent) {
    loadTextures({"panels/panelBack", "panels/closeButton", "panels/char3"});
    setLayout(R"({"Framed": {"support": {"width": 400, "height": 300}, "closeButton": {"x": 0}}})");
    const auto alert = popUps->createPanel<CornerAlert>();
    const auto close = alert->childByName("closeButton");
    EXPECT_EQ(alert->childAt(alert->numChildren() - 1), close);
    // The button is pinned by its right edge, 400 - 10 = 390, and the x of 0 in the layout has no
    // say.
    EXPECT_EQ(close->bounds().right(), 390);
    EXPECT_EQ(close->bounds().y, 5);
    EXPECT_EQ(alert->commonElements.supportTexture, "panels/panelBack");
    // The icon that the alert made goes over what it built before calling the base, at its own point.
    ASSERT_NE(alert->iconImage, nullptr);
    EXPECT_EQ(alert->iconImage->position(), (Point{30, 40}));
    const int icon = alert->childIndex(alert->iconImage);
    ASSERT_GE(icon, 1);
    EXPECT_NE(as<Quad>(alert->childAt(icon - 1)), nullptr);

    const Rectangle content = alert->contentRect();
    EXPECT_EQ(content.x, -50);
    EXPECT_EQ(content.y, -20);
    // The support is 400 wide but is left out of the measure. The right edge is that of the close
    // button.
    EXPECT_EQ(content.right(), 390);
}

TEST_F(PopUpManagerTest, AnAlertBuildsTheSupportItNamesAndPutsItsIconInTheSupportsCorner) {
    loadTextures({"panels/alertBack", "panels/sad"});
    setLayout(R"({"Plain": {"support": {"x": 40, "y": 30, "width": 400, "height": 300}}})");
    for (const bool isSliced : {false, true}) {
        const auto alert = popUps->createPanel<PlainAlert>({.initObj = isSliced});
        ASSERT_NE(alert->support, nullptr);
        EXPECT_EQ(as<Scale9Image>(alert->support) != nullptr, isSliced);
        EXPECT_EQ(alert->support->bounds(), (Rectangle{40, 30, 400, 300}));
        // Without a point of its own the icon takes the support's corner, and the next check
        // places it directly above the support.
        EXPECT_EQ(alert->iconImage->position(), (Point{40, 30}));
        EXPECT_EQ(alert->childAt(1), alert->iconImage);
        EXPECT_EQ(alert->offsets, (Point{0, -30}));
    }
}

TEST_F(PopUpManagerTest, AGenericAlertReportsItsButtonAndCloses) {
    EXPECT_THROW(popUps->createAlert("Sure?", Alert::OK), std::logic_error);
    loadTextures({"panels/alertBack", "panels/okButton"});
    setLayout(R"({"GenericAlert": {"support": {"width": 400, "height": 300}, "genericButton": {}, "buttonsGap": 20}})");
    // The layout and textures are there by now, yet the call still throws: it needs GENERIC_ALERT
    // to be set first.
    EXPECT_THROW(popUps->createAlert("Sure?", Alert::OK), std::logic_error);
    PopUpManager::GENERIC_ALERT = GenericAlert::describe();
    PopUpManager::GENERIC_ALERT->noButton = "Nope";
    const auto alert = popUps->createAlert("Sure?", Alert::YES | Alert::NO, "", Point{0, -20});
    // The centre is 640 - 30 = 610, using the alert's own offset. The -20 passed in would have
    // given 620.
    EXPECT_EQ(centerOf(alert), (Point{360, 610})); // An alert keeps its own offset.
    // Dropping the opening leaves just what the tap causes: the button's event first, then the
    // closing.
    log.clear();
    alert->on(AlertEvent::ON_YES, root.get(), [&] { log.push_back("yes"); });
    alert->on(AlertEvent::ON_NO, root.get(), [&] { log.push_back("no"); });
    // The alert is opened with the generic record, from which the base takes its parts.
    const auto* init = alert->initObj.find<GenericAlertInit>();
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(init->genericAlert.message, "Sure?");
    // The gap comes from the layout entry and the message from the call, and both end up in the
    // one record.
    EXPECT_EQ(init->genericAlert.buttonsGap, 20);
    EXPECT_EQ(init->genericAlert.supportLayout, "GenericAlert.support");
    const auto row = as<Sprite>(alert->childAt(alert->numChildren() - 1)); // The row is added last.
    const auto no = as<Button>(row->childByName("noButton"));
    EXPECT_EQ(no->label(), "Nope");
    tap(no);
    EXPECT_THAT(log, ElementsAre("no", "panelClosed genericAlert 0"));
}

} // namespace
} // namespace lumbrook
