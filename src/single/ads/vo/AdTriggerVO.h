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
        RECORD_FIELDS(name, type, amount)
    };

    static constexpr const char* OUT_OF_MOVES_PANEL = "outOfMoves";
    static constexpr const char* ADD_GEMS = "addGems";
    static constexpr const char* BUY_LIVES_PANEL = "buyLivesPanel";

    /// The placement that gives a booster away, such as "addRocket".
    static std::string placementFor(std::string_view booster);

    explicit AdTriggerVO(const Value& record);

    std::string name;
    std::string position; // "rewarded" or "interstitial".
    bool adshow = false;  // Without it the placement is granted with no advert.
    int minLevel = 0;
    int cooldown = 0; // Seconds before the first show.
    int duration = 0; // Seconds after each show.
    int cap = 0;      // The most shows until the placements are loaded again.
    std::vector<Award> awards;
    RECORD_FIELDS(name, position, adshow, minLevel, cooldown, duration, cap, awards)

    /// Unset for a position that no advert plays in.
    std::optional<AdKind> kind() const;
    bool isAvailable() const;
    /// Null when there is none.
    const Award* getAwardDataByName(std::string_view awardName) const;

    /// Counts a show and starts the wait that follows it.
    void startWaiting();
    /// Counts one second of the wait.
    void updateCooldown();

private:
    int _secondsToWait = 0; // Every wait lasts at least one tick.
    int _shows = 0;
};

} // namespace lumbrook
