#include "single/view/game/RigUtils.h"

#include "core/managers/ScreensManager.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "single/controller/Context.h"
#include "single/model/GameModel.h"
#include "single/model/vos/LevelVO.h"
#include "single/view/game/Board.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/assistance/GroupMerger.h"

#include <fmt/core.h>

#include <algorithm>

namespace lumbrook {

namespace {

constexpr int SHOTS_PER_SUPPLIER = 3;

// In points of lead. Easy mode merges until the player is this far ahead: at the start, and after each turn.
constexpr int FIRST_EASY_LEAD = 15;
constexpr int FIRST_EASY_LEAD_CAGE = 20;
constexpr int LATER_EASY_LEAD = 10;
/// Further ahead than this, easy mode deals colours by chance.
constexpr int EASY_ADVICE_LEAD = 20;
// A rigged attempt merges from the first lag on, down to the second.
constexpr int MERGING_LAG = 15;
constexpr int TOLERATED_LAG = 5;

std::string_view questSuffix() {
    const GameModel& game = Context::gameModel();
    if (!game.isQuest)
        return "";
    return game.questType == GameModel::QUEST_TREASURE_HUNT    ? " [treasure]"
           : game.questType == GameModel::QUEST_TREASURE_CLIMB ? " [climb]"
                                                               : " [quest]";
}

int goalLeft() {
    const std::vector<TaskVO>& tasks = Context::gameModel().tasks;
    return tasks.empty() ? 0 : tasks.front().amount - tasks.front().achieved;
}

} // namespace

void RigUtils::onDispose() {
    release(_stats);
    Object::onDispose();
}

void RigUtils::init() {
    const auto suppliers = std::ranges::count(_board.grid().bubbles(), Bubble::SUPPLIER_TYPE, &Bubble::type);
    _initialSuppliersNum = SHOTS_PER_SUPPLIER * static_cast<int>(suppliers);
    _pace = Pace(countMatchesLeft(), Context::gameModel().bubblesLeft() + _initialSuppliersNum, _board.isCageLevel());

    const LevelVO& level = _board.levelVO();
    const bool isForcedEasy = level.enableRig && API_RIG_MODE == API_EASY;
    if (isForcedEasy)
        API_RIG_MODE = API_NOT_ASKED;
    _mode = AttemptMode::choose(level, isForcedEasy);
    isEasyEnabled = _mode.help == Help::Easy;
}

void RigUtils::checkProgress() {
    updateMovesLeft();
    if (_mode.help == Help::Easy || (isRigEnabled() && hasUsedEnoughShots())) {
        _pace.matchesLeft = countMatchesLeft();
        _needsAdvice = _pace.isRigActive() && !_pace.isUserAhead();
        mergeIfBehind();
        _hasChecked = true;
    }
    if (Context::config()["DEBUG_RIG_SYSTEM"])
        showStats();
}

int RigUtils::getRandomColor() {
    updateMovesLeft();
    const bool advises =
        _mode.help == Help::Easy ? _board.isCageLevel() || _pace.lead() <= EASY_ADVICE_LEAD : _needsAdvice;
    return advises ? _advisor.advise() : 0;
}

bool RigUtils::checkIfUserWasClose(bool forceMatchesCheck) {
    updateMovesLeft();
    if (forceMatchesCheck)
        _pace.matchesLeft = countMatchesLeft();
    return _pace.isClose();
}

int RigUtils::countMatchesLeft() const {
    BoardCopy copy(_board);
    const int matches = copy.checkNumOfMatches();
    if (_board.isCageLevel())
        return matches + copy.checkCageSingleMatchesNum();
    return _board.levelVO().mode == GameModel::FROG_MODE ? matches + goalLeft() : matches;
}

void RigUtils::updateMovesLeft() {
    const GameModel& game = Context::gameModel();
    _pace.movesLeft = game.bubblesLeft() + _initialSuppliersNum - game.bubblesSupplied;
}

bool RigUtils::hasUsedEnoughShots() const {
    const Value& threshold = Context::config()["START_RIG_AFTER_MOVES_PERCENT"];
    return threshold.isNone() || 100 - _pace.movesLeftPercent() >= threshold.toInt();
}

// Only the merge before the first shot may happen in view.
void RigUtils::mergeIfBehind() {
    const bool isCageLevel = _board.isCageLevel();
    if (isCageLevel && _hasChecked)
        return;
    const int wantedLead = _hasChecked ? LATER_EASY_LEAD : isCageLevel ? FIRST_EASY_LEAD_CAGE : FIRST_EASY_LEAD;
    const int lag = -_pace.lead();
    if (_mode.help == Help::Easy && _pace.lead() < wantedLead)
        merge(wantedLead + lag, _hasChecked);
    else if (!isCageLevel && lag >= MERGING_LAG)
        merge(lag - TOLERATED_LAG, true);
}

void RigUtils::merge(int points, bool offBoardOnly) {
    const std::vector<TaskVO>& tasks = Context::gameModel().tasks;
    const bool keepsGoalColor = _board.levelVO().mode == GameModel::COLOR_MODE && !tasks.empty();
    BoardCopy copy(_board);
    GroupMerger merger(copy, {.budget = _pace.matchesToRemove(points),
                              .offBoardOnly = offBoardOnly,
                              .keptColor = keepsGoalColor ? tasks.front().color() : Bubble::NO_COLOR});
    for (const BoardCopy::Piece* piece : merger.checkMatchesToConnect())
        _board.grid().bubbleAt(piece->place.row, piece->place.column)->recolor(piece->color);
}

void RigUtils::showStats() {
    constexpr Rectangle BOX{2, 300, 440, 400};
    constexpr double TEXT_SIZE = 20;

    const AttemptHistory& history = _mode.history;
    std::string text = fmt::format(
        "Board finished: {}%\nRows left: {}\nBubbles left: {}\nTask left: {}\nMatches left: {}\nMoves left: {}\n"
        "IS PLAYER AHEAD: {}\nRIG ACTIVE (+-{}%): {}\nFailed attempts: {}\nClose attempts: {}\n"
        "Since first, last attempt: {:.0f} s, {:.0f} s\nSession attempts: {}\nRig Mode: {}{}",
        100 - _pace.matchesLeftPercent(), _board.lastBubbleRow + 1, _board.grid().bubbles().size(), goalLeft(),
        _pace.matchesLeft, _pace.movesLeft, _pace.isUserAhead(), Pace::RIG_ERROR_MARGIN, _pace.isRigActive(),
        history.failures, history.closeFailures, history.secondsSinceFirst, history.secondsSinceLast,
        history.sessionAttempts, _mode.reason, questSuffix());
    if (_mode.help != Help::Easy && !hasUsedEnoughShots())
        text += fmt::format("\n[disabled till moves % <= {}]",
                            100 - Context::config()["START_RIG_AFTER_MOVES_PERCENT"].toInt());
    if (_pace.movesLeft <= 1)
        text += fmt::format("\nUSER WILL PASS: {}", _pace.isClose());

    release(_stats);
    _stats = Context::screensManager().currentScreen()->add<Sprite>();
    _stats->touchable = false;
    _stats->setPosition(BOX.position());
    _stats->add<Quad>(BOX.width, BOX.height, 0)->alpha = 0.5;
    _stats->add<TextField>(BOX.width, BOX.height, text, TEXT_SIZE, 0xFFFFFF)->hAlign = HAlign::Left;
}

} // namespace lumbrook
