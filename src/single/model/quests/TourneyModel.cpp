/*
 * Runs a timed star contest between the player and opponents that the server names but whose
 * progress is drawn here from the run's seed. loadData resumes the server's run or starts a new
 * one, whose standings wait for onStartAnswer. Seed, league and run length must be set before
 * buildStandings, which draws from them. getTourneyPlayers turns the drawn steps into stars and
 * ranks for the time left, and writes them into shared entries that saveProgress, getFinalStats
 * and endRun read afterwards. The clock's ticks end the run once its time is up and the map can
 * show it.
 */
#include "single/model/quests/TourneyModel.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/PopUpManager.h"
#include "core/utils/MathUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/tween/Tween.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"
#include "single/events/MapEvent.h"
#include "single/events/ProfileEvent.h"
#include "single/events/TourneyEvent.h"
#include "single/model/GameModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/QuestOverData.h"
#include "single/model/vos/TourneyPanelData.h"
#include "single/view/components/quests/TourneyStarsFlight.h"
#include "single/view/panels/quests/TourneyPanel.h"
#include "single/view/screens/MapScreen.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace lumbrook {

namespace {

constexpr int EARLIEST_MARK = 100; // Seconds left at a generated player's last step, at the latest.
constexpr int END_OFFSET_TICKS = 5;
constexpr double LEVEL_UP_CHANCE = 0.7;
constexpr int LEVEL_SPREAD = 10;
constexpr int SEED_LEVEL_DIGITS = 10000;
constexpr int WINNING_PLACES = 3;
constexpr Duration REWARD_DELAY = frames(25);
constexpr Duration FLIGHT_RETRY = frames(60);
// The clip without which the end cannot be shown.
constexpr const char* CHEST_CLIP = "chest_bronze";
constexpr const char* CHEST_BUNDLE = "Level";

// The floor of 1 also keeps generateSeed from returning 0, which loadData reads as no seed.
int maxLevelOrOne() {
    return std::max(1, Context::userModel().maxCompletedLevel());
}

// A missing element reads as 0, so a short or absent configured range never indexes past its end.
int pick(const std::vector<int>& pair, int index) {
    return pair.size() > static_cast<std::size_t>(index) ? pair[index] : 0;
}

} // namespace

void TourneyModel::onDispose() {
    unfollow();
    Object::onDispose();
}

// With no time left there are three cases: a new run when the next may start, nothing when the
// server names no seed, and otherwise a run whose end is still to be handled.
void TourneyModel::loadData(const Value& data) {
    const Value& section = Context::config()["TOURNEY"];
    if (section.isNone())
        return;
    // Must come before isFeatureEnabled, which is false without a configuration.
    _config = fromValue<Config>(section);
    if (data.isNone()) {
        manualDisable = true;
        return;
    }
    const auto tourney = fromValue<TourneyData>(data);
    // The opponents' steps are spread over this length, so it is set before either path builds the
    // standings.
    _runSeconds = tourney.cooldown != 0 ? tourney.cooldown : DEFAULT_RUN_SECONDS;
    if (!isFeatureEnabled())
        return;

    const int secondsLeft = tourney.cooldownTimer;
    const bool mayStart = tourney.nextCooldownTimer <= 0;
    if (secondsLeft == 0 && mayStart) {
        startRun(tourney);
        return;
    }
    // The pause between two runs: the next may not start yet and there is no old one to close.
    if (secondsLeft == 0 && tourney.seed.value_or(0) == 0) {
        manualDisable = true;
        return;
    }
    // A run is on, or it ended while the game was away and waits for its end to be handled.
    _cooldown = Context::profileModel().elapsedTime() + secondsLeft;
    _seed = tourney.seed.value_or(0);
    follow();
    // A last rank of 0 means no finished run to judge, so a resumed run is not promoted.
    _currentLeague = chooseLeague(*_config, tourney.league, 0, maxLevelOrOne());
    if (!tourney.leaderboard.items().empty())
        buildStandings(tourney.leaderboard);
    // Restored after buildStandings, which replaces the player's entry with a new one.
    if (_myself)
        _myself->stars = tourney.stars;
}

// Clears the old standings at once. Until the answer arrives there is no player entry, so
// getTourneyPlayers returns an empty list and isEndDue stays false.
void TourneyModel::startRun(const TourneyData& data) {
    _seed = generateSeed();
    const int league = data.league != 0 ? data.league : _config->initialLeague;
    _currentLeague = chooseLeague(*_config, league, data.rank, maxLevelOrOne());
    _introDisplayed = false;
    _myself = nullptr;
    _leaderboard.clear();
    Context::callsMap().startTourney(_currentLeague ? _currentLeague->id : league, _seed,
                                     {this, &TourneyModel::onStartAnswer}, {this, [this] { manualDisable = true; }});
}

void TourneyModel::onStartAnswer(const Value& answer) {
    // A refused call also comes back, as its error.
    if (!answer.isObject() || answer["error"]) {
        manualDisable = true;
        return;
    }
    // A length or time of 0 in the answer leaves the value already held. The length has to be in
    // place before the standings are drawn.
    if (const int length = answer["cooldown"].toInt(); length != 0)
        _runSeconds = length;
    if (const int secondsLeft = answer["cooldownTimer"].toInt(); secondsLeft != 0)
        _cooldown = Context::profileModel().elapsedTime() + secondsLeft;
    buildStandings(answer["leaderboard"]);
    follow();
}

bool TourneyModel::isFeatureEnabled() const {
    return _config && _config->enabled && !manualDisable && !SetupMap::FIRST_SESSION &&
           Context::userModel().maxCompletedLevel() >= _config->minLevel;
}

int TourneyModel::timeLeft() const {
    return _cooldown - Context::profileModel().elapsedTime();
}

std::string TourneyModel::getTimeLeft() const {
    return StringUtil::formatTime(std::max(0, timeLeft()), StringUtil::HH_MM_SS_FORMAT);
}

// Moves the league by the last rank, then looks it up in the band that holds the player's level.
// With a stay range of [4, 10], rank 2 goes from league 3 to 4, rank 7 stays in 3 and rank 12
// drops to 2. No bands, or a band without leagues, gives none.
std::optional<TourneyModel::League> TourneyModel::chooseLeague(const Config& config, int league, int lastRank,
                                                               int level) {
    if (config.leagues.empty())
        return std::nullopt;
    if (lastRank > 0 && lastRank < pick(config.stayInLeagueRange, 0))
        ++league;
    else if (lastRank > pick(config.stayInLeagueRange, 1))
        --league;

    const auto holds = [level](const Band& band) {
        return level >= pick(band.levelsRange, 0) && level <= pick(band.levelsRange, 1);
    };
    const auto found = std::ranges::find_if(config.leagues, holds);
    // A level outside every band uses the first one.
    const Band& band = found != config.leagues.end() ? *found : config.leagues.front();
    if (band.leagues.empty())
        return std::nullopt;
    // Keeps a promotion from the top league, or a drop from the lowest, inside the band. It also
    // makes the lookup by position below valid.
    league = std::clamp(league, 1, static_cast<int>(band.leagues.size()));
    const auto entry = std::ranges::find(band.leagues, league, &League::id);
    // A band whose ids have gaps falls back on the nearest entry by position.
    return entry != band.leagues.end() ? *entry : band.leagues[league - 1];
}

// The level fills the last four digits: a random part of 1234 and level 57 give 12340057. Capping
// the level at 9999 keeps it out of the random part, and the largest seed, 99999999, fits an int.
int TourneyModel::generateSeed() {
    const int level = std::min(maxLevelOrOne(), SEED_LEVEL_DIGITS - 1);
    return MathUtil::randomInt(0, SEED_LEVEL_DIGITS - 1) * SEED_LEVEL_DIGITS + level;
}

// The standings.

void TourneyModel::buildStandings(const Value& players) {
    // Each opponent reseeds the generator, so this seed decides the chaser count only when the
    // list is empty.
    _random.seed(static_cast<std::uint64_t>(static_cast<std::int64_t>(_seed)));
    _leaderboard.clear();
    _myself = std::make_shared<TourneyUserVO>();
    _myself->userId = Context::userModel().userId();
    _myself->username = Context::userModel().shownName();
    _myself->photoPath = Context::userModel().photoPath();
    _myself->level = Context::userModel().maxCompletedLevel();
    // Without a league there are no ranges to draw from; the player then stands alone.
    if (!_currentLeague)
        return;

    for (const Value& player : players.items()) {
        if (_leaderboard.size() == MAX_PLAYERS)
            break;
        const auto bot = std::make_shared<TourneyUserVO>();
        bot->userId = player["userId"].toText();
        bot->username = player["username"].toText();
        bot->photoPath = player["photoPath"].toText();
        // A level below 1 would be shown as the generated player's.
        bot->level = std::max(1, MathUtil::randomInt(_myself->level - LEVEL_SPREAD, _myself->level + LEVEL_SPREAD));
        drawProgress(*bot);
        _leaderboard.push_back(bot);
    }
    // This goes on from the last generated player's draws.
    const int chasers = std::min(draw(_currentLeague->chasers), static_cast<int>(_leaderboard.size()));
    // The first entries in the server's order become chasers. The count is capped by the list's
    // size, so the index stays valid.
    for (int i = 0; i < chasers; ++i) {
        _leaderboard[i]->isChaser = true;
        drawDistances(*_leaderboard[i]);
    }
}

// Gives each numeric id its own repeatable draws: with seed 12340057, id "42" gives 12340099 and
// "-42" gives 12340015. An id with any other character falls back on the run's seed alone.
std::uint64_t TourneyModel::seedOf(const TourneyUserVO& bot) const {
    // The id is read whole, however long, in the generator's own width, where the sum wraps as it may.
    const std::string_view id = bot.userId;
    const bool isNegative = id.starts_with('-');
    const std::string_view digits = id.substr(isNegative ? 1 : 0);
    std::uint64_t number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return static_cast<std::uint64_t>(static_cast<std::int64_t>(_seed));
        number = number * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    const auto seed = static_cast<std::uint64_t>(static_cast<std::int64_t>(_seed));
    return isNegative ? seed - number : seed + number;
}

int TourneyModel::draw(const std::vector<int>& range) {
    return _random.integer(pick(range, 0), pick(range, 1));
}

// Draws the steps that an opponent takes during the run. The order and number of the draws are
// part of the result: adding, removing or moving one changes the opponents of a run already under
// way at its next load.
void TourneyModel::drawProgress(TourneyUserVO& bot) {
    _random.seed(seedOf(bot));
    const int steps = draw(_currentLeague->botAdvanceLevelRange);
    std::vector<int> marks;
    for (int i = 0; i < steps; ++i)
        marks.push_back(_random.integer(EARLIEST_MARK, _runSeconds - _timeOffset));
    // Marks are seconds left, so descending order is the order in time. getTourneyPlayers relies
    // on it.
    std::ranges::sort(marks, std::greater<>());

    const std::vector<double>& chances = _currentLeague->starsPerLevel;
    const double threeStars = chances.size() > 2 ? chances[2] : 0;
    const double twoStars = chances.size() > 1 ? chances[1] : 0;
    int total = 0;
    int level = bot.level;
    for (const int mark : marks) {
        // The second chance is drawn only when the first fails. With 0.2 for three stars and 0.5
        // for two, two stars come in 0.8 * 0.5 = 0.4 of the steps and one star in the other 0.4.
        total += _random.chance(threeStars) ? 3 : _random.chance(twoStars) ? 2 : 1;
        if (_random.chance(LEVEL_UP_CHANCE))
            ++level;
        bot.progress.push_back({.time = mark, .stars = total, .level = level});
    }
}

// Gives each step of a chaser its gap behind the player, shrinking to a floor. A start of 10, a
// floor of 3 and decreases of 4 give 10, 6, 3. Reseeding makes the gaps independent of how many
// draws drawProgress made.
void TourneyModel::drawDistances(TourneyUserVO& bot) {
    _random.seed(seedOf(bot));
    int distance = draw(_currentLeague->chaserInitDistance);
    const int floor = draw(_currentLeague->chaserEndDistance);
    for (TourneyProgressEntry& step : bot.progress) {
        step.starsDistance = distance;
        distance = std::max(floor, distance - draw(_currentLeague->chaserDistanceDecrease));
    }
}

// Besides returning the sorted list, this updates level, stars and rank in the entries themselves,
// so a caller may want it for that alone.
std::vector<Ref<TourneyUserVO>> TourneyModel::getTourneyPlayers() {
    if (!_myself)
        return {};
    const int left = timeLeft();
    std::vector<Ref<TourneyUserVO>> players;
    for (const Ref<TourneyUserVO>& bot : _leaderboard) {
        // An opponent without steps keeps its level and stars; back() below needs at least one
        // step.
        if (!bot->progress.empty()) {
            const auto due =
                std::ranges::find_if(bot->progress, [left](const auto& step) { return step.time <= left; });
            // Once the time left is below the last mark no step matches, and the final one stands.
            const TourneyProgressEntry& step = due != bot->progress.end() ? *due : bot->progress.back();
            bot->level = step.level;
            // A chaser's stars follow the player's own total, so they rise when the player wins
            // and never fall below 0.
            bot->stars = bot->isChaser ? std::max(0, _myself->stars - step.starsDistance) : step.stars;
        }
        players.push_back(bot);
    }
    _myself->username = Context::userModel().shownName(); // A guest's follows the language, which may have changed.
    players.push_back(_myself);
    // Stable, so that equal stars keep their order at every computation: the server's, then the player.
    std::ranges::stable_sort(players, std::greater<>(), &TourneyUserVO::stars);
    for (std::size_t i = 0; i < players.size(); ++i)
        players[i]->rank = static_cast<int>(i) + 1;
    return players;
}

// The place serves as the id of the configured reward. Without a configuration or a matching entry
// the list is empty.
RewardList TourneyModel::getChestReward(int rank) const {
    return _config ? QuestRewards::find(_config->rewards, rank).reward : RewardList{};
}

// Only the podium wins, whatever the list holds for a later place.
RewardsObject TourneyModel::claimRewardsObject(int rank) const {
    if (rank < 1 || rank > WINNING_PLACES)
        return {};
    return QuestRewards::claimRewardsObject(getChestReward(rank));
}

// Progress.

void TourneyModel::saveProgress(int stars, bool isEnd, std::string_view ending) {
    // Reset first, so that a level not won leaves no earlier win's stars to fly on the map.
    _lastLevelFinished = _lastStarsAdded = 0;
    if (!_myself)
        return;
    _myself->stars += stars;
    if (isEnd) {
        const int rank = _myself->rank;
        const bool isWinner = rank >= 1 && rank <= WINNING_PLACES;
        const RewardsObject reward = isWinner ? claimRewardsObject(rank) : RewardsObject{};
        Context::statsController().awardTourney(reward);
        // A place after the third sends an empty object, not even its coins.
        Context::callsMap().saveTourneyProgress(_myself->stars, rank, isWinner ? toValue(reward) : Value::object());
    } else {
        Context::callsMap().saveTourneyProgress(_myself->stars, _myself->rank, std::nullopt);
    }
    // Kept for onMap, which shows the flight when the player is back on the map.
    if (ending == GameModel::END_SUCCESS) {
        _lastLevelFinished = Context::userModel().currentLevel();
        _lastStarsAdded = stars;
    }
}

// The flag is set before the event, so that its listeners already find the feature disabled.
void TourneyModel::endFeature() {
    manualDisable = true;
    Context::dispatcher().dispatch(MapEvent::UPDATE_BUTTONS);
}

// Places and opponents' stars are those of the last getTourneyPlayers() call.
TourneyFinalStats TourneyModel::getFinalStats() const {
    TourneyFinalStats stats;
    for (const Ref<TourneyUserVO>& bot : _leaderboard)
        stats.leaderboard.push_back({bot->rank, bot->stars});
    if (_myself) {
        stats.player_place = _myself->rank;
        stats.player_stars = _myself->stars;
    }
    // The seed's last four decimal digits, a negative seed's too.
    stats.player_start_level = std::abs(_seed % SEED_LEVEL_DIGITS);
    stats.player_finish_level = Context::userModel().maxCompletedLevel();
    stats.player_passed_levels = stats.player_finish_level - stats.player_start_level;
    return stats;
}

// Following the run.

void TourneyModel::follow() {
    // Both a resumed and a newly started run call this; the flag keeps the listeners from being
    // added twice.
    if (std::exchange(_isFollowing, true))
        return;
    Context::dispatcher().on(ProfileEvent::TICK, this, &TourneyModel::onTick);
    Context::dispatcher().on(TourneyEvent::ON_MAP, this, &TourneyModel::onMap);
}

void TourneyModel::unfollow() {
    _isFollowing = false;
    // The model may be disposed of after the context is gone, when there is no dispatcher left to
    // leave.
    if (Context::hasInstance()) {
        Context::dispatcher().off(ProfileEvent::TICK, this);
        Context::dispatcher().off(TourneyEvent::ON_MAP, this);
    }
}

void TourneyModel::onTick() {
    _timeEndOffset = std::max(0, _timeEndOffset - 1);
    Context::dispatcher().dispatch(TourneyEvent::ON_COOLDOWN);
    if (isEndDue())
        endRun();
}

// Asked at each tick, so a condition not yet met, such as another panel being open, only postpones
// the end to a later tick.
bool TourneyModel::isEndDue() const {
    if (!_myself || timeLeft() > 0 || _timeEndOffset > 0)
        return false;
    if (!Context::assetsManager().hasAnimationClip(CHEST_CLIP, CHEST_BUNDLE) || !MapScreen::current())
        return false;
    const PopUpManager& popUps = Context::popUpManager();
    return popUps.panelsNo() == 0 || popUps.hasPanel<TourneyPanel>();
}

// Needs a player entry, which isEndDue has checked.
void TourneyModel::endRun() {
    // Makes the time left negative, below every mark, so the ranking that follows uses each
    // opponent's final step.
    _cooldown = -1;
    unfollow();
    manualDisable = true;
    // Called for the final ranks it writes; the list itself is not needed.
    getTourneyPlayers();

    const bool isPanelOpen = Context::popUpManager().hasPanel<TourneyPanel>();
    if (_myself->rank > WINNING_PLACES) {
        if (!isPanelOpen)
            openPanel(OpenPanelEvent::TOURNEY_PANEL, TourneyPanelData{.lost = true});
        openAlert(OpenAlertEvent::QUEST_OVER_ALERT,
                  QuestOverData{.questType = GameModel::QUEST_TOURNEY, .timeUp = true});
    } else if (!isPanelOpen) {
        openPanel(OpenPanelEvent::TOURNEY_PANEL, TourneyPanelData{.won = true});
        // A panel opened just now gets 25 frames before the reward event; one already open gets it
        // at once.
        delayedCall(REWARD_DELAY, {this, [] { Context::dispatcher().dispatch(TourneyEvent::ON_REWARD); }});
    } else {
        Context::dispatcher().dispatch(TourneyEvent::ON_REWARD);
    }
    // Adds no stars, but reports the final rank and the reward of a winning place, and drops a
    // pending star flight.
    saveProgress(0, true);
}

// The stars' fly-in.

void TourneyModel::onMap() {
    if (_lastLevelFinished > 0 && isFeatureEnabled())
        indicateStarsAdded(_lastStarsAdded, _lastLevelFinished);
}

// The values are copied because saveProgress may reset the originals while the flight waits for
// the map.
void TourneyModel::indicateStarsAdded(int stars, int levelNo) {
    _pendingStars = stars;
    _pendingLevel = levelNo;
    retryStarsAdded();
}

void TourneyModel::cancelStarsAdded() {
    killDelayedCalls(this, &TourneyModel::retryStarsAdded);
}

void TourneyModel::retryStarsAdded() {
    // Drops a retry already queued, so that at most one waits at a time.
    cancelStarsAdded();
    const auto map = MapScreen::current();
    if (!map || Context::popUpManager().panelsNo() > 0) {
        delayedCall(FLIGHT_RETRY, {this, &TourneyModel::retryStarsAdded});
        return;
    }
    // Cleared only when the flight starts, so the next return to the map does not repeat it.
    _lastStarsAdded = _lastLevelFinished = 0;
    flyTourneyStars(*map, _pendingStars, _pendingLevel);
}

} // namespace lumbrook
