#include "standin/server/Deadline.h"
#include "standin/server/Features.h"
#include "standin/server/Rewards.h"

#include <algorithm>
#include <set>

namespace lumbrook::standin {

namespace {

constexpr int AVATARS = 13;
constexpr int LOWEST_ID = 100000;
constexpr int HIGHEST_ID = 999999;
/// The game ends a run a few ticks after its own clock says so, which may run a little ahead of ours.
constexpr std::int64_t END_TOLERANCE_SECONDS = 60;
constexpr int WINNING_PLACES = 3;

/// One of the others whom the game plays from the run's seed. The server only names them.
struct Rival {
    std::string userId;
    std::string username;
    std::string photoPath;
    RECORD_FIELDS(userId, username, photoPath)
};

/// The player's run, and the wait before the next one. A run stays, with its rivals, after its time is up until the
/// game has reported its end, so that the game can still rank and reward it.
struct Tournament {
    static constexpr const char* NAME = "tournament";

    std::optional<int> seed; // Only while a run is on or waits for its end.
    int league = 0;
    int rank = 0;
    int stars = 0;
    Deadline ends;
    Deadline nextStart;
    std::vector<Rival> leaderboard;
    RECORD_FIELDS(seed, league, rank, stars, ends, nextStart, leaderboard)
};

const Value& settings(const Player& player) {
    return player.content().settings("tournament");
}

int runSeconds(const Player& player) {
    return settings(player)["runSeconds"].intOr(3 * 24 * 3600);
}

std::vector<Rival> drawRivals(Player& player) {
    const Value& names = settings(player)["names"];
    const int count = std::min(settings(player)["players"].intOr(99), Params::LARGEST);
    std::set<int> taken;
    std::vector<Rival> rivals;
    const auto& list = names.items();
    for (int i = 0; i < count && !list.empty(); ++i) {
        int id = 0;
        do
            id = player.random().integer(LOWEST_ID, HIGHEST_ID);
        while (!taken.insert(id).second);
        rivals.push_back({.userId = std::to_string(id),
                          .username = list[player.random().integer(0, static_cast<int>(list.size()) - 1)].toText(),
                          .photoPath = fmt::format("avatars/a{}", player.random().integer(1, AVATARS))});
    }
    return rivals;
}

Value describeRun(const Player& player, const Tournament& run) {
    Value answer = Value::object({{"cooldown", runSeconds(player)},
                                  {"cooldownTimer", run.ends.secondsLeft(player.now())},
                                  {"leaderboard", toValue(run.leaderboard)}});
    return answer;
}

Value startTournament(Player& player, const Params& params) {
    Tournament& run = player.state<Tournament>();
    const int seed = params.whole("seed", 0, Params::LARGEST);
    // A batch that arrives again starts nothing new.
    if (run.seed == seed)
        return describeRun(player, run);
    if (run.seed)
        throw Refusal("a tournament is on");
    if (!run.nextStart.isOver(player.now()))
        throw Refusal("the next tournament has not begun");
    run.seed = seed;
    run.league = params.whole("league", 1, Params::LARGEST);
    run.stars = 0;
    run.ends = Deadline::after(player.now(), runSeconds(player));
    run.leaderboard = drawRivals(player);
    return describeRun(player, run);
}

/// What a place wins, in the form that the game reports it.
Value rewardOf(const Player& player, int rank) {
    Value reward = Value::object({{"coins", 0}, {"helpers", Value::list()}});
    for (const Value& entry : player.content().config("TOURNEY")["rewards"].items()) {
        if (entry["id"].toInt() != rank)
            continue;
        for (const Value& item : entry["reward"].items()) {
            for (const auto& [name, amount] : item.members()) {
                if (name == "coins" || name == "spins" || name == "unlimitedLives")
                    reward.set(name, amount);
                else
                    reward.edit("helpers").push(Value::object({{"helper", name}, {"amount", amount}}));
            }
        }
    }
    return reward;
}

bool isSameReward(const Value& reported, const Value& owed) {
    for (const char* key : {"coins", "spins", "unlimitedLives"}) {
        if (reported[key].toInt() != owed[key].toInt())
            return false;
    }
    const auto& mine = reported["helpers"].items();
    const auto& due = owed["helpers"].items();
    return std::ranges::equal(mine, due, [](const Value& a, const Value& b) {
        return a["helper"].toText() == b["helper"].toText() && a["amount"].toInt() == b["amount"].toInt();
    });
}

void saveProgress(Player& player, const Params& params) {
    Tournament& run = player.state<Tournament>();
    const bool isEnd = params["isEnd"].toBool();
    // The end of a run comes once; a batch that brings it again changes nothing.
    if (!run.seed)
        return;
    const int rank = params.whole("rank", 0, Params::LARGEST);
    run.stars = params.whole("stars");
    run.rank = rank;
    if (!isEnd)
        return;
    if (!Deadline{run.ends.at - END_TOLERANCE_SECONDS * 1000}.isOver(player.now()))
        throw Refusal("the tournament is not over");
    if (rank >= 1 && rank <= WINNING_PLACES) {
        const Value reward = rewardOf(player, rank);
        if (!isSameReward(params["reward"], reward))
            throw Refusal("the reward is not that of the place");
        grantRewards(player, reward);
    }
    run.seed.reset();
    run.leaderboard.clear();
    run.nextStart = Deadline::after(player.now(), settings(player)["pauseSeconds"].intOr(0));
}

void describe(Player& player, Value& answer) {
    const Tournament& run = player.state<Tournament>();
    Value tournament = describeRun(player, run);
    tournament.set("league", run.league);
    tournament.set("rank", run.rank);
    tournament.set("stars", run.stars);
    if (run.seed) {
        tournament.set("seed", *run.seed);
        // A run whose end is still to be reported must not look like a chance to start another.
        tournament.set("nextCooldownTimer", 1);
    } else {
        tournament.set("nextCooldownTimer", run.nextStart.secondsLeft(player.now()));
        tournament.erase("leaderboard");
    }
    answer.set("tournament", tournament);
}

} // namespace

void addTournament(Features& features) {
    features.onInit(describe);
    features.on("startTournament", startTournament);
    features.on("saveTourneyProgress", saveProgress);
}

} // namespace lumbrook::standin
