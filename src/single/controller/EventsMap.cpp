/*
 * Turns a request event into an open alert or panel. Two constant tables pair an event id with a
 * function that makes the matching view, and setUp() subscribes one listener per row. When a
 * request arrives, its listener makes a new view, copies the request's placement and data into
 * PanelOptions and hands both to the pop-up manager. The same tables supply the id lists, so a row
 * added to one of them is both routed and listed without further code.
 */
#include "single/controller/EventsMap.h"

#include "core/managers/PopUpManager.h"
#include "single/controller/Context.h"
#include "single/events/OpenAlertEvent.h"
#include "single/events/OpenPanelEvent.h"
#include "single/view/alerts/level/ExitGameAlert.h"
#include "single/view/alerts/level/LevelGoalAlert.h"
#include "single/view/alerts/level/MovesBlowAlert.h"
#include "single/view/alerts/level/NoPossibleMovesAlert.h"
#include "single/view/alerts/level/OutOfMovesAlert.h"
#include "single/view/alerts/level/OutOfTimeAlert.h"
#include "single/view/alerts/level/PausedGameAlert.h"
#include "single/view/alerts/quests/QuestOverAlert.h"
#include "single/view/alerts/shop/AwardCoinAlert.h"
#include "single/view/alerts/shop/NoCurrencyAlert.h"
#include "single/view/alerts/shop/NoLivesAlert.h"
#include "single/view/alerts/system/ConnectAlert.h"
#include "single/view/alerts/system/IDFAConsentAlert.h"
#include "single/view/alerts/system/LogoutAlert.h"
#include "single/view/alerts/system/OfflineAlert.h"
#include "single/view/alerts/system/ServerErrorAlert.h"
#include "single/view/alerts/system/UpdateAppAlert.h"
#include "single/view/panels/PermanentHelperPanel.h"
#include "single/view/panels/PlainPanel.h"
#include "single/view/panels/ProfilePanel.h"
#include "single/view/panels/level/LevelEndPanel.h"
#include "single/view/panels/level/LevelStartPanel.h"
#include "single/view/panels/map/CampUpgradePanel.h"
#include "single/view/panels/map/UnlockPanel.h"
#include "single/view/panels/more/CrossPromotionPanel.h"
#include "single/view/panels/more/MorePanel.h"
#include "single/view/panels/more/RatePanel.h"
#include "single/view/panels/more/UpdatePanel.h"
#include "single/view/panels/quests/DailyBonusPanel.h"
#include "single/view/panels/quests/DailyQuestEndPanel.h"
#include "single/view/panels/quests/DailyQuestMissedPanel.h"
#include "single/view/panels/quests/DailyQuestPanel.h"
#include "single/view/panels/quests/KeysPanel.h"
#include "single/view/panels/quests/QuestIntroPanel.h"
#include "single/view/panels/quests/TourneyIntroPanel.h"
#include "single/view/panels/quests/TourneyPanel.h"
#include "single/view/panels/settings/LocalesPanel.h"
#include "single/view/panels/shop/AddCurrencyPanel.h"
#include "single/view/panels/shop/AddLivesPanel.h"
#include "single/view/panels/shop/ConfirmBuyPanel.h"
#include "single/view/panels/shop/NeedBoostPanel.h"
#include "single/view/panels/shop/ProgressiveSalePanel.h"
#include "single/view/panels/shop/SalePanel.h"
#include "single/view/panels/shop/SpecialSalePanel.h"
#include "single/view/panels/shop/VipLoungePanel.h"
#include "single/view/panels/social/FBConnectingPanel.h"
#include "single/view/panels/social/GiftsPanel.h"
#include "single/view/panels/social/PassedFriendPanel.h"
#include "single/view/panels/social/RegisteredSocialPanels.h"
#include "single/view/panels/social/SendLivesPanel.h"
#include "single/view/panels/social/SharePanel.h"
#include "single/view/panels/social/TopPassedPanel.h"
#include "single/view/panels/social/WelcomePanel.h"
#include "single/view/panels/tutorial/TutorialPanel.h"

namespace lumbrook {

namespace {

// The Request parameter ties an id to the event class that its listener receives, so alerts and
// panels share this code while each keeps the fields of its own request.
template <class Request>
struct Route {
    EventType<Request> id;
    // A plain function pointer allows the tables to be constexpr, and no view is constructed until
    // open() calls it.
    Ref<Panel> (*create)();
    // Applies to rows with two values. A third value overrides it, as TOP_PASSED_PANEL does in
    // order to slide in from the top.
    PanelTransition transition = PopUpManager::PANEL_SLIDE_BOTTOM;
};

// Gives the view classes makers of one common type: create<OfflineAlert> makes an OfflineAlert and
// returns it as a Ref<Panel>. T must therefore convert to Panel and be constructible without
// arguments; the data for one particular opening travels in initObj instead.
template <class T>
Ref<Panel> create() {
    return make<T>();
}

// The listeners hold references to these rows, which is why the table stands at namespace scope,
// where it lasts as long as the program. An id belongs in one row only, since setUp() subscribes
// once per row. The position of a row matters for the order of alertIds(), not for which class an
// id opens.
constexpr Route<OpenAlertEvent> ALERTS[] = {
    // The application's own.
    {OpenAlertEvent::CONNECT_ALERT, create<ConnectAlert>},
    {OpenAlertEvent::IDFA_CONSENT_ALERT, create<IDFAConsentAlert>},
    {OpenAlertEvent::LOGOUT_ALERT, create<LogoutAlert>},
    {OpenAlertEvent::OFFLINE_ALERT, create<OfflineAlert>},
    {OpenAlertEvent::SERVER_ERROR_ALERT, create<ServerErrorAlert>},
    {OpenAlertEvent::UPDATE_APP_ALERT, create<UpdateAppAlert>},

    // In a level.
    {OpenAlertEvent::EXIT_GAME_ALERT, create<ExitGameAlert>},
    {OpenAlertEvent::LEVEL_GOAL_ALERT, create<LevelGoalAlert>},
    {OpenAlertEvent::MOVES_BLOW_ALERT, create<MovesBlowAlert>},
    {OpenAlertEvent::NO_POSSIBLE_MOVES_ALERT, create<NoPossibleMovesAlert>},
    {OpenAlertEvent::OUT_OF_MOVES_ALERT, create<OutOfMovesAlert>},
    {OpenAlertEvent::OUT_OF_TIME_ALERT, create<OutOfTimeAlert>},
    {OpenAlertEvent::PAUSED_GAME_ALERT, create<PausedGameAlert>},

    // The shop. Phones give no coins for active play, so its award only closes.
    {OpenAlertEvent::AWARD_COIN_ALERT, create<AwardCoinAlert>},
    {OpenAlertEvent::NO_CURRENCY_ALERT, create<NoCurrencyAlert>},
    {OpenAlertEvent::NO_LIVES_ALERT, create<NoLivesAlert>},

    // Quests.
    {OpenAlertEvent::QUEST_OVER_ALERT, create<QuestOverAlert>},
};

// Works like ALERTS, with panel requests. An id and its class need not share a name: DEALS_PANEL
// opens SpecialSalePanel, so look the class up here rather than deriving it from the id.
constexpr Route<OpenPanelEvent> PANELS[] = {
    // Around a level.
    {OpenPanelEvent::LEVEL_END_PANEL, create<LevelEndPanel>},
    {OpenPanelEvent::LEVEL_START_PANEL, create<LevelStartPanel>},
    {OpenPanelEvent::PERMANENT_HELPER_PANEL, create<PermanentHelperPanel>},

    // The map.
    {OpenPanelEvent::CAMP_UPGRADE_PANEL, create<CampUpgradePanel>},
    {OpenPanelEvent::PROFILE_PANEL, create<ProfilePanel>},
    {OpenPanelEvent::UNLOCK_PANEL, create<UnlockPanel>},

    // The shop.
    {OpenPanelEvent::ADD_CURRENCY_PANEL, create<AddCurrencyPanel>},
    {OpenPanelEvent::ADD_LIVES_PANEL, create<AddLivesPanel>},
    {OpenPanelEvent::CONFIRM_BUY_PANEL, create<ConfirmBuyPanel>},
    {OpenPanelEvent::DEALS_PANEL, create<SpecialSalePanel>},
    {OpenPanelEvent::NEED_BOOST_PANEL, create<NeedBoostPanel>},
    {OpenPanelEvent::PROGRESSIVE_SALE_PANEL, create<ProgressiveSalePanel>},
    {OpenPanelEvent::SALE_PANEL, create<SalePanel>},
    {OpenPanelEvent::VIP_LOUNGE_PANEL, create<VipLoungePanel>},

    // Friends.
    {OpenPanelEvent::FB_CONNECTING_PANEL, create<FBConnectingPanel>},
    {OpenPanelEvent::GIFTS_PANEL, create<GiftsPanel>},
    {OpenPanelEvent::INVITE_FRIENDS_PANEL, create<InviteFriendsPanel>},
    {OpenPanelEvent::LIKE_PANEL, create<LikePanel>},
    {OpenPanelEvent::PASSED_FRIEND_PANEL, create<PassedFriendPanel>},
    {OpenPanelEvent::PERMISSIONS_PANEL, create<PermissionsPanel>},
    {OpenPanelEvent::SEND_LIVES_PANEL, create<SendLivesPanel>},
    {OpenPanelEvent::SHARE_PANEL, create<SharePanel>},
    {OpenPanelEvent::TOP_PASSED_PANEL, create<TopPassedPanel>, PopUpManager::PANEL_SLIDE_TOP},
    {OpenPanelEvent::WELCOME_PANEL, create<WelcomePanel>},

    // Quests.
    {OpenPanelEvent::DAILY_BONUS_PANEL, create<DailyBonusPanel>},
    {OpenPanelEvent::DAILY_QUEST_END_PANEL, create<DailyQuestEndPanel>},
    {OpenPanelEvent::DAILY_QUEST_MISSED_PANEL, create<DailyQuestMissedPanel>},
    {OpenPanelEvent::DAILY_QUEST_PANEL, create<DailyQuestPanel>},
    {OpenPanelEvent::KEYS_PANEL, create<KeysPanel>},
    {OpenPanelEvent::QUEST_INTRO_PANEL, create<QuestIntroPanel>},
    {OpenPanelEvent::TOURNEY_INTRO_PANEL, create<TourneyIntroPanel>},
    {OpenPanelEvent::TOURNEY_PANEL, create<TourneyPanel>},

    // Settings and other games.
    {OpenPanelEvent::CROSS_PROMOTION_PANEL, create<CrossPromotionPanel>},
    {OpenPanelEvent::LOCALES_PANEL, create<LocalesPanel>},
    {OpenPanelEvent::MORE_PANEL, create<MorePanel>},
    {OpenPanelEvent::RATE_PANEL, create<RatePanel>},
    {OpenPanelEvent::UPDATE_PANEL, create<UpdatePanel>},

    // Tutorials open their panel themselves, with a fade; the route is there for anyone who asks for it by id.
    {OpenPanelEvent::TUTORIAL_PANEL, create<TutorialPanel>},
};

// An alert request hands over no lockBackground, so that option keeps the default of PanelOptions.
PanelOptions placementOf(const OpenAlertEvent& request) {
    return {.centerOnScreen = request.centerOnScreen, .fitToScreen = request.fitToScreen};
}

// The counterpart for panels, whose requests also decide whether the background is locked. A new
// placement flag must be copied here, and above if alerts have it too, or it never reaches the
// pop-up manager.
PanelOptions placementOf(const OpenPanelEvent& request) {
    return {.centerOnScreen = request.centerOnScreen,
            .fitToScreen = request.fitToScreen,
            .lockBackground = request.lockBackground};
}

// The common path of alerts and panels. A request for OFFLINE_ALERT, for example, takes its two
// flags from placementOf(), the id's name and the default bottom slide from the row, and initObj
// and the offset from the request; a new OfflineAlert then goes to the pop-up manager with them.
template <class Request>
void open(const Route<Request>& route, const Request& request) {
    // The request's type picks the overload at compile time.
    PanelOptions options = placementOf(request);
    options.id = route.id.name;
    options.transition = route.transition;
    options.initObj = request.initObj;
    options.offsets = request.offset;
    // The view is made anew for each request, so two requests for one id produce two objects, and
    // nothing carries over from an earlier opening.
    Context::popUpManager().createPanel(route.create(), std::move(options));
}

// Takes either table, whatever its length. The string views own no text but point at the names in
// the rows, so the routes passed in must outlive the result. Row order is kept: for ALERTS the
// list runs from the name of CONNECT_ALERT to that of QUEST_OVER_ALERT.
std::vector<std::string_view> idsOf(const auto& routes) {
    std::vector<std::string_view> ids;
    for (const auto& route : routes)
        ids.push_back(route.id.name);
    return ids;
}

} // namespace

std::vector<std::string_view> EventsMap::alertIds() {
    return idsOf(ALERTS);
}

std::vector<std::string_view> EventsMap::panelIds() {
    return idsOf(PANELS);
}

// The dispatcher is borrowed, not owned, and must still exist when setUp() subscribes to it.
// InjectorMap passes the GameApp.
EventsMap::EventsMap(EventDispatcher* dispatcher) : _dispatcher(dispatcher) {
    // Refusing null here lets setUp() use the pointer without a test of its own.
    if (!_dispatcher)
        throw std::invalid_argument("EventsManager: Invalid dispatcher");
}

void EventsMap::setUp() {
    // The capture refers to the table row itself, not to the loop variable, so it stays valid
    // after the loop has ended.
    for (const auto& route : ALERTS)
        _dispatcher->on(route.id, this, [&route](const OpenAlertEvent& request) { open(route, request); });
    for (const auto& route : PANELS)
        _dispatcher->on(route.id, this, [&route](const OpenPanelEvent& request) { open(route, request); });
}

} // namespace lumbrook
