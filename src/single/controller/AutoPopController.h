#pragma once

#include "platform/data/Value.h"
#include "single/events/OpenPanelEvent.h"
#include "single/model/vos/GameEndData.h"

#include <deque>
#include <functional>
#include <optional>
#include <set>

namespace lumbrook {

/// Decides what greets the player on arrival at the map or a treasure screen (the level's result, offers, friends,
/// quests), and shows it one pop-up at a time.
class AutoPopController {
public:
    /// An event waiting its turn.
    struct QueuedEvent {
        std::string_view type;
        InitObj initObj;
        std::function<void()> send;
    };

    /// The server's rules, by key; absent after a start without its answer.
    static inline Value AUTO_POP;
    /// Clear it when leaving for a level or another screen.
    static inline std::deque<QueuedEvent> events;
    /// The intros that have been shown in this run: "treasureHunt", "treasureClimb", "treasureChests", "tourneyIntro".
    static inline std::set<std::string, std::less<>> oneTimeFlags;
    /// The result of the level that ended last, until the next arrival uses it.
    static inline std::optional<GameEndData> gameEndObj;
    /// Level results seen since launch while the tournament's leaderboard has a rule.
    static inline int tourneyGameAttemptsCounter = 0;
    /// What has been offered in the launch period, which lasts until the player first leaves the map; then none.
    static inline std::optional<std::set<std::string, std::less<>>> launchTimeFlags{std::in_place};

    /// Holds a level's result for the next arrival.
    static void registerGameEndData(const GameEndData& gameEndData);
    static void showAutoPopElements();
    /// Sends the head of the queue when no pop-up is open, and comes back 100 ms later while anything waits.
    static void executePendingEvents();
    /// Ends the launch period, in which some offers are made once.
    static void clearJustLaunched();
    /// The map asks before it shows the store's banners; there are none on phones.
    static bool showMobileBanners() { return false; }
    static bool isQueued(OpenPanelEvent::Type panel);

private:
    friend class Arrival;

    /// Judges the server's rule of a key for the level just played.
    static bool showAutoPopupPanel(const std::string& key, int levelNo = 0, bool fbLoginRequired = true);
};

} // namespace lumbrook
