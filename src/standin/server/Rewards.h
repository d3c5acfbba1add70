#pragma once

#include "standin/server/Player.h"

/// Giving and taking, for every feature. The game never reports what it gains, so whatever it grants itself the
/// server has to grant too.
namespace lumbrook::standin {

/// Change a balance by a signed amount, never below 0, and give the change that was made.
int alterCoins(Player& player, int amount);
int alterCash(Player& player, int amount);
/// The same for a booster's stock. A name that is not in the catalogue changes nothing.
int alterBooster(Player& player, const std::string& name, int amount);

/// Up to the slots, and not while unlimited lives run.
void grantLives(Player& player, int lives);
void refillLives(Player& player);
void grantLifeSlots(Player& player, int slots);
void grantUnlimitedLives(Player& player, std::int64_t seconds);

/// Spins of the slot machine, for the next spins that the game asks for without paying.
void grantSpins(Player& player, int spins);
/// The spin of a round of keys, once for each round.
void grantKeysSpin(Player& player, int round);

/// Grants the {coins, spins, unlimitedLives (hours), helpers: [{helper, amount}]} of a claim. Throws Refusal when
/// malformed.
void grantRewards(Player& player, const Value& rewards);

} // namespace lumbrook::standin
