#pragma once

#include "platform/data/Record.h"
#include "platform/services/AdvertServices.h"

namespace lumbrook {

/// A placement: one spot of the game where an advert may be offered, with its awards, its waits and its limit.
class AdTriggerVO {
public:
    struct Award {
        std::string name; // "coins", "life" or a booster.
        std::string type; // "helper" for a booster.
        int amount = 0;
        std::optional<int> unlimitedFor; // Seconds of unlimited lives that a "life" award may name.
        RECORD_FIELDS(name, type, amount, unlimitedFor)
    };

    // The kinds of advert that a position plays.
    static constexpr const char* REWARDED = "rewarded";
    static constexpr const char* INTERSTITIAL = "interstitial";

    static constexpr const char* OUT_OF_MOVES_PANEL = "outOfMoves";
    static constexpr const char* ADD_GEMS = "addGems";
    static constexpr const char* BUY_LIVES_PANEL = "buyLivesPanel";
    // Those that give a booster away.
    static constexpr const char* ADD_GUIDE = "addGuide";
    static constexpr const char* ADD_BOMBS = "addBombs";
    static constexpr const char* ADD_MOVES_BONUS = "addMovesBonus";
    static constexpr const char* ADD_RAINBOW = "addRainbow";
    static constexpr const char* ADD_ROCKET = "addRocket";
    static constexpr const char* ADD_SMASH = "addSmash";
    static constexpr const char* ADD_FAIRY = "addFairy";
    static constexpr const char* ADD_UNDO = "addUndo";
    // Named by the server, and asked for by no screen of this game.
    static constexpr const char* DQ_SLOT_MACHINE = "dqSlotMachine";
    static constexpr const char* DOUBLE_COINS = "doubleCoins";
    static constexpr const char* RETURN_TO_MAP = "returnToMap";

    /// The placement that gives a booster away, such as "addRocket".
    static std::string placementFor(std::string_view booster);

    AdTriggerVO(std::string name, const Value& record);

    std::string name;
    std::string position; // "rewarded" or "interstitial".
    bool adshow = false;  // Without it the placement is granted with no advert.
    int minLevel = 0;
    int cooldown = 0; // Seconds before the first show.
    int duration = 0; // Seconds after each show.
    int cap = 0;      // The most shows until the placements are loaded again.
    std::vector<Award> awards;
    // Sent with some placements, and of no effect here.
    Value showPercentage;
    Value outOfMovesCounters;
    RECORD_FIELDS(name, position, adshow, minLevel, cooldown, duration, cap, awards, showPercentage, outOfMovesCounters)

    /// Unset for a position that no advert plays in.
    std::optional<AdKind> kind() const;
    bool isAvailable() const;
    /// Null when there is none.
    const Award* getAwardDataByName(std::string_view awardName) const;

    /// Starts the wait that follows a show.
    void resetCooldown();
    /// Counts a show.
    void increaseCap();
    /// Counts one second of the wait. A wait of none still lasts one.
    void updateCooldown();

private:
    double _currCooldown = 0; // Seconds left.
    bool _isReadyByCooldown = false;
    int _currCap = 0; // Shows so far.
};

} // namespace lumbrook
