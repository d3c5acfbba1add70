/*
 * Spreads a claim over the player's balances, checking each amount just before granting it, so a
 * Refusal can come after earlier grants.
 */
#include "standin/server/Rewards.h"

#include "standin/server/Params.h"

namespace lumbrook::standin {

void grantRewards(Player& player, const Value& rewards) {
    constexpr std::int64_t SECONDS_PER_HOUR = 3600;

    const Params amounts(rewards);
    if (rewards["coins"])
        alterCoins(player, amounts.whole("coins"));
    if (rewards["spins"])
        grantSpins(player, amounts.whole("spins"));
    // Multiplied in 64 bits: the largest amount, 1'000'000'000 hours, makes 3'600'000'000'000
    // seconds, too many for an int.
    if (rewards["unlimitedLives"])
        grantUnlimitedLives(player, amounts.whole("unlimitedLives") * SECONDS_PER_HOUR);
    for (const Value& entry : rewards["helpers"].items()) {
        const Params booster(entry);
        alterBooster(player, booster.text("helper"), booster.whole("amount"));
    }
}

} // namespace lumbrook::standin
