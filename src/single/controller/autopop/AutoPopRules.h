#pragma once

#include "platform/data/Record.h"

namespace lumbrook {

/// The server's rules on when a pop-up may show by itself, and the launch period that some of them refer to.
class AutoPopRules {
public:
    /// One rule of the server's "autoPop" object; what is left out does not count.
    struct AutoPopRule {
        bool showAtLaunch = false;
        int showAfterGames = 0;
        int showFirstAfter = 0;
        int showAfterMaxLevel = 0;
        std::optional<std::vector<int>> showAfterLevels;
        int showEveryLevels = 0;
        double showChance = 0;
        bool showOncePerDay = false;
        RECORD_FIELDS(showAtLaunch, showAfterGames, showFirstAfter, showAfterMaxLevel, showAfterLevels, showEveryLevels,
                      showChance, showOncePerDay)
    };

    /// Judges the rule of a key, for the level just played; offline, or without the social login when it is
    /// required, nothing passes. Passing can use up the rule's one time in the launch period or in the day, so ask
    /// last.
    static bool showAutoPopupPanel(const Value& rules, const std::string& key, int levelNo = 0,
                                   bool fbLoginRequired = true);

    /// True the first time that a key is asked for during the launch period, and never afterwards; the key is then
    /// marked in `AutoPopController::launchTimeFlags`.
    static bool takeLaunchTurn(const std::string& key);

private:
    static bool isDue(const AutoPopRule& rule, const std::string& key, int levelNo);
};

} // namespace lumbrook
