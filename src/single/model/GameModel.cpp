/*
 * Runs one attempt at a level, from working out its shots and goals to reporting its stars and
 * prize. startGame() sets up the state and sends START_GAME; score events then reach onScore() and
 * onDestroyBubble(), until performGameEnding(), outOfMoves() or a caller leads to endGame().
 * `_started` spans the attempt, while points and goals also need the public `playing`, which this
 * code itself only clears. The free functions keep no state and work out stars, extra shots and
 * points from the other models and the config.
 */
#include "single/model/GameModel.h"

#include "core/managers/PopUpManager.h"
#include "core/ui/Panel.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"
#include "single/events/GameEvent.h"
#include "single/events/OpenAlertEvent.h"
#include "single/events/ScoreEvent.h"
#include "single/model/HelpersModel.h"
#include "single/model/KeysModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/UserModel.h"
#include "single/model/levels/AttemptReport.h"
#include "single/model/levels/Serializer.h"
#include "single/model/quests/TourneyModel.h"
#include "single/model/shop/ProductsModel.h"
#include "single/model/social/FriendsModel.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/RigUtils.h"

namespace lumbrook {

namespace {

constexpr int MAX_STARS = 3;
constexpr int LONGEST_SMALL_MATCH = 5;
constexpr int LONGEST_MEDIUM_MATCH = 9;
constexpr Duration SUCCESS_DELAY = seconds(0.033);
constexpr Duration OUT_OF_MOVES_RETRY = frames(10);
constexpr Point OUT_OF_MOVES_OFFSET{0, -30};
// The levels whose start the marketing tracker hears of.
constexpr int TRACKED_STARTS[] = {1, 2, 5, 10, 15, 20, 30, 40, 50};

int starsFor(int score, int levelNo) {
    int stars = MAX_STARS;
    // Goes down from the top star. With thresholds of 1000, 2000 and 3000, a score of 2500 misses
    // the third, meets the second and gives 2; below 1000 it reaches 0, for which no threshold is
    // asked.
    while (stars > 0 && score < Context::levelsModel().getLevelThreshold(stars, levelNo))
        --stars;
    return stars;
}

/// The next star or, with all three won, the best score around.
int findTargetScore(int levelNo) {
    const UserModel& player = Context::userModel();
    if (const int stars = player.getLevelStars(levelNo); stars < MAX_STARS)
        return Context::levelsModel().getLevelThreshold(stars + 1, levelNo);
    const FriendsModel& friends = Context::friendsModel();
    const Ref<FriendVO> opponent = friends.getLevelOpponent(levelNo);
    // Without an opponent only the player's own best score counts.
    return std::max(player.getBestScore(levelNo), opponent ? friends.getBestScore(opponent->userId, levelNo) : 0);
}

/// The extra shots for a level that the player keeps failing.
int shotsForFailures(const LevelVO& level) {
    const UserModel& player = Context::userModel();
    // Once the player has a best score on the level, the help ends.
    if (player.getBestScore(level.number) != 0)
        return 0;
    const auto failures = Serializer::splitNumbers(level.failedAttempts);
    auto shots = Serializer::splitNumbers(level.addMoves);
    // A list of shots shorter than the list of failures is filled up with empty entries, which
    // give 0 shots. Without this the loop would read past its end.
    shots.resize(failures.size());
    // Tries the last step first. With failures 3, 5, 8 and shots 1, 2, 4, a player with six
    // failures misses 8, meets 5 and gets 2 shots.
    for (std::size_t i = failures.size(); i-- > 0;)
        if (player.user()->levelFails.at(level.number) >= failures[i].value_or(0))
            return shots[i].value_or(0);
    return 0;
}

int shotsForSegment(const LevelVO& level) {
    if (level.ignoreMovesMod)
        return 0;
    const char* segments = SetupMap::IS_BUYER ? "RIG_SYSTEM_SEGMENTS" : "RIG_SYSTEM_SEGMENTS_NON_BUYERS";
    // The first range that holds the level wins, so the order in the config matters where ranges
    // overlap. Both ends belong to the range.
    for (const Value& segment : Context::config()[segments].items())
        if (level.number >= segment["levelsRange"][0].toInt() && level.number <= segment["levelsRange"][1].toInt())
            return segment["moves_modifier"].toInt();
    return 0;
}

int pointsFor(const ScoreEvent& event) {
    const int typePoints = GameModel::SCORING[event.bubbleType].toInt();
    // Types that are not coloured get the points of their type or, where the table has none, those
    // the event brings. Match length plays no part for them.
    if (!BubbleTypes::isColorTaskType(event.bubbleType))
        return typePoints != 0 ? typePoints : event.score;
    // Matches up to 5 take the first bonus, 6 to 9 the second, and 10 or more the third. The bonus
    // is added to the points of the bubble type.
    const std::string_view bonus = event.matchLength <= LONGEST_SMALL_MATCH    ? ScoreEvent::SCORE_MATCH_1
                                   : event.matchLength <= LONGEST_MEDIUM_MATCH ? ScoreEvent::SCORE_MATCH_2
                                                                               : ScoreEvent::SCORE_MATCH_3;
    return typePoints + GameModel::SCORING[bonus].toInt();
}

/// It depends on how often the level has been won before.
double scoreMultiplier() {
    const UserModel& player = Context::userModel();
    const Value::List& winCounts = Context::config()["SCORE_MULTIPLIER_WINS"].items();
    double multiplier = 1;
    // The loop runs to the end and the last step reached wins, so the win counts must rise. With
    // counts 1 and 3 and multipliers 1.5 and 2, two wins give 1.5 and four give 2; a player
    // without a win keeps 1.
    for (int i = 0; i < std::ssize(winCounts); ++i)
        if (const Value& entry = Context::config()["SCORE_MULTIPLIERS"][i];
            entry && player.getLevelWins(player.currentLevel()) >= winCounts[i].toInt())
            multiplier = entry.toNumber();
    return multiplier;
}

bool countsFor(const TaskVO& task, const ScoreEvent& event) {
    // A pot event carries two colours, and either of them may meet the goal.
    if (task.taskType == TaskVO::COLOR_TASK)
        return event.color == task.color() || (event.isPot && event.color2 == task.color());
    // These goals name what they want, and the name is compared with the event's type.
    if (task.taskType == TaskVO::SPECIAL_TASK || task.taskType == TaskVO::COMBO_TASK)
        return task.target.toText() == event.type;
    return (task.taskType == TaskVO::NUT_TASK && event.nut) || (task.taskType == TaskVO::BEE_TASK && event.bee) ||
           (task.taskType == TaskVO::FROG_TASK && event.toad) || (task.taskType == TaskVO::CAGE_TASK && event.cage);
}

} // namespace

int GameModel::slingshotNumber(std::string_view mode) {
    // A mode outside the list would ask for slingshot, mascot and sad face 0, which do not exist: it takes the first.
    const auto found = std::ranges::find(SLINGSHOT_PER_MODE, mode);
    // "bee" stands at index 2 and gives 3, so the order of SLINGSHOT_PER_MODE has to match the
    // numbering of the launchers.
    return found == SLINGSHOT_PER_MODE.end() ? 1 : static_cast<int>(found - SLINGSHOT_PER_MODE.begin()) + 1;
}

void GameModel::setUp() {
    Object::setUp();
    Context::dispatcher().on(ScoreEvent::DEFAULT, this, &GameModel::onScore);
    Context::dispatcher().on(ScoreEvent::POT, this, &GameModel::onScore);
    Context::dispatcher().on(ScoreEvent::DESTROY_BUBBLE, this, &GameModel::onDestroyBubble);
}

void GameModel::startGame(int levelNo, const std::vector<std::string>& boosters, bool asQuest) {
    UserModel& player = Context::userModel();
    StatsController& stats = Context::statsController();
    Context::tourneyModel().cancelStarsAdded();
    stats.setRoundHash();
    bubblesSupplied = 0;
    const Ref<LevelVO> level = Context::levelsModel().getLevel(levelNo);
    if (_started || !level)
        return;

    isQuest = asQuest;
    if (isQuest) {
        // Has to be noted before setCurrentLevel() below replaces it.
        levelBeforeQuest = player.currentLevel();
    } else {
        // For a quest the caller sets `questType` beforehand; an ordinary level clears what the
        // last quest left. Quests do not count as attempts.
        questType = 0;
        countAttempt(levelNo);
    }
    player.setCurrentLevel(levelNo);
    AttemptReport::begin(levelNo, isQuest, questType);

    score = consecutivePops = consecutiveDrops = 0;
    movesBought = movesBoughtThisTurn = false;
    ++gameSessionsCounter;
    _activeHelper.clear();
    helpersUsed.clear();
    _targetScore = findTargetScore(levelNo);
    Context::levelsModel().parseLevel(*level);
    const int addedShots = shotsForFailures(*level);
    // A level of 30 shots with 2 for failures and a segment modifier of -5 starts with 27. The
    // limit keeps a large negative modifier from taking the count below 0.
    _bubblesLeft = std::max(0, level->bubbles + addedShots + shotsForSegment(*level));
    stats.setStatsData(StatsController::MOVES_LEFT_AT_ENDING, 0);
    // Reports only the shots given for failures, not the segment's modifier.
    stats.setStatsData(StatsController::MOVES_ADDED, addedShots);
    trackStart(levelNo);

    // The start panel draws the colours, but a first run skips it. The goals depend on them.
    if (SetupMap::FIRST_RUN || level->shuffledColorsMap.empty())
        Context::levelsModel().createRandomColorsMap(levelNo);
    // The goals are copied, so that progress is counted in the attempt and not in the catalogue's
    // level. Each count then starts from 0.
    tasks = level->tasks;
    for (TaskVO& task : tasks)
        task.achieved = 0;

    // Set before the event, because pauseGame(), resumeGame() and the score handlers ignore calls
    // while it is unset.
    _started = true;
    Context::dispatcher().dispatch(GameEvent::START_GAME, {.level = levelNo, .boosters = boosters});
    // Temporary prices end when a level starts. By then the chosen boosters have gone out with
    // START_GAME.
    Context::helpersModel().restoreAllCosts();
    AttemptReport::announceStart(levelNo);
    Context::keysModel().setKey(levelNo);
}

void GameModel::trackStart(int levelNo) {
    ProductsModel& tracker = Context::productsModel();
    tracker.trackEvent("attemptLevel");
    // Level 10 sends both "attemptLevel" and "startLevel10", level 11 only the first.
    if (std::ranges::count(TRACKED_STARTS, levelNo) > 0)
        tracker.trackEvent(fmt::format("startLevel{}", levelNo));
}

void GameModel::countAttempt(int levelNo) {
    ++_sessionAttempts[levelNo];
    // Another level begins a new streak at 1. Starting level 7 three times gives 1, 2, 3; after an
    // exit the next start only uses up `wasLeft` and the count stays 3.
    if (_streak.levelNo != levelNo)
        _streak = {.levelNo = levelNo};
    else if (!std::exchange(_streak.wasLeft, false))
        ++_streak.count;
}

void GameModel::uncountAttempt(int levelNo) {
    // The streak keeps its count and just remembers the exit, whereas the session count below is
    // lowered at once and rises again with the next start.
    if (_streak.levelNo == levelNo)
        _streak.wasLeft = true;
    if (int& starts = _sessionAttempts[levelNo]; starts > 0)
        --starts;
}

int GameModel::totalSessionAttempts(int levelNo) const {
    // Searches instead of indexing, which would add an entry for a level that was never started.
    const auto found = _sessionAttempts.find(levelNo);
    return found == _sessionAttempts.end() ? 0 : found->second;
}

void GameModel::pauseGame(bool lockBoard) {
    if (_started)
        Context::dispatcher().dispatch(GameEvent::PAUSE_GAME,
                                       {.level = Context::userModel().currentLevel(), .lockBoard = lockBoard ? 1 : 0});
}

void GameModel::resumeGame() {
    // While undo is the active booster the board stays paused, so the active helper has to change
    // before a resume takes effect.
    if (_started && _activeHelper != HelpersModel::UNDO)
        Context::dispatcher().dispatch(GameEvent::RESUME_GAME, {.level = Context::userModel().currentLevel()});
}

void GameModel::setBubblesLeft(int count) {
    // The event goes out even if the count stays the same; its increase flag is then false.
    const int previous = std::exchange(_bubblesLeft, std::max(0, count));
    Context::dispatcher().dispatch(GameEvent::BUBBLES_LEFT_CHANGE,
                                   {.bubblesLeftIncrease = _bubblesLeft > previous, .previousBubblesLeft = previous});
}

void GameModel::setActiveHelper(std::string_view name) {
    _activeHelper = name;
    Context::dispatcher().dispatch(GameEvent::ACTIVE_BOOSTER);
}

void GameModel::onScore(const ScoreEvent& event) {
    const int points = pointsFor(event);
    if (!_started || !playing || points == 0)
        return;
    // The total grows by the multiplied points, while the event below carries the plain ones: 100
    // points at 1.5 add 150 and are announced as 100.
    score = toInt32(score + points * scoreMultiplier());
    Context::dispatcher().dispatch(
        ScoreEvent::SCORE_UPDATE,
        {.pos = event.pos, .color = event.color, .score = points, .isPot = event.isPot, .isCatch = event.isCatch});
}

void GameModel::onDestroyBubble(const ScoreEvent& event) {
    if (!_started || !playing)
        return;
    std::optional<ScoreEvent::TaskUpdate> update;
    // One bubble may advance several goals, so the loop does not stop at the first. `update` keeps
    // the last goal advanced, and a single event follows.
    for (TaskVO& task : tasks) {
        // Goals already met are skipped, so their count stays at the target.
        if (task.isDone() || !countsFor(task, event))
            continue;
        ++task.achieved;
        // The goal of an item tells the item's colour instead of a target.
        const bool isItemGoal = task.taskType == TaskVO::NUT_TASK || task.taskType == TaskVO::BEE_TASK ||
                                task.taskType == TaskVO::FROG_TASK || task.taskType == TaskVO::CAGE_TASK;
        const bool isNamedGoal = task.taskType == TaskVO::SPECIAL_TASK || task.taskType == TaskVO::COMBO_TASK;
        update = {task.taskType,
                  isItemGoal    ? Value(0)
                  : isNamedGoal ? task.target
                                : Value(task.color()),
                  event.pos.value_or(Point()), isItemGoal ? event.color : 0};
    }
    if (update)
        Context::dispatcher().dispatch(ScoreEvent::TASKS_UPDATE, {.taskUpdate = *update});
}

bool GameModel::checkTaskDone(bool) const {
    // A level without goals counts as done.
    return std::ranges::all_of(tasks, &TaskVO::isDone);
}

bool GameModel::checkFuuu() const {
    return RigUtils::instance() && RigUtils::instance()->checkIfUserWasClose(true);
}

void GameModel::performGameEnding() {
    // Acts only when no shots are left. endGame() checks `_started` again after the delay, so an
    // attempt that has ended meanwhile is not ended twice.
    if (_started && playing && _bubblesLeft == 0)
        delayedCall(SUCCESS_DELAY, {this, [this] { endGame(END_SUCCESS); }});
}

void GameModel::outOfMoves(const Action& retryMethod) {
    if (const Ref<DelayedCall> waiting = _outOfMovesRetry.lock())
        waiting->kill();
    // A first run gets no offer of more shots and ends at once.
    if (SetupMap::FIRST_RUN)
        return endGame(END_MOVESOUT);
    if (!playing || _bubblesLeft > 0 || movesBoughtThisTurn || outOfMovesPanelShown)
        return;
    const auto& panels = Context::popUpManager().panels();
    // An alert that is already among the open panels is not asked for again.
    if (std::ranges::find(panels, OpenAlertEvent::OUT_OF_MOVES_ALERT.name, &Panel::id) != panels.end())
        return;
    if (BoardUtils::instance() && BoardUtils::instance()->pendingAnimationsInProgress()) {
        // Running effects may still meet the goals, so the question is put off. If the goals are
        // met already, no retry is needed.
        if (!checkTaskDone())
            _outOfMovesRetry = delayedCall(OUT_OF_MOVES_RETRY, retryMethod).ref();
        return;
    }
    // Set before the event, so that a call made while it is handled stops at the check above.
    outOfMovesPanelShown = true;
    Context::dispatcher().dispatch(OpenAlertEvent::OUT_OF_MOVES_ALERT, {.offset = OUT_OF_MOVES_OFFSET});
}

void GameModel::endGame(std::string_view ending) {
    // Reporting closes panels, whose closing may come back here.
    if (!_started || std::exchange(_isEnding, true))
        return;
    const UserModel& player = Context::userModel();
    const int levelNo = player.currentLevel();
    // Read before a lost attempt's score is set to 0 below; otherwise it would be judged on 0
    // points.
    const bool scoreDone = score >= Context::levelsModel().getLevelThreshold(1, levelNo);
    const int stars = ending == END_SUCCESS ? starsFor(score, levelNo) : 0;
    const int starsWon = player.getStarsWon(levelNo, stars);
    if (ending != END_SUCCESS)
        score = 0;
    // Leaving is not held against the player. Quests are left out because startGame() did not
    // count them.
    if (ending == END_EXIT && !isQuest)
        uncountAttempt(levelNo);

    // Gathered before finish() gets it, so the high score is judged against the former best. Two
    // stars won read the second entry of the prize list; with none won the index would be -1,
    // hence the check.
    const GameEndData result{.levelNo = levelNo,
                             .score = score,
                             .stars = stars,
                             .prize = starsWon > 0 ? Context::config()["STARS_PRIZE"][starsWon - 1].toInt() : 0,
                             .ending = std::string(ending),
                             .isHighScore = score > player.getBestScore(levelNo),
                             .tasksDone = checkTaskDone(),
                             .scoreDone = scoreDone,
                             .isQuest = isQuest,
                             .questType = questType};
    AttemptReport::finish(result, ending != END_EXIT && checkFuuu());
    // Has to come before `_started` is cleared, since pauseGame() does nothing without a running
    // attempt.
    pauseGame();
    _started = playing = _isEnding = false;
}

} // namespace lumbrook
