/*
 * Turns happenings in the game into event records, keeps them in an outbox inside the player's
 * stored record, and posts the whole outbox in one call. The public methods build their own
 * members and go through addAttemptEvent and addGameEvent, or straight to addStatsEvent, which
 * adds the common members and queues the result. While isRecording() is false, events are dropped
 * rather than queued. Some values wait in `_scratch` until an event reads them, so they must be
 * set beforehand.
 */
#include "single/controller/StatsController.h"

#include "core/managers/StorageManager.h"
#include "core/service/ServiceCaller.h"
#include "core/utils/DisplayUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/data/Digest.h"
#include "platform/data/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tween.h"
#include "single/ads/vo/AdTriggerVO.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/quests/TourneyModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/model/quests/TreasureHuntModel.h"
#include "single/model/vos/RewardsObject.h"

#include <cmath>

namespace lumbrook {

namespace {

// The outbox's key in the player's record. Events already stored under it would be left behind if
// it were renamed.
constexpr const char* OUTBOX = "awsStats";
// Serves both as the key in `_scratch` and as a member name in the xpromo event, so changing it
// changes what is posted.
constexpr const char* SESSION_HASH = "session_hash";
constexpr const char* FUNNEL_SESSION_HASH = "funnel_session_hash";
constexpr Duration PING_RETRY_DELAY = frames(60);

std::string newSessionHash() {
    return digest::md5(numberToText(runtime().random() * 1e16));
}

// The views returned point at literals, not at the local string, so they stay valid. Other
// platforms give an empty name.
std::string_view platformName() {
    const std::string platform = DisplayUtil::getPlatform();
    return platform == "iOS" ? "facebook_ios" : platform == "Android" ? "facebook_android" : "";
}

// Names outside the table count as boosters: "cash" gives "hard", while a helper's id gives
// "booster".
std::string_view currencyType(std::string_view currency) {
    constexpr std::pair<std::string_view, std::string_view> TYPES[] = {
        {"coins", "soft"}, {"cash", "hard"}, {"lives", "lives"}, {"jackpot", "spin_jackpot"}};
    for (const auto& [name, type] : TYPES) {
        if (name == currency)
            return type;
    }
    return "booster";
}

Value award(std::string_view type, std::string_view name, int value, std::string_view awardType) {
    return Value::object(
        {{"currency_type", type}, {"currency_name", name}, {"currency_val", value}, {"award_type", awardType}});
}

// The default branch also catches a round that is no quest at all, so callers check `isQuest`
// first.
const SeededQuestModel& runningQuest() {
    switch (Context::gameModel().questType) {
    case GameModel::QUEST_TREASURE_HUNT:
        return Context::treasureHuntModel();
    case GameModel::QUEST_TREASURE_CLIMB:
        return Context::treasureClimbModel();
    default:
        return Context::dailyQuestModel();
    }
}

// A key that the target already has is overwritten, so whatever is added last wins.
void addMembers(Value& target, const Value& source) {
    for (const auto& [key, value] : source.members())
        target.set(key, value);
}

} // namespace

std::string StatsController::gameID() {
    // On iOS this gives "lumbrook_ios".
    return StringUtil::toLowerCase(SetupMap::GAME_NAME + "_" + DisplayUtil::getPlatform());
}

void StatsController::setUp() {
    Object::setUp();
    // Drawn once at set-up, so the events that carry it can be grouped by run.
    setStatsData(SESSION_HASH, newSessionHash());
}

void StatsController::initStats(std::string awsInitEndpoint, std::string awsRelayEndpoint, bool /*isBrowserAwsCompat*/,
                                const Action& onStatsReady) {
    _tokenEndpoint = std::move(awsInitEndpoint);
    _relayEndpoint = std::move(awsRelayEndpoint);
    // The action runs within this call or not at all; with statistics off or no relay endpoint the
    // caller hears nothing.
    if (SetupMap::SEND_STATS && !_relayEndpoint.empty())
        onStatsReady();
}

void StatsController::startOnlinePinging() {
    // Drops a retry that is still pending, so that calling this again does not leave two chains of
    // retries.
    killDelayedCalls(this, &StatsController::startOnlinePinging);
    // Seconds, a fraction too. A negative interval counts as none: a repeating timer of negative length would ping on
    // every frame.
    const double intervalSeconds = Context::config()["ONLINE_USER_PING"].toNumber();
    // Written as a negated comparison so that NaN, for which every comparison is false, also lands
    // in the retry. The config is then read again after the delay.
    if (!(intervalSeconds > 0)) {
        delayedCall(PING_RETRY_DELAY, {this, &StatsController::startOnlinePinging});
        return;
    }
    // The exchange hands over INITIAL_PING and clears it, so a later restart of the pinging does
    // not report a login again.
    logOnlineUsersStatMobile(std::exchange(SetupMap::INITIAL_PING, false));
    // An interval of 0.5 becomes 500 milliseconds; rounding comes after the multiplication, so the
    // fraction is kept.
    _pingTimer.start(std::llround(intervalSeconds * 1000), {this, [this] { logOnlineUsersStatMobile(false); }});
}

void StatsController::logOnlineUsersStatMobile(bool initialLogin) {
    addGameEvent("log_online_users",
                 Value::object({{"platform", platformName()},
                                {"initialLogin", initialLogin && !std::exchange(_hasSentInitialPing, true)},
                                {"kochava_device_id", "none"},
                                {"unique_device_id", DisplayUtil::getUniqueId()}}));
}

void StatsController::setRoundHash() {
    // Attempt events carry this hash until the next call replaces it, which ties the start, the
    // helpers and the ending of a round together. It has to be set before the round's first event.
    _roundHash = digest::md5(std::to_string(runtime().clock().wallMillis()) + Context::userModel().userId());
}

void StatsController::setStatsData(std::string_view key, Value data) {
    _scratch.set(key, std::move(data));
}

Value StatsController::getStatsData(std::string_view key, Value defaultValue) const {
    // An entry that tests false gives way to the default, just as a missing one does.
    return _scratch[key] ? _scratch[key] : defaultValue;
}

bool StatsController::isRecording() const {
    return SetupMap::SEND_STATS && !_tokenEndpoint.empty();
}

void StatsController::addStatsEvent(std::string_view type, Value data, bool sendImmediatly) {
    if (!isRecording())
        return;
    // Added last, so these members replace any of the same name that a caller put in. The clock's
    // milliseconds become seconds.
    addMembers(data, Value::object({{"uid", Context::userModel().userId()},
                                    {"type", type},
                                    {"timestamp", runtime().clock().wallMillis() / 1000},
                                    {"experiment_id", SetupMap::EXPERIMENT_ID},
                                    {"app_version", SetupMap::VERSION}}));
    Context::storageManager().userData().edit(OUTBOX).push(std::move(data));
    // sendStatsEvents writes the record itself, so only the queued case has to flush here.
    if (sendImmediatly)
        sendStatsEvents();
    else
        Context::storageManager().flushData();
}

void StatsController::sendStatsEvents(const Value& /*statsObject*/) {
    if (!isRecording())
        return;
    // The events leave the file before they are posted, so that none is ever sent twice.
    const Value events = std::exchange(Context::storageManager().userData().edit(OUTBOX), Value::list());
    Context::storageManager().flushData();
    // An empty list makes no request, so asking to send with nothing waiting costs only the flush.
    if (events.items().empty() || _relayEndpoint.empty())
        return;

    const std::string& userId = Context::userModel().userId();
    std::string token = Context::userModel().token();
    // The placeholder must be in place before the form is built, because the hash covers it: for
    // user "42" without a token it is taken over "null42".
    if (token.empty())
        token = "null";
    const Value form = Value::object(
        {{"userId", userId}, {"token", token}, {"hash", digest::md5(token + userId)}, {"data", json::write(events)}});
    ServiceCaller::call(_relayEndpoint, {}, {this, [] { logInfo("Statistics could not be posted"); }}, form);
}

void StatsController::addGameEvent(std::string_view type, Value data, bool sendImmediatly) {
    // Set here rather than in addStatsEvent, so events that go there directly carry no game id.
    data.set("gameId", gameID());
    addStatsEvent(type, std::move(data), sendImmediatly);
}

void StatsController::addAttemptEvent(std::string_view type, Value data, bool wasRigged, bool easyMode,
                                      bool sendImmediatly) {
    // The quest's details go in before the attempt's members, so on a shared name the attempt's
    // value is the one kept.
    if (Context::gameModel().isQuest)
        addMembers(data, toValue(runningQuest().getQuestDetails(runningQuest().currentQuest())));
    addMembers(data, Value::object({{"attempt_number", Context::gameModel().attempts()},
                                    {"level_id", std::to_string(Context::userModel().currentLevel())},
                                    {"round_hash", _roundHash},
                                    {"movesAdded", getStatsData(MOVES_ADDED, 0)},
                                    {"r", wasRigged},
                                    {"em", easyMode}}));
    addGameEvent(type, std::move(data), sendImmediatly);
}

void StatsController::levelStartStat(bool wasRigged, bool easyMode) {
    addAttemptEvent("attempts", Value::object(), wasRigged, easyMode);
}

void StatsController::levelFailedStat(std::string_view ending, bool isFuuu, bool wasRigged, bool easyMode) {
    addAttemptEvent("fail_reason",
                    Value::object({{"fail_id", ending},
                                   {"is_fuuu", isFuuu},
                                   {"platform", platformName()},
                                   {"mode", Context::levelsModel().getMode(Context::userModel().currentLevel())}}),
                    wasRigged, easyMode);
}

void StatsController::levelCompleteStat(int score, int stars, bool wasRigged, bool easyMode) {
    // The moves left come from `_scratch` and are 0 unless MOVES_LEFT_AT_ENDING was stored before
    // this call.
    addAttemptEvent("moves_left",
                    Value::object({{"is_buyer", Context::helpersModel().helperUsed()},
                                   {"platform", platformName()},
                                   {"num_bubbles", getStatsData(MOVES_LEFT_AT_ENDING, 0)},
                                   {"score", score},
                                   {"stars_ach", stars}}),
                    wasRigged, easyMode);
}

void StatsController::helperStat(std::string_view helperId, int cost, bool sendImmediatly, bool wasRigged,
                                 bool easyMode) {
    const Ref<HelperVO> helper = Context::helpersModel().getHelper(helperId);
    // A helper bought at its special cost is reported under its id with "2" added: with a
    // specialCost of 30, a cost of 30 turns "bomb" into "bomb2". A cost of 0 never counts as
    // special, even if specialCost is 0.
    const bool isSpecialCost = helper && cost > 0 && helper->params.specialCost == cost;
    // An unknown helper, or one without a currency, is reported as costing coins. The currency
    // also decides which purchase flag is read below.
    const std::string currency = helper && !helper->currency.empty() ? helper->currency : UserModel::COINS_CURRENCY;
    const char* afterPurchase =
        currency == UserModel::CASH_CURRENCY ? BUY_AFTER_CASH_PURCHASE : BUY_AFTER_COINS_PURCHASE;
    addAttemptEvent("helper",
                    Value::object({{"helper_id", fmt::format("{}{}", helperId, isSpecialCost ? "2" : "")},
                                   {"currencyCost", cost},
                                   {"currencyType", currency},
                                   {"platform", platformName()},
                                   {"afterPurchase", getStatsData(afterPurchase, false)}}),
                    wasRigged, easyMode, sendImmediatly);
}

void StatsController::awardStat(std::string_view currency, int value, std::string_view type, bool sendImmediatly,
                                bool isPaid) {
    // Only zero is left out; a negative value is recorded.
    if (value == 0 || currency.empty())
        return;
    Value data = award(currencyType(currency), currency, value, type);
    data.set("paid", isPaid);
    addGameEvent("award", std::move(data), sendImmediatly);
}

void StatsController::awardNeedHelpStat(std::string_view currency, int value, std::string_view type,
                                        bool sendImmediatly) {
    if (value == 0 || currency.empty())
        return;
    // The type is fixed to "booster" whatever the currency, and the round hash links the award to
    // the attempt events of the same round.
    Value data = award("booster", currency, value, type);
    data.set("round_hash", _roundHash);
    addGameEvent("award", std::move(data), sendImmediatly);
}

// Breaks one reward into an event for each thing in it. They are queued without sending, and a
// single send at the end posts them together: 50 coins and two kinds of booster make three events
// and one request.
void StatsController::addRewards(const RewardsObject& reward, std::string_view awardType, bool sendImmediatly) {
    const auto add = [&](std::string_view type, std::string_view name, int value) {
        addGameEvent("award", award(type, name, value, awardType), false);
    };
    // Unlimited lives are left out for a daily quest, and spins are reported only for one.
    const bool isDailyQuest = awardType == "daily_quest";
    if (reward.coins != 0)
        add("soft", "coins", reward.coins);
    if (reward.unlimitedLives.value_or(0) != 0 && !isDailyQuest)
        add("unlimitedLives", "unlimitedLives", *reward.unlimitedLives);
    if (reward.spins.value_or(0) != 0 && isDailyQuest)
        add("spin", "spins", *reward.spins);
    for (const HelperReward& booster : reward.helpers)
        if (!booster.helper.empty())
            add("booster", booster.helper, booster.amount);
    // Runs even when the reward was empty, and then posts whatever was already waiting.
    if (sendImmediatly)
        sendStatsEvents();
}

void StatsController::awardTreasureChests(const RewardsObject& reward, bool sendImmediatly) {
    addRewards(reward, "chests", sendImmediatly);
}

void StatsController::awardTreasureHunt(const RewardsObject& reward, bool sendImmediatly) {
    addRewards(reward, "treasure_hunt", sendImmediatly);
}

void StatsController::awardTreasureClimb(const RewardsObject& reward, bool sendImmediatly) {
    addRewards(reward, "treasure_climb", sendImmediatly);
}

void StatsController::awardDailyQuest(const RewardsObject& reward, bool sendImmediatly) {
    addRewards(reward, "daily_quest", sendImmediatly);
}

void StatsController::awardTourney(const RewardsObject& reward, bool sendImmediatly) {
    // The rewards are only queued, so that the final standings, queued next, can go out with them
    // in one post.
    addRewards(reward, "star_tournament", false);
    addGameEvent("star_tournament", toValue(Context::tourneyModel().getFinalStats()), sendImmediatly);
}

void StatsController::awardKeys(bool sendImmediatly) {
    // The amount is always 1, because the method takes no count.
    addGameEvent("award", award("spin", "daily_bonus", 1, "keys"), sendImmediatly);
}

void StatsController::awardUpdatePanel(int reward, bool sendImmediatly) {
    addGameEvent("award", award("soft", "coins", reward, "update_panel"), sendImmediatly);
}

void StatsController::funnelStat(std::string_view stepId, std::string_view subtype, bool resetFunnelSession) {
    // The new hash is stored before the event is built, so the step that resets the funnel already
    // carries it.
    if (resetFunnelSession)
        setStatsData(FUNNEL_SESSION_HASH, newSessionHash());
    // Only the payment panel has a funnel session of its own; for other subtypes both ids are the
    // session's hash.
    const char* funnelSession = subtype == "payment_panel" ? FUNNEL_SESSION_HASH : SESSION_HASH;
    addGameEvent("funnel", Value::object({{"step_id", stepId},
                                          {"session_id", getStatsData(SESSION_HASH, "")},
                                          {"funnel_session_id", getStatsData(funnelSession, "")},
                                          {"unique_device_id", DisplayUtil::getUniqueId()},
                                          {"subtype", subtype}}));
}

void StatsController::adShown(const AdTriggerVO& trigger, bool sendImmediatly) {
    addGameEvent("ad",
                 Value::object({{"unique_device_id", DisplayUtil::getUniqueId()},
                                {"usermaxlevel", Context::userModel().maxCompletedLevel()},
                                {"ad_id", trigger.name},
                                {"duration", trigger.duration}}),
                 sendImmediatly);
}

void StatsController::mobileMergeStat(std::string_view guestId) {
    addGameEvent("mobile_merge", Value::object({{"guestId", guestId}, {"platform", platformName()}}));
}

void StatsController::ratingStat(bool hasRated) {
    addGameEvent("rating", Value::object({{"rated", hasRated}}));
}

void StatsController::xPromoStat(std::string_view destGame, std::string_view slot) {
    // Skips addGameEvent and names the source game and platform in its own members instead. The
    // last argument posts the outbox at once, including events queued earlier.
    addStatsEvent("xpromo_stats",
                  Value::object({{SESSION_HASH, getStatsData(SESSION_HASH)},
                                 {"src_game", SetupMap::GAME_NAME},
                                 {"src_platform", "mobile"},
                                 {"src_slot", slot},
                                 {"dst_game", destGame}}),
                  true);
}

} // namespace lumbrook
