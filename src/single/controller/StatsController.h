#pragma once

#include "platform/data/Value.h"
#include "platform/tween/Timer.h"

namespace lumbrook {

class AdTriggerVO;
struct RewardsObject;

/// The funnel steps that one payment panel reports.
struct PaymentFunnel {
    std::string_view OPEN;
    std::string_view CLOSE;
    std::string_view PURCHASE_CLICK;
    std::string_view PURCHASE_FAILED;
    std::string_view PURCHASE_SUCCESS;
};

/// The analytics client. It turns what happens in the game into event records, keeps them in the player's entry of
/// the users file and posts them to a relay, at most once each. Events are dropped until initStats() has run.
class StatsController : public Object {
public:
    static constexpr PaymentFunnel GET_COINS_PANEL{"get_coins_panel_open", "get_coins_panel_close",
                                                   "get_coins_purchase_click", "get_coins_fb_panel_cancelled",
                                                   "get_coins_payment_succesful"};
    static constexpr PaymentFunnel SPECIAL_SALE_PANEL{
        "exclusive_offer_panel_open", "exclusive_offer_panel_close", "exclusive_offer_purchase_click",
        "exclusive_offer_fb_panel_cancelled", "exclusive_offer_payment_succesful"};
    static constexpr PaymentFunnel PROGRESSIVE_SALE_PANEL{"vip_sale_panel_open", "vip_sale_panel_close",
                                                          "vip_sale_purchase_click", "vip_sale_fb_panel_cancelled",
                                                          "vip_sale_payment_succesful"};
    static constexpr PaymentFunnel NEW_USER_SALE_PANEL{"bonus_offer_panel_open", "bonus_offer_panel_close",
                                                       "bonus_offer_purchase_click", "bonus_offer_fb_panel_cancelled",
                                                       "bonus_offer_payment_succesful"};
    static constexpr PaymentFunnel VIP_LOUNGE_PANEL{"vip_lounge_panel_open", "vip_lounge_panel_close",
                                                    "vip_lounge_purchase_click", "vip_lounge_fb_panel_cancelled",
                                                    "vip_lounge_payment_succesful"};

    // Names of the scratch values that other classes set.
    static constexpr const char* MOVES_ADDED = "movesAdded";
    static constexpr const char* MOVES_LEFT_AT_ENDING = "movesLeftAtEnding";
    static constexpr const char* BUY_AFTER_COINS_PURCHASE = "buyAfterCoinsPurchase";
    static constexpr const char* BUY_AFTER_CASH_PURCHASE = "buyAfterCashPurchase";

    /// The names of the two instances: the game's own, and the one of clicks on promoted games.
    static constexpr const char* DEFAULT_NAME = "default";
    static constexpr const char* XPROMO_NAME = "xPromo";

    explicit StatsController(std::string name = DEFAULT_NAME) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }

    /// The game's name and the platform, as in "lumbrook_ios".
    static std::string gameID();

    /// The token endpoint only switches recording on; events are posted to the relay endpoint. Only a browser needed
    /// `isBrowserAwsCompat`: on phones it changes nothing.
    void initStats(std::string awsInitEndpoint, std::string awsRelayEndpoint, bool isBrowserAwsCompat = false,
                   const Action& onStatsReady = {});
    void startOnlinePinging();

    /// Starts a new id for the events of one attempt.
    void setRoundHash();
    void setStatsData(std::string_view key, Value data);
    /// Gives the default for a value that is unset, false, 0 or empty.
    Value getStatsData(std::string_view key, Value defaultValue = nullptr) const;

    void addStatsEvent(std::string_view type, Value data, bool sendImmediatly = false);
    /// Posts every waiting event and empties the outbox. Every caller sends the outbox, so `statsObject` is not read.
    void sendStatsEvents(const Value& statsObject = Value());

    void levelStartStat(bool wasRigged = false, bool easyMode = false);
    void levelFailedStat(std::string_view ending, bool isFuuu, bool wasRigged = false, bool easyMode = false);
    void levelCompleteStat(int score, int stars, bool wasRigged = false, bool easyMode = false);
    void helperStat(std::string_view helperId, int cost, bool sendImmediatly = true, bool wasRigged = false,
                    bool easyMode = false);

    void awardStat(std::string_view currency, int value, std::string_view type, bool sendImmediatly = true,
                   bool isPaid = false);
    void awardNeedHelpStat(std::string_view currency, int value, std::string_view type = "need_help_panel",
                           bool sendImmediatly = true);
    // A reward gives one event for each of its parts.
    void awardTreasureChests(const RewardsObject& reward, bool sendImmediatly = true);
    void awardTreasureHunt(const RewardsObject& reward, bool sendImmediatly = true);
    void awardTreasureClimb(const RewardsObject& reward, bool sendImmediatly = true);
    void awardDailyQuest(const RewardsObject& reward, bool sendImmediatly = true);
    void awardTourney(const RewardsObject& reward, bool sendImmediatly = true);
    void awardKeys(bool sendImmediatly = true);
    void awardUpdatePanel(int reward, bool sendImmediatly = true);

    void funnelStat(std::string_view stepId = "", std::string_view subtype = "payment_panel",
                    bool resetFunnelSession = false);
    /// Sends the name and duration of the advert's placement.
    void adShown(const AdTriggerVO& trigger, bool sendImmediatly = true);
    void mobileMergeStat(std::string_view guestId);
    void ratingStat(bool hasRated);
    void xPromoStat(std::string_view destGame, std::string_view slot = "");
    /// A ping of the players online. Only the first ping of a run that asks to be the initial one is.
    void logOnlineUsersStatMobile(bool initialLogin = false);

protected:
    void setUp() override;

private:
    bool isRecording() const;
    void addGameEvent(std::string_view type, Value data, bool sendImmediatly = true);
    void addAttemptEvent(std::string_view type, Value data, bool wasRigged, bool easyMode, bool sendImmediatly = true);
    void addRewards(const RewardsObject& reward, std::string_view awardType, bool sendImmediatly);

    std::string _name;
    std::string _tokenEndpoint;
    std::string _relayEndpoint;
    Value _scratch;
    Value _roundHash = nullptr;
    bool _hasSentInitialPing = false;
    Timer _pingTimer;
};

} // namespace lumbrook
