#pragma once

#include "platform/data/Record.h"

namespace lumbrook {

/// The numbers that only some boosters have; 0 where one doesn't.
struct HelperParams {
    int coolDown = 0;    // Seconds between two accepted gifts.
    int amount = 0;      // The stock that one purchase brings.
    int specialCost = 0; // The price during an offer.
    int extraMoves = 0;
    int extraTime = 0;
    RECORD_FIELDS(coolDown, amount, specialCost, extraMoves, extraTime)
};

/// One booster: its entry in the catalogue and the player's stock of it.
struct HelperVO {
    std::string name;
    std::string type;
    int minLevel = 0;
    int cost = 0;
    int temporaryCost = 0; // The normal price while a temporary one is in force, else 0.
    std::string currency;
    bool allowAsGift = false;
    int amount = 0;
    int cooldown = 0; // Seconds until a gift of it can be accepted again; over at 0 or below.
    HelperParams params;
    std::optional<std::vector<std::string>> modes; // The level modes that offer it; unset means all.
    bool forcedInTutorial = false;
    RECORD_FIELDS(name, type, minLevel, cost, temporaryCost, currency, allowAsGift, amount, cooldown, params, modes,
                  forcedInTutorial)
};

} // namespace lumbrook
