#pragma once

#include "platform/data/Record.h"

namespace lumbrook {

/// A running sale.
struct SaleCountdown {
    std::string saleId;
    int cooldown = 0; // Seconds left.
    RECORD_FIELDS(saleId, cooldown)
};

/// The gate that holds the player up on the map.
struct GateCountdown {
    int id = 0;       // The lock number.
    int cooldown = 0; // Seconds left.
    RECORD_FIELDS(id, cooldown)
};

/// The player's running countdowns, with a few values that the server keeps beside them.
struct ProfileVO {
    int tournamentCooldown = 0;
    std::vector<Value> trophies;
    std::optional<SaleCountdown> specialSale;
    std::optional<SaleCountdown> progressiveSale;
    std::optional<GateCountdown> mapLock;
    int progressiveSaleCooldown = 0;
    bool rewardedUpdate = false;
    RECORD_FIELDS(tournamentCooldown, trophies, specialSale, progressiveSale, mapLock, progressiveSaleCooldown,
                  rewardedUpdate)
};

} // namespace lumbrook
