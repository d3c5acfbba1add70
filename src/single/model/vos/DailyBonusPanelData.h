#pragma once

namespace lumbrook {

/// Opens the slot machine for spins won elsewhere. Without it the machine offers the daily free spin.
struct DailyBonusPanelData {
    bool isQuest = false; // The daily quest's spins.
    bool isKeys = false;  // The keys' prize.
    bool jackpot = false; // Set by the machine itself for its jackpot view.
};

} // namespace lumbrook
