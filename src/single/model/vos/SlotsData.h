#pragma once

namespace lumbrook {

/// Opens the slot machine for the spins of a source other than the daily free spin.
struct SlotsData {
    bool isQuest = false; // The daily quest's spins.
    bool isKeys = false;  // The keys' prize.
    bool jackpot = false; // Set by the machine itself for its jackpot view.
};

} // namespace lumbrook
