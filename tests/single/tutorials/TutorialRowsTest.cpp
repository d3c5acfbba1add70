#include "core/managers/LangManager.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/StorageManager.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/TextField.h"
#include "platform/display/render/DrawList.h"
#include "platform/display/render/Surface.h"
#include "platform/display/text/TextLayout.h"
#include "single/controller/AutoPopController.h"
#include "single/events/TutorialEvent.h"
#include "single/model/KeysModel.h"
#include "single/model/LivesModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/LevelStartData.h"
#include "single/view/components/boosters/HelperToolTip.h"
#include "single/view/game/Game.h"
#include "single/view/panels/settings/LocalesPanel.h"
#include "single/view/panels/tutorial/TutorialPanel.h"
#include "single/view/panels/tutorial/TutorialScreen.h"
#include "support/LevelScreenTest.h"

namespace lumbrook {

namespace {

/// The tutorials that end with a shot, and so may hold the launcher's angle.
const std::set<std::string> SHOT_LESSONS = {"level5_1_bank",   "level13_3_rainbow", "level55_2_bomb",
                                            "level101_2_toad", "level231_2_lock",   "level271_2_spiders"};
const std::map<std::string, std::string> PRESSED = {
    {"level8_1_extraMoves", "movesBonus"}, {"level18_1_extendedAim", "guide"}, {"level58_1_fireball", "bombs"},
    {"level8_2_play", "playButton"},       {"level18_2_play", "playButton"},   {"level58_2_play", "playButton"},
    {"level13_2_rainbow", "rainbow"},      {"level33_2_rocket", "rocket"},     {"level38_1_undo", "undo"},
    {"level47_1_arrow", "smash"},          {"level143_1_fireball", "fairy"},   {"level3_2_swap", "swapArrows"}};

/// The tutorials that hold the aim on something to shoot at, and the kind of thing that the shot has to hit first.
const std::map<std::string, BubbleTypes::Type> AIMED = {{"level55_2_bomb", BubbleTypes::BOMB_TYPE},
                                                        {"level101_2_toad", BubbleTypes::TOAD_TYPE},
                                                        {"level231_2_lock", BubbleTypes::LOCK_TYPE},
                                                        {"level271_2_spiders", BubbleTypes::SPIDERS_TYPE}};

/// The share of a highlighted cell that the box of words may lie over: the rim of its frame.
constexpr double MOST_COVERED = 0.25;

/// The buttons of the in-game booster bar, whose tooltips would cover a tutorial that points at one of them.
const std::set<std::string> BAR_BOOSTERS = {"rainbow", "rocket", "undo", "smash", "fairy"};

/// Plays every level that has tutorials, firing each row as the game would and ending it as its text asks.
class TutorialRowsTest : public LevelScreenTest {
protected:
    static TutorialsModel& tutorials() { return Context::tutorialsModel(); }
    static Ref<TutorialVO> current() { return tutorials().currentTutorial(); }

    void SetUp() override {
        start(1);
        ASSERT_TRUE(reachScreen(GameApp::START_SCREEN));
        changeScreen(GameApp::MAP_SCREEN);
        ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
        helper("movesBonus").amount = helper("guide").amount = helper("bombs").amount = 0;
        // A key found by a lesson's shot flies to the bar and holds the board meanwhile: not what is tested here.
        Context::keysModel().manualDisable = true;
        for (const Ref<TutorialVO>& row : tutorials().tutorials())
            row->viewed = false; // Level 1's too, which the guest has won.
    }

    void enterLevel(int level) {
        ASSERT_TRUE(stepUntil([] { return !Context::screensManager().isChanging(); }));
        if (game().started() && BoardUtils::instance() && board().levelVO().number == level)
            return; // The start panel's Play has begun it.
        Context::livesModel().alterLives(Context::livesModel().lifeSlots() - Context::livesModel().fullLives());
        if (game().started())
            game().endGame(GameModel::END_EXIT);
        ASSERT_TRUE(stepUntil([] { return !Context::screensManager().isChanging(); }));
        leaveMapPopUps();
        changeScreen(GameApp::GAME_SCREEN, GameStartData{.level = level});
        ASSERT_TRUE(stepUntil([] { return game().started() && BoardUtils::instance() && board().playing(); }));
    }

    void openStartPanel(int level) {
        if (game().started())
            game().endGame(GameModel::END_EXIT);
        ASSERT_TRUE(stepUntil([] { return !Context::screensManager().isChanging(); }));
        if (Context::screensManager().currentScreenName() != GameApp::MAP_SCREEN) {
            changeScreen(GameApp::MAP_SCREEN);
            ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
        }
        leaveMapPopUps();
        openPanel(OpenPanelEvent::LEVEL_START_PANEL, LevelStartData{.levelNo = level});
    }

    /// Closes what the map shows on arrival and drops what it still has queued, which would otherwise open over the
    /// next level a moment later: whether it does depends on the draws of every level played before.
    static void leaveMapPopUps() {
        AutoPopController::events.clear();
        Context::popUpManager().closeAllPanels();
        step(SLIDE_FRAMES);
    }

    /// Makes the level the player's next, as boosters and the start panel's tutorials expect.
    static void reach(int level) {
        UserModel& user = Context::userModel();
        if (level <= 1 || user.maxCompletedLevel() >= level - 1)
            return;
        user.setCurrentLevel(level - 1);
        user.saveUserScore(1000, 1, 0, false, true);
        user.setCurrentLevel(0);
    }

    static bool isToolTipShown(const Sprite& within = Context::root()) {
        return std::ranges::any_of(within.children(), [](const Ref<DisplayObject>& child) {
            const auto sprite = as<Sprite>(child);
            return child->visible && (as<HelperToolTip>(child) || (sprite && isToolTipShown(*sprite)));
        });
    }

    /// What a shot at the launcher's present aim meets first: a bubble, or else the wall it bounces off.
    struct Contact {
        Ref<Bubble> hit;
        Point at; // The middle of the bubble's cell, or where the shot's middle turns at the wall.
    };
    static Contact firstContact(bool throughWalls = true) {
        ShotPath path(cannon().origin(), cannon().angle());
        for (path.advance(); board().globalToLocal(path.position()).y >= 0; path.advance()) {
            if (const Ref<Bubble> hit = utils().checkBubbleCollision(path.position()))
                return {hit, hit->boundsIn(nullptr).center()};
            if (path.bounceOffWall(board().boardSpace) && !throughWalls)
                return {nullptr, path.position()};
        }
        return {nullptr, path.position()};
    }

    /// What a shot at the launcher's present aim would hit first, if anything.
    static Ref<Bubble> firstHit() { return firstContact().hit; }

    /// Where the held shot's lit path starts and ends on the stage, as the dimmer has it cut.
    static std::pair<Point, Point> beamEnds(const TutorialPanel& panel) {
        const Ref<Texture> beam = ViewBuilder::texture("bubblePath");
        const Rectangle content = beam->content();
        const Point low = beam->surfaceCoordinates(content.position());
        const Point high = beam->surfaceCoordinates({content.right(), content.bottom()});
        const Image& dimmer = *panel.dimmer();
        const auto& drawn = std::get<DrawList>(dimmer.texture()->surface()->source());
        // A quad's two triangles share two of its corners: each corner counts once, or the ends lean to one side.
        std::set<std::size_t> seen;
        std::vector<Vertex> corners;
        for (const Batch& batch : drawn.batches) {
            for (std::size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
                if (!seen.insert(drawn.indices[i]).second)
                    continue;
                const Vertex& corner = drawn.vertices[drawn.indices[i]];
                constexpr double NEAR = 1e-4;
                if (batch.state.pass == Pass::Erase && corner.slot < batch.surfaces.size() &&
                    batch.surfaces[corner.slot] == beam->surface() && corner.u > low.x - NEAR &&
                    corner.u < high.x + NEAR && corner.v > low.y - NEAR && corner.v < high.y + NEAR)
                    corners.push_back(corner);
            }
        }
        // The picture's top is the far end.
        const auto middleAt = [&](double v) {
            Point sum;
            int count = 0;
            for (const Vertex& corner : corners) {
                if (std::abs(corner.v - v) < 1e-4) {
                    sum = sum + Point{corner.x, corner.y};
                    ++count;
                }
            }
            return dimmer.localToGlobal(count ? sum * (1.0 / count) : Point{NAN, NAN});
        };
        return {middleAt(high.y), middleAt(low.y)};
    }

    /// Sends what the game sends for a row's trigger, or waits for the game to send it.
    void fire(const TutorialVO& row) {
        if (current() && current()->id == row.id)
            return; // The previous step led into it.
        reach(row.level);
        if (row.trigger == "gameStarted") {
            enterLevel(row.triggerValue.toInt());
        } else if (row.trigger == "levelStartPanel") {
            openStartPanel(row.triggerValue.toInt());
        } else if (row.trigger == "shot") {
            enterLevel(row.level);
            LevelTest::fire(90);
        } else if (row.trigger != "tutorialClosed") {
            if (row.trigger != "climbFail")
                enterLevel(row.level);
            Context::dispatcher().dispatch(TutorialEvent::TRIGGER_TUTORIAL, {.trigger = row.trigger});
        }
    }

    /// The holder's wooden edge, in stage units.
    static constexpr double HOLDER_RIM = 12;
    /// The smallest share of its size that a lesson's text may shrink to, so that it stays as easy to read as its
    /// neighbours.
    static constexpr double LEAST_SHRINK = 0.85;
    /// How far a title's outline and descenders reach below its lines.
    static constexpr double TITLE_OVERHANG = 6;
    /// The least room between a title's lines and the text's below it.
    static constexpr double TITLE_GAP = 3;

    /// The parchment inside the box's wooden frame, less the margin that the words and the button keep from the wood.
    static Rectangle parchmentOf(const TutorialPanel& panel) {
        const Rectangle frame = find("support", panel)->boundsIn(&panel);
        const auto edge = [](const char* side) {
            return LayoutManager::ask(std::string("TutorialPanel.support.") + side).numberOr(0);
        };
        return {frame.x + edge("side"), frame.y + edge("head"), frame.width - 2 * edge("side"),
                frame.height - edge("head") - edge("foot")};
    }

    /// What a field's lines cover on the panel, without the leading below the last line.
    static Rectangle linesOf(const TutorialPanel& panel, const TextField& field) {
        const Rectangle lines = field.textBounds().translated(field.boundsIn(&panel).position());
        const double leading = (TextLayout::LINE_HEIGHT - 1) * field.fittedFontSize();
        return {lines.x, lines.y, lines.width, lines.height - leading};
    }

    static bool isWithin(const Rectangle& inner, const Rectangle& outer) {
        return inner.x >= outer.x - 1 && inner.right() <= outer.right() + 1 && inner.y >= outer.y - 1 &&
               inner.bottom() <= outer.bottom() + 1;
    }

    /// Whether the body's letters stay on the parchment, inside the holder and above the OK button, so that nothing
    /// runs over the frame, out of the holder or onto its rim at the sides and below, where the words' lines leave no
    /// room of their own as they do above their letters.
    static bool isOnParchment(const TutorialPanel& panel, const TextField& body) {
        Rectangle room = parchmentOf(panel);
        if (panel.okButton() && panel.okButton()->visible)
            room.height = std::min(room.bottom(), panel.okButton()->boundsIn(&panel).y) - room.y;
        if (const Ref<DisplayObject> holder = find("holder", panel); holder && holder->visible) {
            const Rectangle outside = holder->boundsIn(&panel);
            const Rectangle inside = outside.inflated(-HOLDER_RIM, -HOLDER_RIM);
            room = room.intersection({inside.x, outside.y, inside.width, inside.bottom() - outside.y});
        }
        return isWithin(linesOf(panel, body), room);
    }

    /// A line that ends in a hyphen between two letters splits a word, as "liber-" over "ta-la".
    static bool splitsAWord(const TextField& field) {
        const TextLayout layout(
            {field.text(), field.fontSize, field.bold, {field.width(), field.height()}, field.autoScale});
        return std::ranges::any_of(layout.lines | std::views::take(std::max<std::size_t>(layout.lines.size(), 1) - 1),
                                   [](const TextLayout::Line& line) { return line.characters.ends_with(U'-'); });
    }

    /// Every language's title and text of the row fit the box: on the parchment, clear of the frame, the holder's
    /// rim and the button, unbroken inside a word and no smaller than their neighbours; and a text twice as long is
    /// told as overflowing unless it has shrunk to stay on the parchment.
    static void expectTextsFit(const TutorialVO& row, TutorialPanel& panel) {
        const auto body = as<TextField>(find("txtBody", panel));
        const auto title = as<TextField>(find("txtTitle", panel));
        const Rectangle parchment = parchmentOf(panel);
        if (const Ref<Button>& ok = panel.okButton(); ok && ok->visible) {
            EXPECT_TRUE(isWithin(ok->boundsIn(&panel), parchment)) << "the OK button runs over the frame";
            if (const Ref<DisplayObject> holder = find("holder", panel); holder && holder->visible) {
                EXPECT_GE(ok->boundsIn(&panel).y, holder->boundsIn(&panel).bottom())
                    << "the OK button is on the holder";
            }
        }
        for (const char* locale : LocalesPanel::SUPPORTED_LOCALES) {
            if (const Ref<Button>& ok = panel.okButton(); ok && ok->visible && ok->labelField()) {
                const Ref<TextField>& label = ok->labelField();
                const std::string shown = label->text();
                label->setText(Context::langManager().getLangForced("button_okTutorial", locale));
                EXPECT_GE(label->fittedFontSize(), LEAST_SHRINK * label->fontSize) << locale << ": " << label->text();
                label->setText(shown);
            }
            // The title and the text below it in one language, as a player reads them.
            const std::string titleShown = title ? title->text() : "";
            if (title && title->visible) {
                title->setText(Context::langManager().getLangForced(row.title, locale));
                EXPECT_FALSE(title->overflows()) << locale << ": " << title->text();
                EXPECT_TRUE(isWithin(title->textBounds().translated(title->boundsIn(&panel).position()), parchment))
                    << locale << ": the title " << title->text() << " is on the frame";
                EXPECT_GE(title->fittedFontSize(), LEAST_SHRINK * title->fontSize) << locale << ": " << title->text();
            }
            if (body && body->visible) {
                const std::string bodyShown = body->text();
                body->setText(Context::langManager().getLangForced(row.text, locale));
                EXPECT_FALSE(body->overflows()) << locale << ": " << body->text();
                EXPECT_TRUE(isOnParchment(panel, *body)) << locale << ": " << body->text();
                EXPECT_GE(body->fittedFontSize(), LEAST_SHRINK * body->fontSize) << locale << ": " << body->text();
                EXPECT_FALSE(splitsAWord(*body)) << locale << ": " << body->text();
                if (title && title->visible) {
                    const Rectangle titleLines = title->textBounds().translated(title->boundsIn(&panel).position());
                    EXPECT_GE(linesOf(panel, *body).y, titleLines.bottom() + TITLE_GAP)
                        << locale << ": " << title->text() << " over " << body->text();
                    if (const Ref<DisplayObject> holder = find("holder", panel); holder && holder->visible) {
                        EXPECT_GE(holder->boundsIn(&panel).y, titleLines.bottom() + TITLE_OVERHANG)
                            << locale << ": the title " << title->text() << " sits on the holder";
                    }
                }
                body->setText(bodyShown);
            }
            if (title)
                title->setText(titleShown);
        }
        if (!body || !body->visible)
            return;
        const std::string shown = body->text();
        const std::string tooLong = shown + " " + shown;
        body->setText(tooLong);
        EXPECT_TRUE(body->overflows() || isOnParchment(panel, *body)) << "a long text runs over the frame unseen";
        body->setText(shown);
    }

    /// Does what the tutorial on screen asks, by touches.
    static void follow(const TutorialVO& row) {
        const Ref<TutorialPanel> panel = tutorials().tutorialPanel();
        step(SLIDE_FRAMES);
        if (PRESSED.contains(row.id)) {
            ASSERT_TRUE(stepUntil([&] { return find(PRESSED.at(row.id))->touchable; }, 600));
            tap(PRESSED.at(row.id));
        } else if (panel->okButton() && panel->okButton()->visible) {
            Context::stage().touch(TouchPhase::Began, panel->okButton()->boundsIn(nullptr).center());
            Context::stage().touch(TouchPhase::Ended, panel->okButton()->boundsIn(nullptr).center());
        } else if (row.type == TutorialsModel::SIMPLE_CLICK_TUTORIAL) {
            const Point anywhere = AlignUtil::screenSize() * 0.5;
            Context::stage().touch(TouchPhase::Began, anywhere);
            Context::stage().touch(TouchPhase::Ended, anywhere);
        } else {
            const std::vector<double> area = row.allowShootingArea();
            ASSERT_EQ(area.size(), 4u) << row.id << " asks for nothing that can be done";
            // The middle of the area, or of the screen where the area reaches past it.
            const Point point{AlignUtil::STAGE_WIDTH / 2.0,
                              std::min(area[1] + area[3] / 2, AlignUtil::STAGE_HEIGHT / 2.0)};
            Context::stage().touch(TouchPhase::Began, point);
            Context::stage().touch(TouchPhase::Ended, point);
        }
    }
};

TEST_F(TutorialRowsTest, EveryRowShowsWhereTheGameAsksForItAndEndsAsItsTextSays) {
    ASSERT_GT(tutorials().tutorials().size(), 60u);
    const std::vector<Ref<TutorialVO>> rows = tutorials().tutorials();
    for (const Ref<TutorialVO>& row : rows) {
        SCOPED_TRACE(row->id);
        EXPECT_TRUE(Context::langManager().hasKey(row->text));
        EXPECT_TRUE(Context::langManager().hasKey(row->title));
        EXPECT_EQ(!row->data["lockAngle"].isNone(), SHOT_LESSONS.contains(row->id)) << "only a shot frees the aim";
        for (const Value& entry : row->bubbles) {
            if (entry.isText()) {
                EXPECT_TRUE(LayoutManager::has("TutorialObjects_Portrait." + entry.toText()));
            }
        }

        fire(*row);
        ASSERT_TRUE(stepUntil([&] { return current() && current()->id == row->id; }))
            << "it never shows on " << Context::screensManager().currentScreenName() << " over "
            << testing::PrintToString(openPanels()) << " playing " << game().started() << " level "
            << board().levelVO().number << " viewed " << tutorials().getTutorial(row->id)->viewed;
        EXPECT_EQ(current(), row) << "the game data was loaded again";
        expectTextsFit(*row, *tutorials().tutorialPanel());
        const Ref<DisplayObject> box = find("support", *tutorials().tutorialPanel());
        for (const Value& entry : row->bubbles) {
            if (!entry.isList() || !entry[4].toBool())
                continue;
            // A board cell's highlight is on something that is there, and that the box of words leaves in sight.
            const int firstRow = std::max(0, board().lastBubbleRow - Board::VISIBLE_ROWS);
            const auto bubble = at(entry[1].toInt() + firstRow, entry[0].toInt());
            EXPECT_TRUE(bubble) << "nothing at " << entry[0].toInt() << ", " << entry[1].toInt();
            if (bubble && box && box->visible) {
                const Rectangle cell = bubble->boundsIn(nullptr);
                const Rectangle covered = cell.intersection(box->boundsIn(nullptr));
                EXPECT_LE(covered.width * covered.height, cell.width * cell.height * MOST_COVERED)
                    << "the box covers " << entry[0].toInt() << ", " << entry[1].toInt();
            }
        }
        if (AIMED.contains(row->id)) {
            const Ref<Bubble> hit = firstHit();
            EXPECT_EQ(hit ? hit->type() : "nothing", AIMED.at(row->id)) << "the held aim misses what the text names";
        }
        if (PRESSED.contains(row->id) && BAR_BOOSTERS.contains(PRESSED.at(row->id))) {
            ASSERT_TRUE(stepUntil([&] { return find(PRESSED.at(row->id))->touchable; }, 600));
            touch(PRESSED.at(row->id), TouchPhase::Began);
            step(1);
            EXPECT_FALSE(isToolTipShown()) << "a tooltip covers the tutorial";
        }
        follow(*row);
        ASSERT_TRUE(stepUntil([&] { return !current() || current()->id != row->id; }, 300)) << "it never ends";
        EXPECT_TRUE(Context::storageManager().userData()["tutorials"].has(row->id));
    }
    EXPECT_FALSE(std::ranges::any_of(tutorials().tutorials(), [](const auto& row) { return !row->viewed; }));
}

/// The box's picture reaches this far beyond its wooden frame: below with its shadow, above with its sprigs.
constexpr double SUPPORT_SHADOW = 10;

/// How far from the launcher's middle a held shot's lit path may start, in stage units: its picture's rounding.
constexpr double BEAM_FOOT_SLACK = 3;

/// The shapes of screen that a held shot is measured on, in pixels: 9:16, 9:19.5 and 3:4.
class HeldShotTest : public TutorialRowsTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    HeldShotTest() { std::tie(options.screenWidth, options.screenHeight) = GetParam(); }

    /// The box's words lie over none of the launcher, the next bubble and the count of shots (its wooden rim may
    /// run along them), and its frame leaves what the shot meets in sight.
    static void expectBoxLeavesTheShotInSight(const TutorialPanel& panel, const Contact& contact) {
        const Ref<DisplayObject> support = find("support", panel);
        if (!support || !support->visible)
            return;
        const Rectangle words = parchmentOf(panel);
        const std::pair<const char*, Ref<DisplayObject>> parts[] = {{"the launcher", cannon().firstBubble()},
                                                                    {"the next bubble", cannon().secondBubble()},
                                                                    {"the count of shots", cannon().movesLeftBar()}};
        for (const auto& [name, part] : parts) {
            const Rectangle seen = part->boundsIn(&panel);
            EXPECT_TRUE(seen.intersection(words).isEmpty()) << fmt::format(
                "the words ({:.0f}, {:.0f}, {:.0f} x {:.0f}) cover {} ({:.0f}, {:.0f}, {:.0f} x {:.0f})", words.x,
                words.y, words.width, words.height, name, seen.x, seen.y, seen.width, seen.height);
        }
        const Rectangle frame = support->boundsIn(&panel).inflated(0, -SUPPORT_SHADOW);
        if (contact.hit) {
            const Rectangle cell = contact.hit->boundsIn(&panel);
            const Rectangle covered = cell.intersection(frame);
            EXPECT_LE(covered.width * covered.height, cell.width * cell.height * MOST_COVERED)
                << "the box covers what the shot meets";
        } else {
            EXPECT_FALSE(frame.contains(panel.globalToLocal(contact.at))) << "the box covers where the shot turns";
        }
    }
};

/// Where a row's lit path stands on the stage and where it ends: its point moved by the board's left edge and the
/// notch, and with the launcher where the screen's shape moves it, its height long, turned by its angle from straight
/// up.
std::pair<Point, Point> rowsBeam(const TutorialVO& row) {
    const Value& entry = row.bubbles.at(0);
    const Point foot{entry[0].toNumber() + SetupMap::BOARD_OFFSET.x,
                     entry[1].toNumber() + SetupMap::TOP_OFFSET + Game::lowering()};
    const double radians = MathUtil::degreesToRadians(entry[5].toNumber());
    return {foot, foot + Point{std::sin(radians), -std::cos(radians)} * entry[3].toNumber()};
}

/// On the phone that the layout is made for, the rows' paths run from the launcher to what the shot meets first and
/// their boxes leave the shot in sight; on any screen the path stands where its row puts it, moved with the launcher,
/// and starts at the launcher.
TEST_P(HeldShotTest, ThePathOfAHeldShotStandsWhereItsRowPutsIt) {
    const bool isUsualShape = GetParam() == std::pair{720, 1280};
    std::set<int> lessonLevels;
    for (const Ref<TutorialVO>& row : tutorials().tutorials())
        if (SHOT_LESSONS.contains(row->id))
            lessonLevels.insert(row->level);
    const double cell = Bubble::BUBBLE_SLOT_SIZE.x;
    for (const Ref<TutorialVO>& row : tutorials().tutorials()) {
        if (!lessonLevels.contains(row->level))
            continue;
        SCOPED_TRACE(row->id);
        fire(*row);
        ASSERT_TRUE(stepUntil([&] { return current() && current()->id == row->id; }));
        if (SHOT_LESSONS.contains(row->id)) {
            const auto [foot, end] = beamEnds(*tutorials().tutorialPanel());
            const auto [rowFoot, rowEnd] = rowsBeam(*row);
            EXPECT_LE(distance(foot, rowFoot), BEAM_FOOT_SLACK)
                << fmt::format("the path starts at ({:.1f}, {:.1f}), its row puts it at ({:.1f}, {:.1f})", foot.x,
                               foot.y, rowFoot.x, rowFoot.y);
            EXPECT_LE(distance(end, rowEnd), BEAM_FOOT_SLACK) << fmt::format(
                "the path ends at ({:.1f}, {:.1f}), its row at ({:.1f}, {:.1f})", end.x, end.y, rowEnd.x, rowEnd.y);
            if (AIMED.contains(row->id)) {
                EXPECT_EQ(firstHit() ? firstHit()->type() : "nothing", AIMED.at(row->id));
            }
            EXPECT_LE(distance(foot, cannon().origin()), BEAM_FOOT_SLACK)
                << fmt::format("the path starts at ({:.1f}, {:.1f}), the launcher stands at ({:.1f}, {:.1f})", foot.x,
                               foot.y, cannon().origin().x, cannon().origin().y);
            if (isUsualShape) {
                const Contact contact = firstContact(false);
                EXPECT_LE(distance(end, contact.at), cell)
                    << fmt::format("the path ends at ({:.0f}, {:.0f}), the shot meets {} at ({:.0f}, {:.0f})", end.x,
                                   end.y, contact.hit ? contact.hit->type() : "the wall", contact.at.x, contact.at.y);
                expectBoxLeavesTheShotInSight(*tutorials().tutorialPanel(), contact);
            }
            // Its words say to tap anywhere, and the first place a player taps is on them.
            step(SLIDE_FRAMES);
            const int shots = game().bubblesLeft();
            const Point words = find("support", *tutorials().tutorialPanel())->boundsIn(nullptr).center();
            Context::stage().touch(TouchPhase::Began, words);
            Context::stage().touch(TouchPhase::Ended, words);
            ASSERT_TRUE(stepUntil([&] { return !current() || current()->id != row->id; }, 300))
                << "a tap on its words does not shoot";
            EXPECT_EQ(game().bubblesLeft(), shots - 1);
            continue;
        }
        follow(*row);
        ASSERT_TRUE(stepUntil([&] { return !current() || current()->id != row->id; }, 300)) << "it never ends";
    }
}

TEST_F(TutorialRowsTest, AHeldShotsPathStandsWhereverItsRowPutsIt) {
    const Ref<TutorialVO> row = tutorials().getTutorial("level5_1_bank");
    ASSERT_TRUE(row);
    Value::List& beam = row->bubbles.at(0).editItems();
    beam[0] = beam[0].toNumber() + 13;
    beam[1] = beam[1].toNumber() - 10;
    fire(*row);
    ASSERT_TRUE(stepUntil([&] { return current() && current()->id == row->id; }));
    const Point foot = beamEnds(*tutorials().tutorialPanel()).first;
    const Point rowFoot = rowsBeam(*row).first;
    EXPECT_LE(distance(foot, rowFoot), BEAM_FOOT_SLACK)
        << fmt::format("the path starts at ({:.1f}, {:.1f}), its row puts it at ({:.1f}, {:.1f})", foot.x, foot.y,
                       rowFoot.x, rowFoot.y);
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, HeldShotTest,
                         testing::Values(std::pair{720, 1280}, std::pair{1080, 2340}, std::pair{1536, 2048}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.first, shape.param.second); });

/// Whatever the height of the screen, a box beside the launcher stands where its row's changes put it, moved by the
/// board's left edge and the notch, and lowered or raised with the launcher, which would otherwise cover its words.
TEST_F(TutorialRowsTest, ABoxBesideTheLauncherGoesWithTheLauncherOnEveryScreen) {
    for (const int stageHeight : {1280, 1329, 1620}) { // 3:4, 9:16 and 9:19.5
        AlignUtil::STAGE_HEIGHT = stageHeight;
        changeScreen(GameApp::MAP_SCREEN);
        ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
        for (const Ref<TutorialVO>& row : tutorials().tutorials()) {
            const Value& changes = row->data["changes"]["support"];
            if (row->trigger != "gameStarted" || changes["y"].numberOr(0) < 800)
                continue;
            SCOPED_TRACE(row->id + " at a height of " + std::to_string(stageHeight));
            row->viewed = false;
            fire(*row);
            ASSERT_TRUE(stepUntil([&] { return current() && current()->id == row->id; }));
            const Ref<DisplayObject> box = find("support", *tutorials().tutorialPanel());
            const double x = changes["x"].numberOr(LayoutManager::askRectangle("TutorialPanel.support").x);
            EXPECT_NEAR(box->x, x + SetupMap::BOARD_OFFSET.x, 1e-9);
            EXPECT_NEAR(box->y, changes["y"].toNumber() + SetupMap::TOP_OFFSET + Game::lowering(), 1e-9);
            follow(*row);
            ASSERT_TRUE(stepUntil([&] { return !current() || current()->id != row->id; }, 300));
        }
    }
}

} // namespace
} // namespace lumbrook
