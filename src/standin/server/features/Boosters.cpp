/*
 * Keeps each player's stock of boosters and the time of the next gift of each, with the catalogue
 * in the game data deciding which names exist. Calls from the game go through namedBooster, which
 * refuses an unknown name, while alterBooster, open to other features, ignores one.
 */
#include "standin/server/features/Boosters.h"

#include "standin/server/Deadline.h"
#include "standin/server/Features.h"
#include "standin/server/Rewards.h"
#include "standin/server/features/Account.h"
#include "standin/server/features/Lives.h"

namespace lumbrook::standin {

namespace {

// The columns of HELPERS that the server reads.
enum CatalogueColumn { BOOSTER_NAME = 0, COST = 2, PARAMS = 6 };

struct Boosters {
    static constexpr const char* NAME = "boosters";

    std::map<std::string, int> stock;
    // By booster name, like the stock. A gift sets it in acceptGift.
    std::map<std::string, Deadline> nextGift;
    RECORD_FIELDS(stock, nextGift)
};

/// Absent for a name that is not in the catalogue.
Value catalogueRow(const Player& player, std::string_view name) {
    for (const Value& row : player.content().data("HELPERS").items()) {
        if (row[BOOSTER_NAME].toText() == name)
            return row;
    }
    // An absent value tests as false, which is how the callers recognise an unknown name.
    return {};
}

std::string namedBooster(const Player& player, const Params& params) {
    std::string name = params.text("helper");
    if (!catalogueRow(player, name))
        throw Refusal("no such booster");
    return name;
}

void acceptGift(Player& player, const std::string& name) {
    if (name == LIFE_REFILL)
        refundRefill(player);
    alterBooster(player, name, 1);
    // The wait comes from the booster's own catalogue row and runs from the time of this call.
    const int wait = catalogueRow(player, name)[PARAMS]["coolDown"].toInt();
    player.state<Boosters>().nextGift[name] = Deadline::after(player.now(), wait);
}

void addHelper(Player& player, const Params& params) {
    const std::string name = namedBooster(player, params);
    // A call without an amount is a gift: one booster, and the wait for the next begins. With an
    // amount, the stock grows and the wait stays as it was.
    if (params["amount"].isAbsent())
        acceptGift(player, name);
    else
        alterBooster(player, name, params.whole("amount"));
}

void describe(Player& player, Value& answer) {
    // A copy, because operator[] below adds an entry for every booster the player lacks. In the
    // state itself those entries would count as a change, and save() would write them.
    Boosters boosters = player.state<Boosters>();
    Value::List& entries = answer.edit("helpers").editItems();
    for (const Value& row : player.content().data("HELPERS").items()) {
        const std::string name = row[BOOSTER_NAME].toText();
        entries.push_back(Value::object({{"name", name},
                                         {"amount", boosters.stock[name]},
                                         {"cooldown", boosters.nextGift[name].secondsLeft(player.now())}}));
    }
}

// Stocks add up, each within the limits of alterCount. The account's own gift times stay, and the
// guest's are dropped.
void merge(Boosters& account, const Boosters& guest) {
    for (const auto& [name, amount] : guest.stock)
        alterCount(account.stock[name], amount);
}

} // namespace

int boosterPrice(const Player& player, std::string_view name) {
    // For an unknown name the row is absent, and so is its column, which toInt() turns into 0.
    return catalogueRow(player, name)[COST].toInt();
}

int alterBooster(Player& player, const std::string& name, int amount) {
    // The catalogue is asked first, since stock[name] would create an entry for an unknown name.
    return catalogueRow(player, name) ? alterCount(player.state<Boosters>().stock[name], amount) : 0;
}

void addBoosters(Features& features) {
    features.onInit(describe);
    features.onMerge(merge);
    features.on("addHelper", addHelper);
    // Taking from an empty stock leaves it at 0 and is not refused.
    features.on("removeHelper",
                [](Player& player, const Params& params) { alterBooster(player, namedBooster(player, params), -1); });
}

} // namespace lumbrook::standin
