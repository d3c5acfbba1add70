/*
 * Defines the request that opens a panel: the constant chosen as event type names the panel, and
 * the fields carry its data, an optional offset and whether the background is locked. Centring and
 * fitting are constants of the type, so a sender has no say in them.
 */
#pragma once

#include "core/vos/InitObj.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Event.h"

#include <optional>

namespace lumbrook {

/// A request to open a panel, whose id is the event's type. Panels are always centred and fitted to the stage.
struct OpenPanelEvent : Event {
    using Type = EventType<OpenPanelEvent>;

    static constexpr Type ADD_CURRENCY_PANEL{"addCurrencyPanel"};
    static constexpr Type ADD_LIVES_PANEL{"addLivesPanel"};
    static constexpr Type CAMP_UPGRADE_PANEL{"campUpgradePanel"};
    static constexpr Type CONFIRM_BUY_PANEL{"confirmBuyPanel"};
    static constexpr Type CROSS_PROMOTION_PANEL{"crossPromotionPanel"};
    static constexpr Type DAILY_BONUS_PANEL{"dailyBonusPanel"};
    static constexpr Type DAILY_QUEST_END_PANEL{"dailyQuestEndPanel"};
    static constexpr Type DAILY_QUEST_MISSED_PANEL{"dailyQuestMissedPanel"};
    static constexpr Type DAILY_QUEST_PANEL{"dailyQuestPanel"};
    static constexpr Type DEALS_PANEL{"dealsPanel"};
    static constexpr Type FB_CONNECTING_PANEL{"fbConnectingPanel"};
    static constexpr Type GIFTS_PANEL{"giftsPanel"};
    static constexpr Type INVITE_FRIENDS_PANEL{"inviteFriendsPanel"};
    static constexpr Type KEYS_PANEL{"keysPanel"};
    static constexpr Type LEVEL_END_PANEL{"levelEndPanel"};
    // The text is "levelStarPanel" and differs from the constant's name. Code that needs the id
    // should go through the constant rather than spell it out.
    static constexpr Type LEVEL_START_PANEL{"levelStarPanel"};
    static constexpr Type LIKE_PANEL{"likePanel"};
    static constexpr Type LOCALES_PANEL{"localesPanel"};
    static constexpr Type MORE_PANEL{"morePanel"};
    static constexpr Type NEED_BOOST_PANEL{"needBoostPanel"};
    static constexpr Type PASSED_FRIEND_PANEL{"passedFriendPanel"};
    static constexpr Type PERMANENT_HELPER_PANEL{"permanentHelperPanel"};
    static constexpr Type PERMISSIONS_PANEL{"permissionsPanel"};
    static constexpr Type PROFILE_PANEL{"profilePanel"};
    // Here too the text, "progressivePanelsPanel", can't be derived from the constant's name.
    static constexpr Type PROGRESSIVE_SALE_PANEL{"progressivePanelsPanel"};
    static constexpr Type QUEST_INTRO_PANEL{"questIntroPanel"};
    static constexpr Type RATE_PANEL{"ratePanel"};
    static constexpr Type SALE_PANEL{"salePanel"};
    static constexpr Type SEND_LIVES_PANEL{"sendLivesPanel"};
    static constexpr Type SHARE_PANEL{"sharePanel"};
    static constexpr Type TOP_PASSED_PANEL{"topPassedPanel"};
    static constexpr Type TOURNEY_INTRO_PANEL{"tourneyIntroPanel"};
    static constexpr Type TOURNEY_PANEL{"tourneyPanel"};
    static constexpr Type TUTORIAL_PANEL{"tutorialPanel"};
    static constexpr Type UNLOCK_PANEL{"unlockPanel"};
    static constexpr Type UPDATE_PANEL{"updatePanel"};
    // The id reads "vipeLoungePanel"; whatever is matched against it by text needs exactly this
    // spelling.
    static constexpr Type VIP_LOUNGE_PANEL{"vipeLoungePanel"};
    static constexpr Type WELCOME_PANEL{"welcomePanel"};

    InitObj initObj;
    // Left empty unless a sender sets it, so "no offset" stays distinct from a zero one.
    std::optional<Point> offset;
    // Whatever a sender would ask, a panel is centred on the stage and shrunk to fit it.
    static constexpr bool centerOnScreen = true;
    // Being static constexpr, the two flags can't be assigned, yet they are read with the same
    // syntax as the ordinary fields of OpenAlertEvent, so code written for either event type can
    // use both.
    static constexpr bool fitToScreen = true;
    // The one display flag that a sender can change for a panel. Alerts have no such field,
    // because they always block what is behind them.
    bool lockBackground = true;
};

} // namespace lumbrook
