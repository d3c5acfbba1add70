#pragma once

#include "platform/data/Record.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

/// The keys hidden in bubbles. Collecting a round's worth wins a spin of the slot machine. Only the server keeps the
/// count between runs, so the feature is off after an offline start.
class KeysModel : public Object {
public:
    /// Takes the server's {keysCollected, currentRound}, or none.
    void loadData(const Value& data);
    bool isFeatureEnabled() const;

    /// Hides a key in a plain bubble of the board, if chance has it.
    void setKey(int levelNo);
    void collectKey();
    /// Tells the server of keys collected since it last heard.
    void saveProgress();
    /// Starts the next round.
    void endFeature();

    int keysToCollect() const;
    int keysCollected() const { return _keysCollected; }
    /// For the undo: a count below the target also takes back the waiting prize.
    void setKeysCollected(int count);
    bool prizeWaiting() const { return _prizeWaiting; }
    void setPrizeWaiting(bool waiting) { _prizeWaiting = waiting; }
    int freeSpins() const { return _freeSpins; }
    void setFreeSpins(int spins) { _freeSpins = spins; }

    /// Switches the feature off whatever the configuration says. Nothing in the game sets it.
    bool manualDisable = false;

private:
    struct Config {
        bool enabled = false;
        int minLevel = 0;
        int probability = 0;            // Per cent.
        std::vector<int> keysToCollect; // By round; the last entry serves all later ones.
        RECORD_FIELDS(enabled, minLevel, probability, keysToCollect)
    };

    void checkPrize();

    Config _config;
    int _keysCollected = 0;
    int _round = 1;
    int _freeSpins = 0;
    bool _prizeWaiting = false;
    bool _isSavePending = false;
};

} // namespace lumbrook
