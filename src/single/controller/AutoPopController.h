#pragma once

#include "platform/data/Value.h"
#include "single/events/OpenPanelEvent.h"

#include <deque>
#include <functional>
#include <set>

namespace lumbrook {

struct GameEndData;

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

    /// Holds a level's result for the next arrival.
    static void registerGameEndData(const GameEndData& gameEndData);
    static void showAutoPopElements();
    /// Ends the launch period, in which some offers are made once.
    static void clearJustLaunched();
    /// The map asks before it shows the store's banners; there are none on phones.
    static bool showMobileBanners() { return false; }
    static bool isQueued(OpenPanelEvent::Type panel);

private:
    static void executePendingEvents();
};

} // namespace lumbrook
