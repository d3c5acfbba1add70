#include "standin/server/Deadline.h"
#include "standin/server/Features.h"
#include "standin/server/Rewards.h"

namespace lumbrook::standin {

namespace {

constexpr std::int64_t SECONDS_PER_HOUR = 3600;
/// Symbols from this one on exist only in the machine's jackpot view, which sells the paid spins.
constexpr int FIRST_JACKPOT_SYMBOL = 9;

/// The slot machine: the day's free spin, and the spins that quests, keys and prizes have won.
struct Slots {
    static constexpr const char* NAME = "slots";

    Deadline nextFreeSpin; // Over when the free spin waits.
    int questSpins = 0;
    int keysRoundSpun = 0; // The last round of keys whose spin has been given.
    RECORD_FIELDS(nextFreeSpin, questSpins, keysRoundSpun)
};

const Value& settings(const Player& player) {
    return player.content().settings("dailyBonus");
}

bool isJackpotOnly(const Value& entry) {
    if (entry["jackpot"])
        return true;
    return std::ranges::any_of(entry["combination"].items(),
                               [](const Value& symbol) { return symbol.toInt() >= FIRST_JACKPOT_SYMBOL; });
}

/// Draws by weight among the entries that the machine can show.
const Value& drawEntry(Player& player, bool isJackpotView) {
    std::vector<const Value*> entries;
    int total = 0;
    for (const Value& entry : settings(player)["payTable"].items()) {
        if (isJackpotView || !isJackpotOnly(entry)) {
            entries.push_back(&entry);
            total += entry["weight"].intOr(1);
        }
    }
    if (entries.empty())
        throw Refusal(Refusal::NOT_FOUND, "the machine has no prizes");
    int roll = player.random().integer(1, total);
    for (const Value* entry : entries) {
        roll -= (*entry)["weight"].intOr(1);
        if (roll <= 0)
            return *entry;
    }
    return *entries.back();
}

void charge(Player& player) {
    const int price = settings(player)["spinPrice"].toInt();
    const bool inCash = settings(player)["spinCostCurrency"].toText() == "cash";
    if (price <= 0)
        throw Refusal("spins are not sold");
    if (-(inCash ? alterCash(player, -price) : alterCoins(player, -price)) != price) {
        // Nothing is kept of a refused call.
        throw Refusal("the balance does not cover the spin");
    }
}

/// The first of jackpot, booster and coins is the prize, as the machine shows it.
void grantPrize(Player& player, const Value& entry) {
    if (const Value& jackpot = entry["jackpot"]) {
        alterCoins(player, jackpot["coins"].toInt());
        player.state<Slots>().questSpins += jackpot["spins"].toInt();
        if (const int hours = jackpot["unlimitedLives"].toInt(); hours > 0)
            grantUnlimitedLives(player, hours * SECONDS_PER_HOUR);
        for (const auto& [name, amount] : jackpot["helpers"].members())
            alterBooster(player, name, amount.toInt());
    } else if (const std::string helper = entry["award"]["helper"].toText(); !helper.empty()) {
        alterBooster(player, helper, 1);
    } else {
        alterCoins(player, entry["award"]["coins"].toInt());
    }
}

Value spin(Player& player, const Params& params) {
    Slots& slots = player.state<Slots>();
    const bool isPaid = params["paid"].toBool();
    if (isPaid) {
        charge(player);
    } else if (params["quest"].toBool()) {
        if (slots.questSpins <= 0)
            throw Refusal("no spin has been won");
        --slots.questSpins;
    } else {
        if (!slots.nextFreeSpin.isOver(player.now()))
            throw Refusal("the free spin is not due");
        slots.nextFreeSpin = Deadline::after(player.now(), settings(player)["freeSpinSeconds"].toInt());
    }
    const Value& entry = drawEntry(player, isPaid && params["jackpot"].toBool());
    grantPrize(player, entry);
    return entry["id"];
}

/// The pay table as the game sees it: without the odds.
Value machineConfig(const Player& player) {
    Value payTable = Value::list();
    for (Value entry : settings(player)["payTable"].items()) {
        entry.erase("weight");
        payTable.push(entry);
    }
    Value config = Value::object({{"payTable", payTable}});
    for (const char* key : {"spinPrice", "spinCostCurrency", "returnDays", "returnDaysCurrency", "friendBonus",
                            "maxFriendsBonus", "friendBonusCurrency"})
        config.set(key, settings(player)[key]);
    return config;
}

void describe(Player& player, Value& answer) {
    const Slots& slots = player.state<Slots>();
    const bool isFree = slots.nextFreeSpin.isOver(player.now());
    answer.set("dailyBonus", Value::object({{"config", machineConfig(player)},
                                            {"freeSpin", isFree},
                                            {"timeOut", isFree ? 0 : slots.nextFreeSpin.secondsLeft(player.now())},
                                            {"returnDays", 0}}));
}

void merge(Slots& account, const Slots& guest) {
    account.questSpins += guest.questSpins;
}

} // namespace

void grantSpins(Player& player, int spins) {
    player.state<Slots>().questSpins += std::max(0, spins);
}

void grantKeysSpin(Player& player, int round) {
    Slots& slots = player.state<Slots>();
    if (round > slots.keysRoundSpun) {
        slots.keysRoundSpun = round;
        ++slots.questSpins;
    }
}

void addDailyBonus(Features& features) {
    features.onInit(describe);
    features.onMerge(merge);
    features.on("single/awardDailyBonus", spin);
}

} // namespace lumbrook::standin
