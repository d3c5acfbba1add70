#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"

#include <string>

namespace lumbrook {

class Bubble;

/// News of boosters and of gifts from friends, on the global dispatcher.
struct HelperEvent : Event {
    /// The booster was paid for or taken from stock.
    static constexpr EventType<HelperEvent> ACTIVATE_HELPER{"activateHelper"};
    /// It has to act on the board now.
    static constexpr EventType<HelperEvent> USE_HELPER{"useHelper"};
    static constexpr EventType<HelperEvent> HELPER_USED{"helperUsed"};
    static constexpr EventType<HelperEvent> COOLDOWN_TICK{"coolDownTick"};
    static constexpr EventType<HelperEvent> HELPERS_DATA_CHANGE{"helpersDataChange"};
    static constexpr EventType<HelperEvent> MESSAGES_CHANGE{"messagesChange"};

    std::string helper;
    Ref<Bubble> helperBubble; // The target of the smash booster.
    int dragonRow = 0;        // No booster of this game aims at a row.
};

} // namespace lumbrook
