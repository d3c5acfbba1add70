#include "standin/server/Deadline.h"
#include "standin/server/Features.h"
#include "standin/server/Rewards.h"
#include "standin/server/features/Progress.h"

namespace lumbrook::standin {

namespace {

constexpr std::int64_t DEFAULT_RUN_SECONDS = 259'200; // Three days.
constexpr std::int64_t DEFAULT_PAUSE_SECONDS = 86'400;

/// One run of a timed feature: the treasure hunt, the treasure climb or the treasure chests. Only the game starts a
/// run, so a new player has none. Between runs the answer carries no seed or id, only the pause that is left.
struct Run {
    int seed = 0;           // The chests' gate id. 0 while no run is on.
    int currentQuest = 0;   // The step to play next; past the last one the run is over.
    std::vector<int> fails; // By step minus 1.
    bool isLevelActive = false;
    Deadline ends;
    Deadline nextRun;
    RECORD_FIELDS(seed, currentQuest, fails, isLevelActive, ends, nextRun)

    /// A run whose time is out still takes the results of levels that were started in time.
    bool isOn() const { return seed != 0; }
    bool isRunning(std::int64_t now) const { return isOn() && !ends.isOver(now); }
};

/// What sets the three apart.
struct Kind {
    const char* configKey;
    int steps;
    bool isClimb = false;
};

constexpr Kind HUNT{"TREASURE_HUNT", 10};
constexpr Kind CLIMB{"TREASURE_CLIMB", 5, true};
constexpr Kind CHESTS{"CHESTS", 3};

struct Hunt : Run {
    static constexpr const char* NAME = "treasureHunt";
};
struct Climb : Run {
    static constexpr const char* NAME = "treasureClimb";
};
struct Chests : Run {
    static constexpr const char* NAME = "treasureChests";
};

std::int64_t runSeconds(const Player& player, const Kind& kind) {
    const std::int64_t configured = player.content().config(kind.configKey)["cooldownTimer"].toInt();
    return configured > 0 ? configured : DEFAULT_RUN_SECONDS;
}

std::int64_t pauseSeconds(const Player& player) {
    const int configured = player.content().settings("treasurePause").toInt();
    return configured > 0 ? configured : DEFAULT_PAUSE_SECONDS;
}

void endRun(Player& player, Run& run) {
    run.seed = 0;
    run.isLevelActive = false;
    run.nextRun = Deadline::after(player.now(), pauseSeconds(player));
}

template <class State>
State& current(Player& player) {
    return player.state<State>();
}

template <class State>
void start(Player& player, const Kind& kind, int seed) {
    State& run = current<State>(player);
    // A batch that arrives twice starts nothing new.
    if (run.isRunning(player.now()) || !run.nextRun.isOver(player.now()))
        return;
    const std::int64_t length = runSeconds(player, kind);
    run = {};
    run.seed = seed;
    run.currentQuest = 1;
    run.ends = Deadline::after(player.now(), length);
    run.nextRun = Deadline::after(player.now(), length + pauseSeconds(player));
}

/// A configured reward list, [{"coins": 500}, {"rocket": 2}], in the form of a claim.
Value claimOf(const Value& list) {
    Value claim = Value::object({{"helpers", Value::list()}});
    for (const Value& entry : list.items()) {
        for (const auto& [name, amount] : entry.members()) {
            if (name == "coins" || name == "unlimitedLives")
                claim.set(name, amount.toInt());
            else if (name != "spins")
                claim.edit("helpers").push(Value::object({{"helper", name}, {"amount", amount.toInt()}}));
        }
    }
    return claim;
}

/// Whether a claim pays anything: a chest that was passed on another device is reported with an empty one.
bool paysAnything(const Value& claim) {
    return claim["coins"].toInt() > 0 || claim["unlimitedLives"].toInt() > 0 || claim["helpers"].size() > 0;
}

/// Counts a step once: a step that the server has counted already is a repeat. A step that the game says pays is paid
/// what the game data says it pays.
template <class State>
void complete(Player& player, const Kind& kind, const Params& params, bool isLast, const Value& prize) {
    State& run = current<State>(player);
    const int step = params.whole("questId", 1, kind.steps);
    if (!run.isOn() || step != run.currentQuest)
        return;
    if (paysAnything(params["rewards"]))
        grantRewards(player, claimOf(prize));
    run.isLevelActive = false;
    ++run.currentQuest;
    if (isLast || run.currentQuest > kind.steps)
        endRun(player, run);
}

template <class State>
void fail(Player& player, const Kind& kind, const Params& params) {
    State& run = current<State>(player);
    const int step = params.whole("questId", 1, kind.steps);
    if (!run.isOn() || step != run.currentQuest)
        return;
    if (run.fails.size() < static_cast<std::size_t>(step))
        run.fails.resize(step);
    ++run.fails[step - 1];
    run.isLevelActive = false;
    if (kind.isClimb)
        run.currentQuest = 1;
}

Value history(const Run& run) {
    Value entries = Value::list();
    for (int step = 1; step <= run.currentQuest; ++step) {
        const int fails = step <= static_cast<int>(run.fails.size()) ? run.fails[step - 1] : 0;
        entries.push(Value::list({step, 0, fails, 0}));
    }
    return entries;
}

template <class State>
Value describe(Player& player, const char* idKey) {
    const Run& run = current<State>(player);
    Value record = Value::object({{"cooldownTimer", 0}, {"nextCooldownTimer", run.nextRun.secondsLeft(player.now())}});
    if (!run.isRunning(player.now()))
        return record;
    record.set(idKey, run.seed);
    record.set("currentQuest", run.currentQuest);
    record.set("cooldownTimer", run.ends.secondsLeft(player.now()));
    record.set("questHistory", history(run));
    return record;
}

void describeAll(Player& player, Value& answer) {
    answer.set("treasureHunt", describe<Hunt>(player, "seed"));
    Value climb = describe<Climb>(player, "seed");
    climb.set("activeFlag", player.content().config(CLIMB.configKey)["enabled"].toBool());
    climb.set("isLevelActive", current<Climb>(player).isRunning(player.now()) && current<Climb>(player).isLevelActive);
    answer.set("treasureClimb", std::move(climb));
    answer.set("treasureChests", describe<Chests>(player, "id"));
}

/// A run that is on wins over one that is not; of two, the later one.
template <class State>
void merge(State& account, const State& guest) {
    if (guest.isOn() && (!account.isOn() || guest.ends.at > account.ends.at))
        account = guest;
}

} // namespace

void addTreasures(Features& features) {
    features.onInit(describeAll);
    features.onMerge(merge<Hunt>);
    features.onMerge(merge<Climb>);
    features.onMerge(merge<Chests>);

    features.on("startTreasureHunt", [](Player& player, const Params& params) {
        params.whole("cooldownTimer");
        start<Hunt>(player, HUNT, params.whole("seed", 1));
    });
    features.on("completeTreasureHunt", [](Player& player, const Params& params) {
        const Value& prize = player.content().config(HUNT.configKey)["rewards"][0]["reward"];
        complete<Hunt>(player, HUNT, params, params["endTreasureHunt"].toBool(), prize);
    });
    features.on("failTreasureHunt", [](Player& player, const Params& params) { fail<Hunt>(player, HUNT, params); });

    features.on("startClimb", [](Player& player, const Params& params) {
        params.whole("cooldownTimer");
        start<Climb>(player, CLIMB, params.whole("seed", 1));
    });
    features.on("registerClimbLevelEntry", [](Player& player) {
        Climb& run = current<Climb>(player);
        run.isLevelActive = run.isRunning(player.now());
    });
    features.on("completeClimb", [](Player& player, const Params& params) {
        const Value& prize = player.content().config(CLIMB.configKey)["rewards"][0]["reward"];
        complete<Climb>(player, CLIMB, params, params["endTreasureClimb"].toBool(), prize);
    });
    features.on("failClimb", [](Player& player, const Params& params) { fail<Climb>(player, CLIMB, params); });

    // A gate's id is the furthest level that the player had won when it was placed.
    features.on("startChests", [](Player& player, const Params& params) {
        const int id = params.whole("id", 1, player.state<Progress>().maxCompletedLevel());
        start<Chests>(player, CHESTS, id);
        const Run& run = player.state<Chests>();
        return Value::object({{"cooldownTimer", run.ends.secondsLeft(player.now())}});
    });
    features.on("completeChests", [](Player& player, const Params& params) {
        const int chest = params.whole("chestId", 1, CHESTS.steps);
        Value renamed = Value::object({{"questId", chest}});
        renamed.set("rewards", params["rewards"]);
        const Value& prize = player.content().config(CHESTS.configKey)["chests"][chest - 1]["reward"];
        complete<Chests>(player, CHESTS, Params(std::move(renamed)), params["endChest"].toBool(), prize);
    });
}

} // namespace lumbrook::standin
