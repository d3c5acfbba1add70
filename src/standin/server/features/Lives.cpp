/*
 * Keeps a count of lives that grows with time but is brought up to date only when it is needed.
 * currentLives adds the growth until now, and the functions that change lives, slots or unlimited
 * time go through it first. lastRefill ties the calls together: buyLives records what a refill
 * took, refundRefill gives it back, and removeLife ends the chance of that.
 */
#include "standin/server/features/Lives.h"

#include "standin/server/Deadline.h"
#include "standin/server/Features.h"
#include "standin/server/Rewards.h"
#include "standin/server/features/Boosters.h"

namespace lumbrook::standin {

namespace {

constexpr int DEFAULT_SECONDS_PER_LIFE = 1800;

// What a refill took, as positive amounts: one booster from the stock or, failing that, coins.
struct RefillCharge {
    int coins = 0;
    int stock = 0;
    RECORD_FIELDS(coins, stock)
};

struct Lives {
    static constexpr const char* NAME = "lives";

    // The fraction is the progress towards the next life: at 1800 seconds a life, 2.5 is 900
    // seconds from 3.
    double lives = 0;
    int slots = 0;
    std::int64_t countedAt = 0;
    Deadline unlimited;
    std::optional<RefillCharge> lastRefill; // Until a life is spent.
    RECORD_FIELDS(lives, slots, countedAt, unlimited, lastRefill)

    void start(const ServerContent& content) { lives = slots = content.settings("newPlayer")["lifeSlots"].toInt(); }
};

/// The player's lives, with what has grown back until now. Nothing grows while unlimited lives run.
Lives& currentLives(Player& player) {
    Lives& state = player.state<Lives>();
    const int configured = player.content().config("FREE_LIFE_TIME").toInt();
    const double millisPerLife = 1000.0 * (configured > 0 ? configured : DEFAULT_SECONDS_PER_LIFE);
    // Growth starts at the later of the last count and the end of unlimited lives. If they end 600
    // seconds after the last count and now is 1500 seconds after it, 900 seconds count. While they
    // run, this is negative.
    const std::int64_t grownFor = player.now() - std::max(state.countedAt, state.unlimited.at);
    if (grownFor > 0)
        state.lives = std::min<double>(state.slots, state.lives + static_cast<double>(grownFor) / millisPerLife);
    state.countedAt = player.now();
    return state;
}

Value describe(Player& player) {
    const Lives& state = currentLives(player);
    return Value::object({{"lives", state.lives},
                          {"lifeSlots", state.slots},
                          {"freeLives", state.unlimited.secondsLeft(player.now())},
                          {"timeStamp", player.now()}});
}

void removeLife(Player& player) {
    grantLives(player, -1);
    player.state<Lives>().lastRefill.reset();
}

void buyLives(Player& player) {
    refillLives(player);
    std::optional<RefillCharge>& charge = player.state<Lives>().lastRefill;
    // With no life spent since the last refill, this is the same call arriving again.
    if (charge)
        return;
    // The result is read as the change really made, so a stock of 0 means that no booster was
    // there to take and coins are charged.
    charge = RefillCharge{.stock = -alterBooster(player, LIFE_REFILL, -1)};
    if (charge->stock == 0)
        charge->coins = -alterCoins(player, -boosterPrice(player, LIFE_REFILL));
}

// Slots and unlimited time keep the better of the two: a guest with 3 of 5 lives joining an
// account with 8 slots leaves 3 of 8.
void merge(Lives& account, const Lives& guest) {
    // The guest's are the lives that the player has been looking at.
    const Lives before = std::exchange(account, guest);
    account.slots = std::max(account.slots, before.slots);
    account.unlimited.at = std::max(account.unlimited.at, before.unlimited.at);
}

} // namespace

// While unlimited lives run this does nothing, so no life is lost then either.
void grantLives(Player& player, int lives) {
    Lives& state = currentLives(player);
    if (state.unlimited.isOver(player.now()))
        state.lives = std::clamp<double>(state.lives + lives, 0, state.slots);
}

void refillLives(Player& player) {
    grantLives(player, player.state<Lives>().slots);
}

void grantLifeSlots(Player& player, int slots) {
    Lives& state = currentLives(player);
    const int most = player.content().config("MAX_LIVES_SLOTS").toInt();
    // The outer max keeps slots that are already above the limit: with a limit of 6, 4 + 3 gives
    // 6, but 8 stays 8.
    state.slots = std::max(state.slots, std::min(state.slots + slots, most));
}

void grantUnlimitedLives(Player& player, std::int64_t seconds) {
    Lives& state = currentLives(player);
    // The growth has to be added before this moves the deadline; afterwards that time would count
    // as unlimited and be lost.
    state.unlimited.extend(player.now(), seconds);
    state.lastRefill.reset();
}

void refundRefill(Player& player) {
    // The charge is cleared as it is read, so a second call gives nothing back.
    if (const auto charge = std::exchange(player.state<Lives>().lastRefill, std::nullopt)) {
        alterCoins(player, charge->coins);
        alterBooster(player, LIFE_REFILL, charge->stock);
    }
}

void addLives(Features& features) {
    features.onInit([](Player& player, Value& answer) { answer.set("lives", describe(player)); });
    features.onMerge(merge);
    features.on("single/getLives", describe);
    features.on("single/removeLife", removeLife);
    features.on("single/addLife", [](Player& player) { grantLives(player, 1); });
    features.on("single/buyLives", buyLives);
}

} // namespace lumbrook::standin
