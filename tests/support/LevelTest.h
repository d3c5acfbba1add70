#pragma once

#include "core/utils/MathUtil.h"
#include "platform/display/Stage.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/Navigation.h"
#include "single/model/GameModel.h"
#include "single/model/KeysModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/vos/GameStartData.h"
#include "single/view/GameApp.h"
#include "single/view/components/LoadingIndicator.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/elements/cannonBubbles/CannonBubble.h"
#include "single/view/game/launcher/ShotPath.h"
#include "single/view/game/systems/DropSystem.h"
#include "single/view/game/systems/ShootSystem.h"
#include "support/GameTest.h"

namespace lumbrook {

/// A level in play on the real game screen, built from rows of slot codes whose colours are taken as they stand:
///
///     play({"1 1 b 2", "- 3"});
///     shootAt(1, 0, 1); // A blue shot into row 1, column 0, and the whole turn after it.
///     EXPECT_EQ(picture(), "- - bomb 2 / - 3");
class LevelTest : public GameTest {
protected:
    static constexpr int LEVELS_WON = 30;

    // What play() makes the level of. The default goal is out of reach.
    int levelNo = 8;
    Value settings = Value::object({{"bubbles", 20}, {"colorsNum", 1}, {"score", 1000}});
    /// The stars, in percent of the score.
    Value stars = Value::list({100, 150, 200});
    std::vector<TaskVO> goals{{.taskType = std::string(TaskVO::NUT_TASK), .amount = 99}};
    bool isQuest = false;

    /// Puts the level into the catalogue. Rows are filled up with "-" to 11 and 10 slots in turn.
    void define(std::vector<std::string> rows) {
        if (!Context::hasInstance()) {
            start(LEVELS_WON);
            ASSERT_TRUE(reachScreen(GameApp::START_SCREEN));
            changeScreen(GameApp::MAP_SCREEN);
            ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
            // The levels are made up here, so the campaign's tutorials would point at nothing.
            Context::tutorialsModel().loadTutorials(Value::list());
        }
        for (std::size_t row = 0; row < rows.size(); ++row)
            for (auto slots = std::ranges::count(rows[row], ' ') + 1; slots < (row % 2 ? 10 : 11); ++slots)
                rows[row] += " -";
        settings.set("tasks", toValue(goals));
        Value records = Value::list();
        for (int number = 1; number <= std::max(levelNo, LEVELS_WON + 2); ++number)
            records.push(Value::list({number, "color", stars, settings, toValue(rows)}));
        Context::levelsModel().loadLevels(records);
    }

    /// Starts the level and runs until the board takes shots. An attempt that is still running is left first.
    void play(const std::vector<std::string>& rows) {
        if (Context::hasInstance() && game().started())
            game().endGame(GameModel::END_EXIT);
        if (Context::hasInstance())
            stepUntil([] { return !Context::screensManager().isChanging(); });
        define(rows);
        keepColors(*Context::levelsModel().getLevel(levelNo));
        enter();
    }

    void enter() {
        // As the level start panel does, so that no pop-up of the map follows the player into the level.
        AutoPopController::events.clear();
        Context::popUpManager().closeAllPanels();
        changeScreen(GameApp::GAME_SCREEN, GameStartData{.level = levelNo, .isQuest = isQuest});
        ASSERT_TRUE(stepUntil([] { return game().started() && BoardUtils::instance() && board().playing(); }));
        ASSERT_TRUE(stepUntil([] { return !Context::root().loadingIndicator().parent(); }));
        for (const Ref<Bubble>& bubble : grid().bubbles())
            bubble->setHasKey(false);
    }

    static GameModel& game() { return Context::gameModel(); }
    static BoardUtils& utils() { return *BoardUtils::instance(); }
    static Board& board() { return utils().board(); }
    static BoardGrid& grid() { return utils().grid(); }
    static Cannon& cannon() { return board().cannon(); }
    static Ref<Bubble> at(int row, int column) { return grid().bubbleAt(row, column); }
    static bool isScrolling() { return !board().isCageLevel() && isTweening(&board()); }
    static void step(int frameCount) { runtime().step(frameCount); }

    /// The board as text: a plain bubble is its colour, anything else its type, followed by ":" and its state if any.
    static std::string picture() {
        std::string text;
        for (int row = 0; row <= grid().getLastRow(); ++row) {
            std::string line;
            for (int column = 0; column < Board::MAX_COLUMNS; ++column)
                line += " " + describe(at(row, column));
            while (line.size() > 2 && line.ends_with(" -"))
                line.resize(line.size() - 2);
            text += row == 0 ? line.substr(1) : " /" + line;
        }
        return text;
    }

    /// The cell in which a shot at an angle in degrees would settle on the board as it stands, or null.
    static CellVO* predictLanding(double degrees) {
        ShotPath path(cannon().origin(), MathUtil::degreesToRadians(degrees));
        for (path.advance(); board().globalToLocal(path.position()).y >= 0; path.advance()) {
            if (utils().checkBubbleCollision(path.position()))
                break;
            path.bounceOffWall(board().boardSpace);
        }
        if (utils().checkBubbleCollision(path.position()))
            path.stepBack();
        return grid().findNearestEmptySpot(board().globalToLocal(path.position()));
    }

    /// The point that a finger has to touch for an aim in degrees; 90 is straight up and less is to the left.
    static Point aimPoint(double degrees) {
        return cannon().origin() + ShotPath({}, MathUtil::degreesToRadians(degrees)).heading() * 200;
    }

    /// Fires the loaded shot, as a plain bubble of `color` unless that is 0.
    static void fire(double degrees, int color = 0) {
        ASSERT_TRUE(stepUntil([&] { return !isScrolling() && cannon().canShoot(aimPoint(degrees)); }));
        if (color != 0)
            cannon().firstBubble()->recolor(color);
        ShootSystem::instance()->shoot(aimPoint(degrees));
        ASSERT_TRUE(ShootSystem::instance()->activeBubble());
    }

    /// The same along the most direct way into a cell.
    static void fireAt(int row, int column, int color = 0) {
        stepUntil([] { return !isScrolling(); });
        const Point way = cannon().origin() - board().localToGlobal(grid().getCellPosition(row, column));
        const double direct = MathUtil::radiansToDegrees(std::atan2(way.y, way.x));
        for (double off = 0; off<140; off = off> 0 ? -off : 0.25 - off) {
            const double degrees = std::clamp(direct + off, Cannon::ANGLE_LIMIT.x, Cannon::ANGLE_LIMIT.y);
            if (predictLanding(degrees) == grid().cell(row, column))
                return fire(degrees, color);
        }
        FAIL() << "No shot reaches row " << row << ", column " << column;
    }

    /// Runs until the next shot may start.
    static void finishTurn() {
        ASSERT_TRUE(stepUntil([] { return !ShootSystem::instance() || !ShootSystem::instance()->activeBubble(); }));
    }

    static void shootAt(int row, int column, int color = 0) {
        fireAt(row, column, color);
        finishTurn();
    }

    /// Runs until nothing falls or flies any more.
    static void settle() {
        ASSERT_TRUE(stepUntil([] {
            return utils().isBoardSettled() && !utils().pendingAnimationsInProgress() &&
                   !board().dropSystem().isAnythingFalling();
        }));
    }

private:
    /// Draws the level's colours until each stands for itself.
    static void keepColors(LevelVO& level) {
        do
            Context::levelsModel().createRandomColorsMap(level.number);
        while (level.colors != level.originalColors);
    }

    static std::string describe(const Ref<Bubble>& bubble) {
        if (!bubble)
            return "-";
        const std::string name =
            bubble->is(Bubble::NORMAL_TYPE) ? std::to_string(bubble->color()) : std::string(bubble->type());
        return bubble->state().empty() ? name : fmt::format("{}:{}", name, bubble->state());
    }
};

} // namespace lumbrook
