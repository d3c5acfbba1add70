/*
 * Turns the game's actions into named server requests with their fields, and hands logins, gifts
 * and shares to two helper objects. Most requests pass through direct(), queue() or
 * queueWithoutParams(), which put the endpoint's name through endpointName() and then use the
 * service caller: callAPI() for a direct call, postAPI() for a queued one. verifyPayment() and
 * checkHelperMode() talk to the service caller themselves. The helpers live from setUp() to
 * onDispose(), so the methods that use them need an object that has been set up and not yet
 * disposed of.
 */
#include "single/controller/CallsMap.h"

#include "core/service/ServiceCaller.h"
#include "core/utils/DisplayUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/data/Digest.h"
#include "platform/data/Json.h"
#include "platform/data/Url.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/RatingService.h"
#include "platform/services/Services.h"
#include "platform/services/UrlOpener.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"
#include "single/controller/social/SocialLogin.h"
#include "single/controller/social/SocialRequests.h"
#include "single/model/HelpersModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/DailyBonusModel.h"
#include "single/model/vos/PaymentData.h"
#include "single/model/vos/ProductVO.h"

namespace lumbrook {

namespace {

using Fields = std::initializer_list<std::pair<std::string_view, Value>>;
using OnAnswer = CallsMap::OnAnswer;

constexpr int MILLIS_PER_HOUR = 3'600'000;

// Both callbacks may be left out, as postHighscore() does when the outcome changes nothing for the
// game.
void direct(const std::string& endpoint, Fields fields, OnAnswer onAnswer = {}, Action onError = {}) {
    Context::serviceCaller().callAPI(CallsMap::endpointName(endpoint), Value::object(fields), std::move(onAnswer),
                                     std::move(onError));
}

// The postpone flag comes last here but before the callbacks in postAPI(), so that the callers
// that don't need it can leave it out.
void queue(const std::string& endpoint, Fields fields, OnAnswer onAnswer = {}, Action onError = {},
           bool postponeCall = false) {
    Context::serviceCaller().postAPI(CallsMap::endpointName(endpoint), Value::object(fields), postponeCall,
                                     std::move(onAnswer), std::move(onError));
}

// Hands over a default argument, not the empty object that queue() builds from an empty field
// list, so the two are not interchangeable.
void queueWithoutParams(const std::string& endpoint, OnAnswer onAnswer = {}, Action onError = {}) {
    Context::serviceCaller().postAPI(CallsMap::endpointName(endpoint), {}, false, std::move(onAnswer),
                                     std::move(onError));
}

const std::string& userId() {
    return Context::userModel().userId();
}

// A player without a token sends null, not an empty string. startFacebookAPI() also gives this
// function to the service caller as its token source.
Value token() {
    const std::string text = Context::userModel().token();
    return text.empty() ? Value(nullptr) : Value(text);
}

/// Hours east of UTC.
double gmtOffset() {
    // Dividing by 60.0 keeps the fraction for zones off the full hour: 330 minutes give 5.5, where
    // integer division would give 5.
    return services().device->utcOffsetMinutes / 60.0;
}

// Without a reward the field is still an object, {}, so the callers send a separate flag to tell
// "no reward" from an empty one.
Value orEmpty(const CallsMap::Reward& reward) {
    return reward ? toValue(*reward) : Value::object();
}

} // namespace

std::string CallsMap::aliasOf(std::string_view endpoint) {
    constexpr std::size_t ALIAS_DIGITS = 8;
    // The alias depends on the name alone and has nine characters however long the name is.
    // Changing a plain name in this code therefore changes its alias too.
    return "e" + digest::md5(endpoint).substr(0, ALIAS_DIGITS);
}

// Besides translating the name, this sets a static of the service caller on every call. A change
// of USE_ENDPOINT_ALIASES thus reaches the batch's name with the next request made here, not at
// the moment of the change.
std::string CallsMap::endpointName(std::string_view endpoint) {
    // The batch goes out under the name that the calls in it use.
    ServiceCaller::BATCH_ENDPOINT = USE_ENDPOINT_ALIASES ? aliasOf(BATCH_ENDPOINT) : BATCH_ENDPOINT;
    // The explicit string gives both branches one type, since a string_view does not turn into a
    // string by itself.
    return USE_ENDPOINT_ALIASES ? aliasOf(endpoint) : std::string(endpoint);
}

void CallsMap::setUp() {
    Object::setUp();
    _login = make<SocialLogin>();
    _requests = make<SocialRequests>();
}

// Undoes setUp() in reverse: the helpers go first, while the base object is still whole.
void CallsMap::onDispose() {
    release(_login);
    release(_requests);
    Object::onDispose();
}

// Direct calls.

void CallsMap::initGame(OnAnswer onAnswer, Action onError) {
    const auto device = DisplayUtil::getPlatformInfo();
    direct("single/initGame",
           {{"token", token()},
            {"ver", SetupMap::VERSION},
            {"platform", DisplayUtil::getPlatform()},
            {"os", device.os},
            {"advertiser_id", SetupMap::IDFA_ADID},
            {"is_limit_ad_tracking_enabled", SetupMap::IDFA_LIMIT_AD_TRACKING_ENABLED},
            {"manufacturer", device.manufacturer},
            {"model", device.model}},
           onAnswer, onError);
}

void CallsMap::mergeGuestToFB(const std::string& guestId, OnAnswer onAnswer, Action onError) {
    direct("single/mergeGuestToFb",
           {{"guestId", guestId}, {"token", token()}, {"platform", DisplayUtil::getPlatform()}}, onAnswer, onError);
}

void CallsMap::getProgressiveSaleConfig(OnAnswer onAnswer, Action onError) {
    direct("getProgressiveSaleConfig",
           {{"userId", userId()}, {"token", token()}, {"platform", DisplayUtil::getPlatform()}}, onAnswer, onError);
}

void CallsMap::notifyProgressiveSaleShow(const std::string& saleId, OnAnswer onAnswer, Action onError) {
    direct("showProgressiveSale",
           {{"saleId", saleId}, {"userId", userId()}, {"token", token()}, {"platform", DisplayUtil::getPlatform()}},
           onAnswer, onError);
}

void CallsMap::verifyPayment(const ProductVO& product, const PaymentData& paymentData, std::string_view platform,
                             OnAnswer onAnswer, Action onError) {
    // Built in steps rather than as one field list, because the payment record adds fields of its
    // own. That is why this method calls the service caller itself instead of using direct().
    Value params = Value::object(
        {{"platform", platform}, {"isGuest", Context::isRegisteredGuest()}, {"sandbox", SetupMap::DEBUG}});
    paymentData.writeFields(params);
    // Written after the payment's own fields, so that the product has the last word on these two.
    params.set("packageId", product.id);
    params.set("currency", product.currency);
    // The device decides the endpoint, not the platform argument, which is only sent as a field.
    // "iOS" gets the in-app check; every other platform, such as "Android" or "Amazon", gets the
    // general one.
    const char* endpoint = DisplayUtil::getPlatform() == "iOS" ? "verifyInAppPayment" : "verifyPayment";
    // Since direct() is bypassed, the name must be translated here, or this call would go out
    // under its plain name while aliases are on.
    Context::serviceCaller().callAPI(endpointName(endpoint), params, onAnswer, onError);
}

void CallsMap::spinSlots(bool paid, int slotType, OnAnswer onAnswer, Action onError) {
    // The slot type itself is not sent, only whether it is 2 or 3: type 3 sends quest as true,
    // type 1 as false.
    direct("single/awardDailyBonus",
           {{"quest", slotType == 2 || slotType == 3},
            {"paid", paid},
            {"token", token()},
            {"jackpot", DailyBonusModel::ENABLE_JACKPOT}},
           onAnswer, onError);
}

void CallsMap::checkHelperMode(int level, OnAnswer onAnswer, Action onError) {
    // With no address the error callback runs inside this very call, before it returns, so a
    // caller must have its state ready beforehand.
    if (SetupMap::PA_PATH.empty()) {
        onError();
        return;
    }
    const Value form = Value::object({{"uid", userId()}, {"level_id", level}, {"gameid", StatsController::gameID()}});
    // The target is a full address from the setup, not one of the game server's endpoints, so it
    // gets no alias.
    Context::serviceCaller().sendPost(SetupMap::PA_PATH, form, onAnswer, onError);
}

void CallsMap::postHighscore(int score) {
    direct("openGraphPost", {{"action", "postHighscore"}, {"score", score}, {"token", token()}});
}

// The account.

void CallsMap::saveUserData(int levelNo, int score, int stars, int fails, int fuuuFactor, int wins, int boostersUsed) {
    queue("single/saveUserData", {{"levelNo", levelNo},
                                  {"score", score},
                                  {"stars", stars},
                                  {"fails", fails},
                                  {"fuuu", fuuuFactor},
                                  {"wins", wins},
                                  {"boosters_used", boostersUsed}});
}

void CallsMap::removeCoins(int coins) {
    queue("removeCoins", {{"amount", coins}});
}

void CallsMap::removeCash(int cash) {
    queue("removeCash", {{"amount", cash}});
}

void CallsMap::changeLocale(std::string_view locale) {
    queue("changeLocale", {{"locale", locale}});
}

void CallsMap::rateGame(std::string_view platform) {
    // The rating opens first and the call is queued whatever comes of it, so the server learns
    // that the player was sent to rate, not that a rating was given.
    openStoreRating();
    queue("rateGame", {{"platform", platform}});
}

void CallsMap::openStoreRating() {
    // The rating service, where there is one, replaces the store page; the two are not both
    // opened.
    if (services().rating) {
        services().rating->requestRating();
        return;
    }
    // Pairs each platform with the key in the game data that holds its store page. A platform that
    // is not listed opens nothing.
    constexpr std::pair<std::string_view, std::string_view> STORE_PAGES[] = {
        {"iOS", "RATE_IOS"}, {"Android", "RATE_ANDROID"}, {"Amazon", "RATE_AMAZON"}};
    for (const auto& [platform, page] : STORE_PAGES) {
        // The platform names differ, so at most one page opens although the loop runs on after a
        // match.
        if (platform == DisplayUtil::getPlatform())
            gotoURL(Context::config()[page].toText());
    }
}

void CallsMap::setTutorialStep(std::string_view tutorialStep) {
    queue("setTutorialStep", {{"tutorialStep", tutorialStep}});
}

void CallsMap::updateReward() {
    queue("awardUpdatePanel", {{"user_id", userId()}, {"platform", DisplayUtil::getPlatform()}});
}

// Lives, boosters and gifts.

void CallsMap::getLives(OnAnswer onAnswer, Action onError) {
    queueWithoutParams("single/getLives", onAnswer, onError);
}

void CallsMap::removeLife(int level) {
    queue("single/removeLife", {{"level", level}});
}

void CallsMap::addLife() {
    queueWithoutParams("single/addLife");
}

void CallsMap::refillLives() {
    queueWithoutParams("single/buyLives");
}

void CallsMap::addHelpers(std::string_view helper, int amount) {
    queue("addHelper", {{"helper", helper}, {"amount", amount}});
}

void CallsMap::useGift(std::string_view helper) {
    queue("removeHelper", {{"helper", helper}});
}

void CallsMap::acceptGift(std::string_view helper, std::string_view requestId) {
    // Postponed, so that both calls leave in one batch.
    queue("addHelper", {{"helper", helper}}, {}, {}, true);
    // Must come second: this call is not postponed, so it takes the waiting addHelper call along.
    // The server expects a list, even for a single request.
    queue("deleteMessages", {{"requests", Value::list({requestId})}});
}

void CallsMap::addPermanentHelper(std::string_view helper) {
    // Uses the same endpoint as addHelpers() but sends no amount, as acceptGift() does too.
    queue("addHelper", {{"helper", helper}});
}

void CallsMap::recordGift(std::string_view gift, const std::vector<std::string>& friends) {
    // The recipients and the payload go as JSON text inside the fields, not as nested values. In
    // the format string the doubled braces stand for single ones, and json::write() supplies the
    // quotes and escapes, so a gift "x" gives {"gift": "x", "qty": 1}.
    queue("sendGift",
          {{"src_user_id", userId()},
           {"dst_users", json::write(toValue(friends))},
           {"payload", fmt::format(R"({{"gift": {}, "qty": 1}})", json::write(gift))}},
          {this, [](const Value& answer) { logInfo("A gift was recorded: {}", json::write(answer)); }},
          {this, [] { logInfo("A gift could not be recorded"); }});
    // A gift of a life needs a second call besides the record above, and here the friends go as a
    // real list, not as text.
    if (gift == HelpersModel::LIFE_GIFT)
        queue("single/sendLives", {{"sendFriends", toValue(friends)}, {"token", token()}});
}

// Sales, gates and adverts.

void CallsMap::enableSpecialSale(int saleId) {
    queue("enableSpecialSale", {{"saleId", saleId}});
}

void CallsMap::disableSpecialSale(int saleId) {
    queue("disableSpecialSale", {{"saleId", saleId}});
}

void CallsMap::setMapLock(int lockId, int cooldown) {
    // The lock travels as a list of one object: lock 7 with a cooldown of 60 gives [{"cooldown":
    // 60, "id": 7}].
    queue("single/setMapLock", {{"mapLock", Value::list({Value::object({{"cooldown", cooldown}, {"id", lockId}})})}});
}

void CallsMap::commitAdPlacement(std::string_view name, OnAnswer onAnswer, Action onError) {
    queue("setPlacement", {{"name", name}, {"ver", SetupMap::VERSION}, {"platform", DisplayUtil::getPlatform()}},
          onAnswer, onError);
}

// Quests, the tournament and keys.

void CallsMap::startDailyQuest(int seed, OnAnswer onAnswer, Action onError) {
    // Read once, so that userTime and gmtTime describe the same moment and differ by the offset
    // alone. At 5.5 hours, userTime is 19,800,000 ms ahead of gmtTime.
    const auto now = static_cast<double>(runtime().clock().wallMillis());
    queue("startDailyQuest",
          {{"seed", seed},
           {"userTime", now + gmtOffset() * MILLIS_PER_HOUR},
           {"gmtOffset", gmtOffset()},
           {"gmtTime", now}},
          onAnswer, onError);
}

void CallsMap::saveDailyQuestProgress(int questId, const RewardsObject& rewards) {
    queue("completeDailyQuest", {{"questId", questId}, {"gmtOffset", gmtOffset()}, {"rewards", toValue(rewards)}});
}

void CallsMap::saveDailyQuestFailure(int questId, bool isCloseAttempt) {
    queue("failDailyQuest", {{"questId", questId}, {"gmtOffset", gmtOffset()}, {"isCloseAttempt", isCloseAttempt}});
}

// The step goes with it, so that a batch sent again after a lost answer does not skip a second step.
void CallsMap::skipDailyQuest(OnAnswer onComplete, const RewardsObject& rewards, int questId, Action onError) {
    queue("skipDailyQuest", {{"questId", questId}, {"rewards", toValue(rewards)}}, onComplete, onError);
}

void CallsMap::skipWaitingForDailyQuest(OnAnswer onComplete, Action onError) {
    queueWithoutParams("noWaitDailyQuest", onComplete, onError);
}

void CallsMap::startTreasureHunt(int seed, int cooldownTimer, OnAnswer onAnswer, Action onError) {
    queue("startTreasureHunt", {{"seed", seed}, {"cooldownTimer", cooldownTimer}}, onAnswer, onError);
}

void CallsMap::saveTreasureHuntProgress(int questId, OnAnswer onAnswer, const Reward& rewards) {
    // The end flag follows from whether a reward was passed, not from what is in it. No reward
    // sends {} with false; an empty reward sends its own value with true.
    queue("completeTreasureHunt",
          {{"questId", questId}, {"rewards", orEmpty(rewards)}, {"endTreasureHunt", rewards.has_value()}}, onAnswer);
}

void CallsMap::saveTreasureHuntFailure(int questId, bool isCloseAttempt) {
    queue("failTreasureHunt", {{"questId", questId}, {"isCloseAttempt", isCloseAttempt}});
}

void CallsMap::startTreasureClimb(int seed, int cooldownTimer, OnAnswer onAnswer, Action onError) {
    queue("startClimb", {{"seed", seed}, {"cooldownTimer", cooldownTimer}}, onAnswer, onError);
}

// The server knows the climb's step already, so the id stays at home.
void CallsMap::registerTreasureClimbLevelEntry(int /*questId*/) {
    queue("registerClimbLevelEntry", {});
}

void CallsMap::saveTreasureClimbProgress(int questId, OnAnswer onAnswer, const Reward& rewards) {
    // Follows the same rule as saveTreasureHuntProgress(), but the flag has its own name,
    // endTreasureClimb.
    queue("completeClimb",
          {{"questId", questId}, {"rewards", orEmpty(rewards)}, {"endTreasureClimb", rewards.has_value()}}, onAnswer);
}

void CallsMap::saveTreasureClimbFailure(int questId, bool isCloseAttempt) {
    queue("failClimb", {{"questId", questId}, {"isCloseAttempt", isCloseAttempt}});
}

// The server sets the chests' time itself and answers with it.
void CallsMap::startChest(int chestId, int /*cooldownTimer*/, OnAnswer onAnswer, Action onError) {
    // The chest's number is called "id" here but "chestId" in saveChestsProgress(), so the field
    // lists can't be shared.
    queue("startChests", {{"id", chestId}}, onAnswer, onError);
}

void CallsMap::saveChestsProgress(int chestId, OnAnswer onAnswer, const std::optional<Value>& rewards, bool endChest) {
    // Unlike the hunt and the climb, a missing reward goes as null and the end is an argument of
    // its own, so passing a reward does not end the chests by itself.
    queue("completeChests", {{"chestId", chestId}, {"rewards", rewards ? *rewards : nullptr}, {"endChest", endChest}},
          onAnswer);
}

void CallsMap::startTourney(int league, int seed, OnAnswer onAnswer, Action onError) {
    queue("startTournament", {{"league", league}, {"seed", seed}}, onAnswer, onError);
}

void CallsMap::saveTourneyProgress(int stars, int rank, const std::optional<Value>& reward) {
    // A missing reward and an empty one both send {}, so only isEnd tells them apart: false for
    // the first, true for the second.
    queue("saveTourneyProgress", {{"stars", stars},
                                  {"rank", rank},
                                  {"reward", reward.value_or(Value::object())},
                                  {"isEnd", reward.has_value()}});
}

void CallsMap::saveKeysProgress(int keysCollected, int currentRound) {
    // The hash covers both numbers written twice in turn with nothing between them: 12 keys in
    // round 3 hash the text "123123". The order and the repetition are part of the result.
    queue("collectKeys", {{"keysCollected", keysCollected},
                          {"currentRound", currentRound},
                          {"keysHash", digest::md5(fmt::format("{0}{1}{0}{1}", keysCollected, currentRound))}});
}

// The social login.

void CallsMap::startFacebookAPI() {
    // Set before the login starts, so that requests made during it already have a source to ask.
    // The function is handed over, not its result, so a token that arrives later is found too.
    Context::serviceCaller().setTokenSource({this, token});
    _login->start();
}

bool CallsMap::isFacebookAuthenticated() const {
    return _login->isAuthenticated();
}

void CallsMap::loginUser(bool /*forceOnInit*/) {
    _login->loginUser();
}

void CallsMap::logoutUser() {
    _login->logoutUser();
}

void CallsMap::relogin() {
    _login->relogin();
}

void CallsMap::onFBLoggedIn() {
    _login->onLoggedIn();
}

void CallsMap::onSessionOpened() {
    onFBLoggedIn();
}

void CallsMap::onFBLoggedOut() {
    _login->onFBLoggedOut();
}

void CallsMap::doLogin(const std::string& userId, const std::string& token) {
    _login->doLogin(userId, token);
}

void CallsMap::finalizeLogin() {
    _login->finalizeLogin();
}

// Gifts, shares and links.

void CallsMap::sendGifts(const std::string& gift, std::vector<std::string>& friends) {
    // Passes on the caller's own list by reference, so the caller may find it changed afterwards.
    _requests->sendGifts(gift, friends);
}

void CallsMap::inviteFriends(const std::optional<std::vector<std::string>>& /*friends*/, std::string_view /*source*/) {}

void CallsMap::sharePassFriend(std::string_view /*friendId*/, int /*level*/) {}

void CallsMap::shareBeatABoss(int /*level*/) {}

void CallsMap::shareLevelComplete(int level, int /*score*/, int /*stars*/) {
    _requests->share("level", std::to_string(level));
}

void CallsMap::shareUnlockBooster(std::string_view helperId) {
    // The id is free text and is encoded to fit into a link, which the numbers of levels and zones
    // don't need.
    _requests->share("booster", url::encode(helperId));
}

void CallsMap::shareUnlockZone(int zone) {
    _requests->share("zone", std::to_string(zone));
}

void CallsMap::shareCampUpgrade(std::string_view buildId, std::string_view levelId) {
    // Each id is encoded by itself, so that the slash between them stays a plain separator.
    _requests->share("camp", fmt::format("{}/{}", url::encode(buildId), url::encode(levelId)));
}

void CallsMap::shareWinBonus(int /*bonusAmount*/, std::string_view /*category*/, std::string_view /*name*/) {
    _requests->share("bonus", "");
}

void CallsMap::shareHighscore(std::string_view /*userId*/, int score) {
    _requests->shareHighscore(score);
}

void CallsMap::getGrantedPermissions() {
    _requests->getGrantedPermissions();
}

void CallsMap::executePendingOGCalls() {
    _requests->executePendingOGCalls();
}

void CallsMap::loadPolicyFiles(const Value& /*policyFiles*/) {}

void CallsMap::gotoURL(const std::string& url, const Value& /*variables*/, bool /*openNewWindow*/) {
    services().urlOpener->open(url);
}

void CallsMap::contactUs(std::string_view userName, std::string_view userId) {
    const auto device = DisplayUtil::getPlatformInfo();
    const std::string subject = fmt::format("Mobile App feedback from {} ({}) [{}, {} {}]", userName, userId, device.os,
                                            device.manufacturer, device.model);
    // --support-mail, when given, stands in for the game data's address.
    const std::string mail =
        SetupMap::CONTACT_US_MAIL.empty() ? Context::config()["CONTACT_US_MAIL"].toText() : SetupMap::CONTACT_US_MAIL;
    // Encoding turns the "@" into %40, which is put back below because a mail link needs it plain.
    // Other special characters stay encoded, so that a "?" in the address can't begin the subject
    // part early.
    const std::string address = url::encode(mail);
    // The subject holds the player's name and device as free text, so it is encoded whole; a plain
    // "&" in it would otherwise end the subject and start another field.
    gotoURL(fmt::format("mailto:{}?subject={}", StringUtil::replace(address, "%40", "@"), url::encode(subject)));
}

} // namespace lumbrook
