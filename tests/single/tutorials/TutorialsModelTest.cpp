/*
 * Tests of the tutorials model and its dimmer, run on a level screen started from a small board. A
 * test loads rows into the shared model, fires a trigger through the dispatcher, and then reads
 * the current tutorial, the completed record in storage, or the panel that opened. Since a trigger
 * is dropped while a tutorial shows, tests that show several in turn close one before they fire
 * for the next. The tests of cut-outs read the vertices drawn into the dimmer's texture and
 * compare their extent with a rectangle worked out from the board or the row.
 */
#include "single/model/TutorialsModel.h"
#include "core/events/ScreenEvent.h"
#include "core/managers/StorageManager.h"
#include "platform/display/render/DrawList.h"
#include "platform/display/render/Surface.h"
#include "single/events/TutorialEvent.h"
#include "single/view/bars/level/HelpersBar.h"
#include "single/view/panels/tutorial/TutorialPanel.h"
#include "single/view/panels/tutorial/TutorialScreen.h"
#include "support/LevelScreenTest.h"

namespace lumbrook {

namespace {

using testing::ElementsAre;

// Eleven cells over nine. Tests point at cells of it by column and row from zero, such as column 5
// of row 0.
const std::vector<std::string> BOARD{"1 1 2 2 3 3 3 2 2 1 1", "1 2 2 3 3 3 2 2 1"};

// The helpers are static because they keep nothing in the fixture: the model, dispatcher and
// storage they work on are all reached through Context.
class TutorialsModelTest : public LevelScreenTest {
protected:
    void SetUp() override {
        levelNo = 40;
        play(BOARD);
    }

    static TutorialsModel& model() { return Context::tutorialsModel(); }
    // An empty text stands for no current tutorial, so comparing with "" checks that nothing
    // shows.
    static std::string shown() { return model().currentTutorial() ? model().currentTutorial()->id : ""; }

    /// Rows of {id, trigger, value, options}, all persistent, with an OK button.
    static void load(std::initializer_list<std::tuple<const char*, const char*, Value, Value>> rows) {
        Value list = Value::list();
        for (const auto& [id, trigger, value, data] : rows) {
            // The trigger is a list of the name alone or of the name and a value. An absent value
            // must not be pushed, as a row without a value is matched differently from one with
            // it: "fireMode" fired with 1 passes over a row that names only "fireMode".
            Value triggers = Value::list({trigger});
            if (!value.isAbsent())
                triggers.push(value);
            list.push(Value::object({{"id", id},
                                     {"type", "normalClick"},
                                     {"trigger", triggers},
                                     {"persistency", true},
                                     {"data", data.isAbsent() ? Value::object() : data}}));
        }
        model().loadTutorials(list);
        // An empty record of completed tutorials goes in after the rows, so that each row starts
        // as unseen.
        model().loadCompletedTutorials(Value::object());
    }

    // Leaving out the value fires the trigger with none, which is what rows loaded with {} as
    // their value wait for.
    static void trigger(std::string name, Value value = {}) {
        Context::dispatcher().dispatch(TutorialEvent::TRIGGER_TUTORIAL,
                                       {.trigger = std::move(name), .triggerValue = std::move(value)});
    }
    // Without an id this closes whichever tutorial shows. With one it is a request for that
    // tutorial alone, and another that shows stays open.
    static void close(std::string id = {}) {
        Context::dispatcher().dispatch(TutorialEvent::CLOSE_TUTORIAL, {.tutorialId = std::move(id)});
    }
    static const Value& completed() { return Context::storageManager().userData()["tutorials"]; }

    /// Shows a row of one tutorial at once.
    static Ref<TutorialPanel> showRow(Value row) {
        // Any trigger the row brings is overwritten by the one fired below. A test that calls this
        // more than once closes the first tutorial and steps through its slide, or the second
        // trigger would be dropped.
        row.set("trigger", Value::list({"shot"}));
        if (!row.has("type"))
            row.set("type", "normalClick");
        model().loadTutorials(Value::list({row}));
        trigger("shot");
        // The result is empty if the row did not show, so callers assert it before they use the
        // panel.
        return model().tutorialPanel();
    }

    /// The stage rectangle that the erased copies of one picture cover on the dimmer, or an empty one.
    static Rectangle erasedBy(const TutorialPanel& panel, std::string_view textureName) {
        const Ref<Texture> picture = ViewBuilder::texture(textureName);
        // The corners of the picture's visible content on its surface. They are what tells this
        // picture's vertices from those of others that share the surface.
        const Point low = picture->surfaceCoordinates(picture->content().position());
        const Point high = picture->surfaceCoordinates({picture->content().right(), picture->content().bottom()});
        // std::get throws if the surface holds anything but a draw list, so a dimmer made in
        // another way fails the test here.
        const auto& drawn = std::get<DrawList>(panel.dimmer()->texture()->surface()->source());
        // Slack for rounding in texture coordinates, so that a vertex exactly on the picture's
        // edge still counts.
        constexpr double NEAR = 1e-4;
        // Inverted infinite bounds: the first vertex that counts sets all four, and if none does,
        // right stays below left.
        double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (const Batch& batch : drawn.batches) {
            // The indices are walked rather than the vertices, so only corners this batch draws
            // are seen. A corner shared by two triangles comes up twice, which changes no minimum
            // or maximum.
            for (std::size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
                const Vertex& corner = drawn.vertices[drawn.indices[i]];
                // A vertex counts only if its batch erases, its slot names the picture's surface
                // and its texture coordinates lie within the content. The slot is checked against
                // the size first, because the next condition indexes with it.
                if (batch.state.pass != Pass::Erase || corner.slot >= batch.surfaces.size() ||
                    batch.surfaces[corner.slot] != picture->surface() || corner.u < low.x - NEAR ||
                    corner.u > high.x + NEAR || corner.v < low.y - NEAR || corner.v > high.y + NEAR)
                    continue;
                left = std::min(left, static_cast<double>(corner.x));
                top = std::min(top, static_cast<double>(corner.y));
                right = std::max(right, static_cast<double>(corner.x));
                bottom = std::max(bottom, static_cast<double>(corner.y));
            }
        }
        // Several copies of the picture give one rectangle around them all: copies over x 10 to 30
        // and 50 to 70 give x 10 and width 60.
        return right < left ? Rectangle() : Rectangle{left, top, right - left, bottom - top};
    }

    /// Where a picture stretched over an area shows its pixels: a trimmed margin stays clear.
    static Rectangle contentOver(std::string_view textureName, const Rectangle& area) {
        const Ref<Texture> picture = ViewBuilder::texture(textureName);
        // Scale from the untrimmed size to the area. For a picture 100 wide with content from 10
        // to 90, laid over an area at x 100 and 200 wide, the scale is 2 and the content starts at
        // 120 and is 160 wide.
        const Point scale{area.width / picture->width(), area.height / picture->height()};
        const Rectangle content = picture->content();
        return {area.x + content.x * scale.x, area.y + content.y * scale.y, content.width * scale.x,
                content.height * scale.y};
    }

    static void expectNear(const Rectangle& seen, const Rectangle& expected) {
        // The four checks do not stop the test, so a hole that is both moved and resized reports
        // every side that differs.
        EXPECT_NEAR(seen.x, expected.x, 0.01);
        EXPECT_NEAR(seen.y, expected.y, 0.01);
        EXPECT_NEAR(seen.width, expected.width, 0.01);
        EXPECT_NEAR(seen.height, expected.height, 0.01);
    }
};

TEST_F(TutorialsModelTest, TheFirstUnseenMatchingRowShowsAndValuesCompareAsText) {
    // The first two rows wait for the same trigger, one with 40 as text and one as a number. Each
    // is called up by the other kind of value, so a comparison that minded the type would fail
    // both times.
    load({{"level40_1_a", "gameStarted", "40", {}},
          {"level40_2_b", "gameStarted", 40, {}},
          {"level40_3_c", "fireMode", {}, {}}});
    trigger("gameStarted", 40);
    EXPECT_EQ(shown(), "level40_1_a");
    trigger("fireMode"); // Dropped while one shows.
    EXPECT_EQ(shown(), "level40_1_a");
    close();
    EXPECT_EQ(shown(), "");
    // The first row matches this too, but it has been seen, so the second gets its turn.
    trigger("gameStarted", "40");
    EXPECT_EQ(shown(), "level40_2_b");
    close();
    trigger("fireMode", 1);
    EXPECT_EQ(shown(), "") << "a value where the row has none";
    trigger("fireMode");
    EXPECT_EQ(shown(), "level40_3_c");
    EXPECT_TRUE(model().isTutorialDisplayed("level40_3_c"));
    // This asks about the tutorial on show now, not about the past: the second row was shown and
    // closed, and still the answer is no.
    EXPECT_FALSE(model().isTutorialDisplayed("level40_2_b"));
}

TEST_F(TutorialsModelTest, AQuestLevelOrAnotherScreenShowsOnlyTheRowsMadeForIt) {
    // The plain row stands first and is never seen, so it would win each trigger if the quest and
    // the screen were not taken into account.
    load({{"level40_1_plain", "shot", {}, {}},
          {"level40_2_quest", "shot", {}, Value::object({{"inQuest", true}})},
          {"level8_1_extraMoves", "shot", {}, {}}});
    game().isQuest = true;
    trigger("shot");
    EXPECT_EQ(shown(), "level40_2_quest");
    close();
    game().isQuest = false;
    game().endGame(GameModel::END_EXIT);
    ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
    // The quest is over and the plain row is still unseen, yet on the map it is passed over for
    // the third.
    trigger("shot");
    EXPECT_EQ(shown(), "level8_1_extraMoves") << "one of the few that may show on the map";
}

TEST_F(TutorialsModelTest, ClosingRecordsItAndChainsTheNextStepAtOnce) {
    // The second row waits for "tutorialClosed" with the first one's id as its value, so closing
    // the first is itself the trigger and the test fires nothing in between.
    load({{"level40_1_a", "gameStarted", 40, {}},
          {"level40_2_b", "tutorialClosed", "level40_1_a", {}},
          {"level40_3_again", "shot", {}, Value::object({{"repeatable", true}})}});
    trigger("gameStarted", 40);
    close("level40_2_b");
    EXPECT_EQ(shown(), "level40_1_a") << "a request for another one";
    EXPECT_FALSE(completed().has("level40_1_a"));

    close();
    EXPECT_EQ(shown(), "level40_2_b");
    EXPECT_TRUE(completed().has("level40_1_a"));
    close();
    // Two rounds, because one would not tell a repeatable row from an ordinary one.
    for (int time = 0; time < 2; ++time) {
        trigger("shot");
        EXPECT_EQ(shown(), "level40_3_again");
        close();
    }
    EXPECT_FALSE(completed().has("level40_3_again"));
    // Frames for the requests to go out before they are counted.
    step(60);
    int calls = 0;
    for (const HttpRequest& request : http->requests) {
        // One request body may hold several calls, so the occurrences are counted and not the
        // requests. Each search starts one past the last hit, or it would find the same one for
        // ever.
        for (auto at = request.body.find("setTutorialStep"); at != std::string::npos;
             at = request.body.find("setTutorialStep", at + 1))
            ++calls;
    }
    // One close of the first row, one of the second and two of the repeatable one make 4.
    EXPECT_EQ(calls, 4) << "each close of a persistent one, the repeatable one's too";
    // The first two rows have been seen, so only the repeatable one can make this true.
    EXPECT_TRUE(model().isTutorialToDisplay(40)) << "the repeatable one";
}

// Closing every panel (a lost connection, the end of a level) takes the tutorial's panel with it.
TEST_F(TutorialsModelTest, ATutorialWhosePanelWasClosedByOthersBlocksNoLaterOne) {
    load({{"level40_1_a", "shot", {}, {}}, {"level40_2_b", "shot", {}, {}}});
    trigger("shot");
    ASSERT_EQ(shown(), "level40_1_a");
    Context::popUpManager().closeAllPanels();
    // The panel needs its slide to leave before the model is asked and the next trigger is fired.
    step(SLIDE_FRAMES);
    EXPECT_EQ(shown(), "");
    trigger("shot");
    // The same trigger fits both rows. That the second shows means the first counts as seen,
    // though no close was requested for it.
    EXPECT_EQ(shown(), "level40_2_b");
    EXPECT_EQ(Context::popUpManager().panelsNo(), 1);
}

TEST_F(TutorialsModelTest, AResizeShowsTheSameTutorialAgainAndIgnoresACloseMeanwhile) {
    load({{"level40_1_a", "shot", {}, {}}});
    trigger("shot");
    step(SLIDE_FRAMES);
    Context::dispatcher().dispatch(ScreenEvent::RESIZE);
    EXPECT_EQ(shown(), "");
    // Nothing shows between the resize and the reopening, so this close must neither cancel the
    // reopening nor record the tutorial as completed.
    close();
    // After one frame the old panel is gone and the new one is not open yet. Ten more frames are
    // enough for it to return.
    step(1);
    EXPECT_TRUE(openPanels().empty());
    step(10);
    EXPECT_EQ(shown(), "level40_1_a");
    EXPECT_THAT(openPanels(), ElementsAre("tutorialPanel"));
    EXPECT_FALSE(completed().has("level40_1_a"));
}

TEST_F(TutorialsModelTest, AnExplanationLeavesTheBoosterLevelsOnce) {
    // The list is static and the model changes it, so the test sets its own start instead of
    // relying on what ran before.
    TutorialsModel::BOOSTER_TUTORIALS = {7, 12, 15, 25, 27};
    load({{"level7_3_added", "shot", {}, Value::object({{"repeatable", true}})}});
    // The first round takes 7, the level in the row's id, off the list. The second finds it gone
    // and must leave the other four alone.
    for (int time = 0; time < 2; ++time) {
        trigger("shot");
        close();
    }
    EXPECT_THAT(TutorialsModel::BOOSTER_TUTORIALS, ElementsAre(12, 15, 25, 27));
    EXPECT_FALSE(model().isBoosterTutorial(7));
}

TEST_F(TutorialsModelTest, ATapBesideTheButtonClosesOnlyOnceTheTutorialHasBeenReadable) {
    load({{"level40_1_a", "shot", {}, {}}, {"level40_2_b", "shot", {}, Value::object({{"hideButton", true}})}});
    const auto tapBeside = [] {
        Context::stage().touch(TouchPhase::Began, {40, 40});
        Context::stage().touch(TouchPhase::Ended, {40, 40});
    };
    trigger("shot");
    step(5);
    tapBeside();
    EXPECT_EQ(shown(), "level40_1_a") << "too soon";
    // With the 5 frames before, the tutorial has now been up for 35, and the same tap closes it.
    step(30);
    tapBeside();
    EXPECT_EQ(shown(), "");

    trigger("shot");
    // Far longer than the first tutorial needed, so it is the hidden button and not the time that
    // keeps this one open.
    step(60);
    tapBeside();
    EXPECT_EQ(shown(), "level40_2_b") << "without a button, only the game closes it";
}

TEST_F(TutorialsModelTest, RowsBecomeRecordsOfTheirLevelAndTheDesktopsAreLeftOut) {
    // Typed rows here, not the generic values the other tests load. Title and text are left out,
    // so the record must derive both keys from the id, as it does the level: "level12_1_extraTime"
    // gives 12.
    model().loadTutorials(
        std::vector<TutorialRow>{{.id = "level12_1_extraTime",
                                  .type = "normalClick",
                                  .trigger = Value::list({"gameStarted", 12}),
                                  .bubble = "helpersBar"},
                                 {.id = "level12_2_desk", .platform = 1, .trigger = Value::list({"gameStarted", 12})},
                                 {.id = "level12_3_phone", .platform = 2, .trigger = Value::list({"gameStarted", 12})},
                                 {.id = "level12_4_noTrigger"}});
    const Ref<TutorialVO> extraTime = model().getTutorial("level12_1_extraTime");
    ASSERT_TRUE(extraTime);
    EXPECT_EQ(extraTime->level, 12);
    EXPECT_EQ(extraTime->text, "tutorial_level12_1_extraTime");
    EXPECT_EQ(extraTime->title, "tutorial_title_level12_1_extraTime");
    ASSERT_EQ(extraTime->bubbles.size(), 1U) << "one highlight becomes a list of one";
    EXPECT_EQ(extraTime->touchBubbles.size(), 1U) << "and the touches copy it";
    EXPECT_TRUE(extraTime->data.isObject());
    const Value plain = extraTime->toObject();
    EXPECT_EQ(plain["text"].toText(), "tutorial_level12_1_extraTime");
    EXPECT_EQ(plain["bubbles"].items().size(), 1U);
    EXPECT_FALSE(plain.has("level")) << "the level is the record's own";
    EXPECT_FALSE(model().getTutorial("level12_2_desk"));
    // Platform 2 is kept, as is a row that names no platform; only platform 1 is dropped.
    EXPECT_TRUE(model().getTutorial("level12_3_phone"));
    // A row without a trigger is a record all the same, which no trigger calls up.
    const Ref<TutorialVO> noTrigger = model().getTutorial("level12_4_noTrigger");
    ASSERT_TRUE(noTrigger);
    EXPECT_EQ(noTrigger->trigger, "");
    EXPECT_TRUE(noTrigger->triggerValue.isNone());
}

TEST_F(TutorialsModelTest, TheDimmerLetsTouchesThroughOnlyInsideItsAreas) {
    TutorialScreen dimmer(nullptr);
    // The rectangle holds its left and top edges but not its right and bottom ones: 149 is inside,
    // 150 is not. The ellipse has its centre at 350, 330 and radii of 50 and 30, so 305, 305 is in
    // its frame but outside the curve (0.81 + 0.69 is over 1), while 399, 330 is inside (0.96).
    dimmer.bubbles = {{.type = "rect", .x = 100, .y = 100, .width = 50, .height = 50},
                      {.type = "ellipse", .x = 300, .y = 300, .width = 100, .height = 60}};
    const struct {
        Point point;
        bool passes;
    } cases[] = {{{100, 100}, true}, {{149, 149}, true},  {{150, 120}, false}, {{120, 150}, false},
                 {{350, 330}, true}, {{305, 305}, false}, {{399, 330}, true},  {{10, 10}, false}};
    for (const auto& [point, passes] : cases) {
        EXPECT_EQ(dimmer.isInBubble(point), passes) << point.x << ", " << point.y;
        // A null hit means the dimmer does not take the touch and it goes on to what lies beneath.
        EXPECT_EQ(dimmer.hitTest(point) == nullptr, passes) << point.x << ", " << point.y;
    }
    dimmer.touchable = false;
    EXPECT_EQ(dimmer.hitTest({10, 10}, true), nullptr) << "an untouchable dimmer takes no touch";
    EXPECT_EQ(dimmer.hitTest({10, 10}, false), &dimmer) << "but still covers the point";
}

TEST_F(TutorialsModelTest, ASimpleClickTutorialCutsItsHighlightsButTakesEveryTouch) {
    Value row = Value::object({{"id", "level40_1_a"},
                               {"type", "simpleClick"},
                               {"trigger", Value::list({"shot"})},
                               {"bubbles", Value::list({Value::list({100, 100, 200, 100})})}});
    model().loadTutorials(Value::list({row}));
    trigger("shot");
    const Ref<TutorialPanel> panel = model().tutorialPanel();
    ASSERT_TRUE(panel);
    // The row has a highlight, but the dimmer gets no area that lets touches through.
    EXPECT_TRUE(panel->dimmer()->bubbles.empty());
    // The point lies inside the highlight and no frame has been stepped. The tap still closes the
    // tutorial, so this type has no wait before it can be closed.
    Context::stage().touch(TouchPhase::Began, {150, 150});
    Context::stage().touch(TouchPhase::Ended, {150, 150});
    EXPECT_EQ(shown(), "") << "the first tap anywhere";
}

TEST_F(TutorialsModelTest, BoardCellsFollowTheShorterRowsAndTallLayouts) {
    const Point slot = Bubble::BUBBLE_SLOT_SIZE;
    const Rectangle space = board().boardSpace;
    // Column, row, columns and rows of cells; the last value marks them as board cells rather than
    // stage units.
    const auto mapped = [](int column, int row) {
        return TutorialsModel::transformBoardBubble(
            TutorialsModel::processBubble(Value::list({column, row, 2, 1, true})));
    };
    const TutorialHighlight full = mapped(3, 0);
    // The height of one row is the slot's width, not its height.
    EXPECT_EQ(full.rectangle(), (Rectangle{space.x + 3 * slot.x, space.y + 2, 2 * slot.x, slot.x}));
    EXPECT_EQ(full.columns, 2);
    // Row 1 is set in by half a slot, and the highlight has to follow it.
    EXPECT_EQ(mapped(3, 1).x, full.x + slot.x / 2);

    std::vector<std::string> tall(12, "1 1 1");
    play(tall);
    // Twelve rows make a tall board, whose highlights sit 23.8 higher. boardSpace is read again
    // here because space is a copy from the first board.
    EXPECT_NEAR(mapped(3, 0).y, board().boardSpace.y + 2 - 23.8, 1e-9);
}

// The protector's lesson lights a wide square about the spot a rounded cut-out stands on: its bottom centre, lifted.
TEST_F(TutorialsModelTest, TheToxicLessonLightsASquareAboutTheCellsBottomCentre) {
    model().loadTutorials(Value::list({Value::object({{"id", "level501_2_toxic"},
                                                      {"type", "normalClick"},
                                                      {"trigger", Value::list({"toxicOpen"})},
                                                      {"bubbles", Value::list({Value::list({5, 0, 1, 1, true})})}})}));
    trigger("toxicOpen");
    const Ref<TutorialPanel> panel = model().tutorialPanel();
    ASSERT_TRUE(panel);
    const auto& drawn = std::get<DrawList>(panel->dimmer()->texture()->surface()->source());
    Rectangle erased{INFINITY, INFINITY, 0, 0};
    double right = -INFINITY;
    double bottom = -INFINITY;
    std::vector<double> columns;
    for (const Batch& batch : drawn.batches) {
        // The pass is part of the loop's condition, so a batch that does not erase is left at
        // once. Unlike erasedBy(), this takes in every erased picture, whichever it is.
        for (std::size_t i = batch.firstIndex;
             batch.state.pass == Pass::Erase && i < batch.firstIndex + batch.indexCount; ++i) {
            const Vertex& corner = drawn.vertices[drawn.indices[i]];
            columns.push_back(corner.x);
            erased.x = std::min(erased.x, static_cast<double>(corner.x));
            erased.y = std::min(erased.y, static_cast<double>(corner.y));
            right = std::max(right, static_cast<double>(corner.x));
            bottom = std::max(bottom, static_cast<double>(corner.y));
        }
    }
    const double slot = Bubble::BUBBLE_SLOT_SIZE.x;
    const Rectangle space = board().boardSpace;
    // Column 5 is centred 5.5 slots from the left, and its bottom is one slot below the top of row
    // 0. Both are rounded to whole units, as the spot is.
    const Point standsOn{std::round(space.x + 5.5 * slot), std::round(space.y + 2 + slot)};
    EXPECT_NEAR((erased.x + right) / 2, standsOn.x, 0.5);
    EXPECT_NEAR((erased.y + bottom) / 2, standsOn.y - 28, 0.5);
    EXPECT_NEAR(right - erased.x, 3.5 * slot, 0.5);
    EXPECT_NEAR(bottom - erased.y, 3.5 * slot, 0.5);
    // The cell's corners of 30 grow with it.
    const double corner = 30 * 3.5;
    // 30 times 3.5 is 105, so some erased vertex must lie 105 right of the left edge, where the
    // corner ends. If the corners kept their size while the square grew, it would lie at 30.
    EXPECT_TRUE(std::ranges::any_of(columns, [&](double x) { return std::abs(x - erased.x - corner) < 0.5; }))
        << "no corner of " << corner;
}

// A finger presses through the highlight's own rectangle, moved with the booster bar, though on the board the hole
// is moved by the board's left edge and the notch.
TEST_F(TutorialsModelTest, ATouchAreaIsTheHighlightsOwnRectangleWhereverItsHoleIsCut) {
    const int notch = std::exchange(SetupMap::TOP_OFFSET, 40); // So that the board's offset is not nothing.
    // Read after the exchange, so the vertical part is 40.
    const Point offset{SetupMap::BOARD_OFFSET.x, static_cast<double>(SetupMap::TOP_OFFSET)};
    const Point bar = screen().helpersBar()->position();
    // For the plain row the touch area stays at 20, 10 while its hole moves by the offset, down to
    // y 50. For the booster row both move with the bar.
    const struct {
        const char* id;
        Point touchMoves;
        Point holeMoves;
    } cases[] = {{"level40_1_plain", {}, offset}, {"level13_2_rainbow", bar, bar}};
    for (const auto& [id, touchMoves, holeMoves] : cases) {
        SCOPED_TRACE(id);
        const Ref<TutorialPanel> panel =
            showRow(Value::object({{"id", id}, {"bubbles", Value::list({Value::list({20, 10, 200, 40})})}}));
        ASSERT_TRUE(panel);
        ASSERT_EQ(panel->dimmer()->bubbles.size(), 1U);
        const Rectangle area{20, 10, 200, 40};
        EXPECT_EQ(panel->dimmer()->bubbles[0].rectangle(), area.translated(touchMoves));
        expectNear(erasedBy(*panel, "tutorial/cutRound"), area.translated(holeMoves));
        close();
        step(SLIDE_FRAMES);
    }
    SetupMap::TOP_OFFSET = notch;
}

TEST_F(TutorialsModelTest, AnEllipse2CutsItsRoundPictureStretchedWhereItStandsAndItsPathToo) {
    const Value shape = Value::object({{"bubbleShape", "ellipse2"}});
    Ref<TutorialPanel> panel = showRow(Value::object(
        {{"id", "level40_1_a"}, {"bubbles", Value::list({Value::list({100, 300, 160, 80})})}, {"data", shape}}));
    ASSERT_TRUE(panel);
    // The expected hole is the row's own rectangle with no board offset added, unlike that of a
    // plain highlight.
    expectNear(erasedBy(*panel, "roundCutout"), contentOver("roundCutout", {100, 300, 160, 80}));
    EXPECT_EQ(erasedBy(*panel, "tutorial/cutSquare"), Rectangle()) << "it has no shape of its own";
    close();
    step(SLIDE_FRAMES);

    // The fifth value says these are not board cells; the sixth is an angle, and it is what adds
    // the path.
    panel = showRow(Value::object({{"id", "level40_2_b"},
                                   {"bubbles", Value::list({Value::list({300, 700, 80, 400, false, 20})})},
                                   {"data", shape}}));
    ASSERT_TRUE(panel);
    expectNear(erasedBy(*panel, "roundCutout"), contentOver("roundCutout", {300, 700, 80, 400}));
    EXPECT_NE(erasedBy(*panel, "bubblePath"), Rectangle()) << "the path of the angle";
}

TEST_F(TutorialsModelTest, ARoundedHighlightWithoutARadiusTakesTheUsualOne) {
    // The object form of a highlight, which can name its type and radius. A radius of 0 must fall
    // back to the usual one and not turn the corners square.
    const Value highlight = Value::object(
        {{"type", "roundRect"}, {"x", 100}, {"y", 300}, {"width", 200}, {"height", 100}, {"rectRadius", 0}});
    const Ref<TutorialPanel> panel =
        showRow(Value::object({{"id", "level40_1_a"}, {"bubbles", Value::list({highlight})}}));
    ASSERT_TRUE(panel);
    EXPECT_NE(erasedBy(*panel, "tutorial/cutRound"), Rectangle());
    EXPECT_EQ(erasedBy(*panel, "tutorial/cutSquare"), Rectangle()) << "no square corners";
}

// A cage board swings under the dimmer; its cells are cut where the grid has them, as on any board.
TEST_F(TutorialsModelTest, ACageBoardsCellsAreCutWhereTheGridHasThem) {
    goals = {{.taskType = std::string(TaskVO::CAGE_TASK), .amount = 1}};
    // SetUp() has already played this board without the goal, so it is played again to become a
    // cage level.
    play(BOARD);
    ASSERT_TRUE(board().isCageLevel());
    // Turned by hand, so that a hole that followed the swing would miss the upright rectangle
    // expected below.
    board().rotation = 0.3;
    const Point slot = Bubble::BUBBLE_SLOT_SIZE;
    const Rectangle space = board().boardSpace;
    const Ref<TutorialPanel> panel =
        showRow(Value::object({{"id", "level40_1_a"}, {"bubbles", Value::list({Value::list({3, 0, 1, 1, true})})}}));
    ASSERT_TRUE(panel);
    const Ref<Texture> bubble = ViewBuilder::texture("bubble/bubble2");
    // The cell is cut with a bubble's picture one unit narrower than drawn, its height reduced in
    // proportion: 50 by 50 would become 49 by 49.
    const double width = bubble->width() - 1;
    expectNear(erasedBy(*panel, "bubble/bubble2"),
               contentOver("bubble/bubble2",
                           {space.x + 3 * slot.x, space.y + 2, width, bubble->height() * width / bubble->width()}));
    EXPECT_EQ(erasedBy(*panel, "roundCutout"), Rectangle());
}

TEST_F(TutorialsModelTest, ARowsChangesSetThePlaceAndSizeOfTheBoxAndThePlaceAndScaleOfTheCharacter) {
    // Each part gets one change it takes and one it must ignore: the box a place and a scale, the
    // character a scale and a size.
    const Value changes = Value::object({{"support", Value::object({{"x", 30}, {"scaleX", 2}})},
                                         {"host", Value::object({{"x", 10}, {"width", 50}, {"scaleY", 1.5}})}});
    const Ref<TutorialPanel> panel =
        showRow(Value::object({{"id", "level40_1_a"}, {"data", Value::object({{"changes", changes}})}}));
    ASSERT_TRUE(panel);
    const Ref<DisplayObject> box = find("support", *panel);
    EXPECT_EQ(box->x, 30 + SetupMap::BOARD_OFFSET.x);
    EXPECT_EQ(box->scaleX, 1) << "a box takes no scale";
    // The row calls this part "host", but on the panel it is found as "character".
    const Ref<DisplayObject> host = find("character", *panel);
    ASSERT_TRUE(host);
    EXPECT_EQ(host->scaleY, 1.5);
    EXPECT_NE(host->width(), 50) << "a character takes no size";
}

} // namespace
} // namespace lumbrook
