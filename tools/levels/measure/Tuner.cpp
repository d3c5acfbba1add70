#include "measure/Tuner.h"

#include "platform/data/Json.h"

namespace lumbrook::levels {

namespace {

constexpr int LAST_OPENING_LEVEL = 20;
constexpr Target OPENING{0.9, 1, 1};
constexpr Target ORDINARY{0.5, 0.72, 0.9};
constexpr Target AFTER_HARD{0.7, 0.8, 0.9};
constexpr Target HARD{0.2, 0.36, 0.5};
// A beginner needs more shots than the bot at its worst, and a few to spare even where the bot needs hardly any.
constexpr double OPENING_ALLOWANCE = 1.4;
constexpr int OPENING_SPARE_SHOTS = 2;

// A row is kept when its games land this far inside the target. Twenty games of a level that is won four times in
// five stray out of 70 to 90 % one time in six; eighty that must land within 75 to 85 % keep out most rows whose
// level is won less than 72 or more than 88 % of the time.
constexpr double SAFETY_MARGIN = 0.05;
constexpr int TUNING_GAMES = 2 * Tuner::CHECK_GAMES;

constexpr int FIRST_SURVEYS = 16;
constexpr int LATER_SURVEYS = 8;
constexpr int MOST_ROUNDS = 8;
constexpr std::uint64_t SEEDS_PER_LEVEL = 10'000;
constexpr std::uint64_t FIRST_CHECK_SEED = 5000; // Within the level's own. Surveys count up from 0.
constexpr int MOST_SHOTS = 70;

constexpr int SPARE_SHOT_POINTS = 270; // What the finale makes of one, on average.
// Of the surveyed wins, those that reach the third star. Real games end in a richer finale than the surveys allow
// for, so this lies below the quarter of wins that should see three stars: 0.25 gave a third of them.
constexpr double THREE_STAR_SHARE = 0.18;
constexpr double TWO_STAR_SHARE = 0.7;
constexpr int LEAST_BUBBLE_POINTS = 15; // Every bubble pops or falls in a win, but a few may do so for nothing.
constexpr int SCORE_STEP = 100;
constexpr int HIGHEST_SECOND_STAR = 90; // Percent.
constexpr std::size_t FINGERPRINT_LENGTH = 8;

/// The score that this share of the sorted scores reaches.
int reachedBy(double share, const std::vector<int>& scores) {
    const double rank = std::clamp((1 - share) * (std::ssize(scores) + 1.0) - 1, 0.0, std::ssize(scores) - 1.0);
    return static_cast<int>(std::lerp(scores[std::floor(rank)], scores[std::ceil(rank)], rank - std::floor(rank)));
}

int leastWinningScore(const bake::Level& level) {
    const auto isBubble = [](const std::string& code) { return code != "-" && code != "O"; };
    return LEAST_BUBBLE_POINTS * static_cast<int>(std::ranges::count_if(level.rows | std::views::join, isBubble));
}

} // namespace

Target Target::of(const bake::Level& level, bool followsHardLevel) {
    if (level.number <= LAST_OPENING_LEVEL)
        return OPENING;
    return level.settings["hard"] ? HARD : followsHardLevel ? AFTER_HARD : ORDINARY;
}

bool Target::isMetBy(const bake::Calibration& row) const {
    const double rate = 1.0 * row.wins / row.games;
    return rate >= least && rate <= most;
}

bool Target::isSurelyMetBy(const bake::Calibration& row) const {
    const double rate = 1.0 * row.wins / row.games;
    return rate >= std::min(least + SAFETY_MARGIN, aim) && rate <= std::max(most - SAFETY_MARGIN, aim);
}

std::string fingerprintOf(const bake::Level& level) {
    return bake::fingerprint(json::write(bake::recordOf(level, nullptr))).substr(0, FINGERPRINT_LENGTH);
}

bake::Calibration Tuner::tune() {
    for (int round = 0; round < MOST_ROUNDS; ++round) {
        survey(round == 0 ? FIRST_SURVEYS : LATER_SURVEYS);
        const bake::Calibration row =
            check(chooseRow(), _level.number * SEEDS_PER_LEVEL + FIRST_CHECK_SEED + round * TUNING_GAMES, TUNING_GAMES);
        if (_target.isSurelyMetBy(row))
            return row;
        _misses.push_back(row);
        if (row.shots == MOST_SHOTS)
            break;
    }
    return _misses.back();
}

bake::Calibration Tuner::check(bake::Calibration row, std::uint64_t firstSeed, int games) const {
    const Value record = bake::recordOf(_level, &row);
    row.games = games;
    row.wins = row.threeStarWins = 0;
    for (int game = 0; game < games; ++game) {
        const Outcome outcome = _player(record, {Trial::Kind::Real, firstSeed + game});
        if (outcome.isWon && outcome.stars == 0)
            throw std::runtime_error(fmt::format("a win with {} points earned no star", outcome.score));
        row.wins += outcome.isWon;
        row.threeStarWins += outcome.stars == 3;
    }
    return row;
}

void Tuner::survey(int games) {
    const Value record = bake::recordOf(_level, nullptr);
    for (int game = 0; game < games; ++game)
        _surveys.push_back(_player(record, {Trial::Kind::Survey, _level.number * SEEDS_PER_LEVEL + _surveys.size()}));
}

double Tuner::winRateWith(int shots) const {
    auto games = std::ssize(_surveys);
    auto wins =
        std::ranges::count_if(_surveys, [&](const Outcome& each) { return each.isWon && each.shotsNeeded <= shots; });
    for (const bake::Calibration& miss : _misses) {
        if (miss.shots == shots) {
            games += miss.games;
            wins += miss.wins;
        }
    }
    return static_cast<double>(wins) / static_cast<double>(games);
}

int Tuner::chooseShots() const {
    if (_level.settings.has("bubbles"))
        return _level.settings["bubbles"].toInt();
    int shots = 1;
    while (shots < MOST_SHOTS && winRateWith(shots) < _target.aim)
        ++shots;
    if (_target.aim == 1)
        return std::min(MOST_SHOTS, static_cast<int>(std::ceil(shots * OPENING_ALLOWANCE)) + OPENING_SPARE_SHOTS);
    const bool isOneLessCloser = _target.aim - winRateWith(shots - 1) < winRateWith(shots) - _target.aim;
    return std::max(1, shots - isOneLessCloser);
}

bake::Calibration Tuner::chooseRow() const {
    const int shots = chooseShots();
    std::vector<int> scores;
    for (const Outcome& outcome : _surveys)
        if (outcome.isWon && outcome.shotsNeeded <= shots)
            scores.push_back(outcome.score + (shots - outcome.shotsNeeded) * SPARE_SHOT_POINTS);
    if (scores.empty())
        throw std::runtime_error(fmt::format("the bot cannot win with {} shots", shots));
    std::ranges::sort(scores);

    const int score = std::max(1, reachedBy(THREE_STAR_SHARE, scores) / SCORE_STEP) * SCORE_STEP;
    const int star1 = std::clamp(100 * leastWinningScore(_level) / score, 1, HIGHEST_SECOND_STAR - 1);
    const int star2 = std::clamp(100 * reachedBy(TWO_STAR_SHARE, scores) / score, star1 + 1, HIGHEST_SECOND_STAR);
    return {.shots = shots, .score = score, .star1 = star1, .star2 = star2, .fingerprint = fingerprintOf(_level)};
}

} // namespace lumbrook::levels
