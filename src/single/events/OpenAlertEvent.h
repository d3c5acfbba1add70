/*
 * Defines the request that opens an alert: the constant chosen as event type says which alert, and
 * the fields carry its data and placement. Both placement flags can be changed for each event,
 * unlike those of OpenPanelEvent.
 */
#pragma once

#include "core/vos/InitObj.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Event.h"

#include <optional>

namespace lumbrook {

/// A request to open an alert, whose id is the event's type. Alerts always dim and block what lies behind them.
struct OpenAlertEvent : Event {
    using Type = EventType<OpenAlertEvent>;

    static constexpr Type AWARD_COIN_ALERT{"awardCoinAlert"};
    static constexpr Type CONNECT_ALERT{"connectAlert"};
    static constexpr Type EXIT_GAME_ALERT{"exitGameAlert"};
    // Unlike the other ids, this text begins with capitals, so a comparison by text must keep that
    // spelling.
    static constexpr Type IDFA_CONSENT_ALERT{"IDFAConsentAlert"};
    static constexpr Type LEVEL_GOAL_ALERT{"levelGoalAlert"};
    static constexpr Type LOGOUT_ALERT{"logoutAlert"};
    static constexpr Type MOVES_BLOW_ALERT{"movesBlowAlert"};
    static constexpr Type NO_CURRENCY_ALERT{"noCurrencyAlert"};
    static constexpr Type NO_LIVES_ALERT{"noLivesAlert"};
    static constexpr Type NO_POSSIBLE_MOVES_ALERT{"noPossibleMovesAlert"};
    static constexpr Type OFFLINE_ALERT{"offlineAlert"};
    static constexpr Type OUT_OF_MOVES_ALERT{"outOfMovesAlert"};
    static constexpr Type OUT_OF_TIME_ALERT{"outOfTimeAlert"};
    static constexpr Type PAUSED_GAME_ALERT{"pausedGameAlert"};
    static constexpr Type QUEST_OVER_ALERT{"questOverAlert"};
    static constexpr Type SERVER_ERROR_ALERT{"serverErrorAlert"};
    static constexpr Type UPDATE_APP_ALERT{"updateAppAlert"};

    InitObj initObj;
    // Empty means that no offset was given, which a receiver can tell apart from an offset of (0,
    // 0).
    std::optional<Point> offset;
    bool centerOnScreen = true;
    bool fitToScreen = true;
};

} // namespace lumbrook
