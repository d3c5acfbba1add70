#pragma once

#include "platform/runtime/Callback.h"
#include "single/model/vos/RewardsObject.h"

#include <optional>

namespace lumbrook {

class SocialLogin;
class SocialRequests;
struct PaymentData;
struct ProductVO;

/// The one place that knows the game server's operations, and the door to the social login and its dialogs.
///
/// A direct call goes out at once and ends in one of its two callbacks. A queued call waits in the users file until
/// it can be sent; its callback gets a truthy answer only, and is forgotten at a restart.
class CallsMap : public Object {
public:
    using OnAnswer = Callback<void(const Value&)>;
    using Reward = std::optional<RewardsObject>;

    /// The most recipients of one gift request.
    static constexpr int MAX_FRIENDS = 50;
    static constexpr const char* PUBLISH_PERMISSION = "publish_actions";
    /// {apple_login, facebook_login, guest_login}, each {iOS, Android}: which logins the start screen offers.
    static inline Value THIRD_PARTY_LOGIN;
    /// Sends every endpoint, the batch's too, under its short alias (aliasOf()) rather than its plain name.
    static inline bool USE_ENDPOINT_ALIASES = false;
    static constexpr const char* BATCH_ENDPOINT = "processCalls";
    /// "e" and the first eight hex digits of the name's MD5.
    static std::string aliasOf(std::string_view endpoint);
    /// The name under which an endpoint goes out now.
    static std::string endpointName(std::string_view endpoint);

    // Direct calls.
    void initGame(OnAnswer onAnswer, Action onError);
    void mergeGuestToFB(const std::string& guestId, OnAnswer onAnswer, Action onError);
    void getProgressiveSaleConfig(OnAnswer onAnswer, Action onError = {});
    void notifyProgressiveSaleShow(const std::string& saleId, OnAnswer onAnswer, Action onError = {});
    /// The package id and currency come from the product, the rest from the store's record of the purchase.
    void verifyPayment(const ProductVO& product, const PaymentData& paymentData, std::string_view platform,
                       OnAnswer onAnswer, Action onError);
    void spinSlots(bool paid, int slotType, OnAnswer onAnswer, Action onError);
    /// Asks whether a level may get difficulty assistance. Fails at once when the server named no address for it.
    void checkHelperMode(int level, OnAnswer onAnswer, Action onError);
    void postHighscore(int score);

    // Queued: the account.
    void saveUserData(int levelNo, int score, int stars, int fails, int fuuuFactor, int wins, int boostersUsed);
    void removeCoins(int coins);
    void removeCash(int cash);
    void changeLocale(std::string_view locale);
    /// Also opens the store's rating.
    void rateGame(std::string_view platform);
    void setTutorialStep(std::string_view tutorialStep);
    void updateReward();

    // Queued: lives, boosters and gifts.
    void getLives(OnAnswer onAnswer, Action onError = {});
    void removeLife(int level);
    void addLife();
    void refillLives();
    void addHelpers(std::string_view helper, int amount = 1);
    void useGift(std::string_view helper);
    void acceptGift(std::string_view helper, std::string_view requestId);
    void addPermanentHelper(std::string_view helper);
    void recordGift(std::string_view gift, const std::vector<std::string>& friends);

    // Queued: sales, gates and adverts.
    void enableSpecialSale(int saleId);
    void disableSpecialSale(int saleId);
    void setMapLock(int lockId, int cooldown);
    void commitAdPlacement(std::string_view name, OnAnswer onAnswer = {}, Action onError = {});

    // Queued: quests, the tournament and keys. Giving a reward, even an empty one, ends a hunt, climb or tournament.
    void startDailyQuest(int seed, OnAnswer onAnswer, Action onError = {});
    void saveDailyQuestProgress(int questId, const RewardsObject& rewards);
    void saveDailyQuestFailure(int questId, bool isCloseAttempt);
    // The step goes along, so that a batch that arrives twice skips once: a skip leaves the day open, so a repeat
    // would look like the skip of the next step. A skip of the wait needs none, since it finds the day open.
    void skipDailyQuest(OnAnswer onComplete, const RewardsObject& rewards, int questId, Action onError = {});
    void skipWaitingForDailyQuest(OnAnswer onComplete, Action onError = {});
    void startTreasureHunt(int seed, int cooldownTimer, OnAnswer onAnswer = {}, Action onError = {});
    void saveTreasureHuntProgress(int questId, OnAnswer onAnswer, const Reward& rewards = std::nullopt);
    void saveTreasureHuntFailure(int questId, bool isCloseAttempt);
    void startTreasureClimb(int seed, int cooldownTimer, OnAnswer onAnswer = {}, Action onError = {});
    void registerTreasureClimbLevelEntry(int questId);
    void saveTreasureClimbProgress(int questId, OnAnswer onAnswer, const Reward& rewards = std::nullopt);
    void saveTreasureClimbFailure(int questId, bool isCloseAttempt);
    void startChest(int chestId, int cooldownTimer, OnAnswer onAnswer, Action onError = {});
    /// A plain object, since a chest found passed sends {} without even its coins.
    void saveChestsProgress(int chestId, OnAnswer onAnswer, const std::optional<Value>& rewards = std::nullopt,
                            bool endChest = false);
    void startTourney(int league, int seed, OnAnswer onAnswer, Action onError = {});
    /// A reward ends the run. It is a plain object, since a place after the third sends {} without even its coins.
    void saveTourneyProgress(int stars, int rank, const std::optional<Value>& reward = std::nullopt);
    void saveKeysProgress(int keysCollected, int currentRound);

    // The social login: see SocialLogin.
    void startFacebookAPI();
    bool isFacebookAuthenticated() const;
    /// `forceOnInit` changes nothing: every request of the player logs in the same way.
    void loginUser(bool forceOnInit = false);
    void logoutUser();
    void relogin();
    void onFBLoggedIn();
    /// Only hands on to onFBLoggedIn().
    void onSessionOpened();
    /// What follows a logout that the social network reports.
    void onFBLoggedOut();
    void doLogin(const std::string& userId, const std::string& token);
    void finalizeLogin();

    // Gifts and shares: see SocialRequests.
    void sendGifts(const std::string& gift, std::vector<std::string>& friends);
    /// Inviting is left to the social network's own screens, so the invitation buttons have nothing to send.
    void inviteFriends(const std::optional<std::vector<std::string>>& friends = std::nullopt,
                       std::string_view source = "");
    /// The social network on phones has no stories for these, so there is nothing to post.
    void sharePassFriend(std::string_view friendId, int level);
    void shareBeatABoss(int level);
    // The score and stars go in no share: the page of a level is the same for everyone.
    void shareLevelComplete(int level, int score = 0, int stars = 0);
    void shareUnlockBooster(std::string_view helperId);
    void shareUnlockZone(int zone);
    void shareCampUpgrade(std::string_view buildId, std::string_view levelId);
    /// The bonus has one page whatever was won, so the arguments go in no share.
    void shareWinBonus(int bonusAmount = 0, std::string_view category = "", std::string_view name = "");
    /// The user id goes in no post: the server knows whose token it is.
    void shareHighscore(std::string_view userId, int score);
    void getGrantedPermissions();
    /// Shows the share that waits, where the network can share.
    void executePendingOGCalls();

    /// Loads nothing: only a browser plug-in needed the policy files that the game data lists.
    void loadPolicyFiles(const Value& policyFiles);

    /// Opens a web page or mail link outside the game. The system's browser decides about windows, and no caller
    /// has variables to add, so `variables` and `openNewWindow` change nothing here.
    void gotoURL(const std::string& url, const Value& variables = nullptr, bool openNewWindow = true);
    /// Opens a new mail to the support address.
    void contactUs(std::string_view userName, std::string_view userId);

protected:
    void setUp() override;
    void onDispose() override;

private:
    void openStoreRating();

    Ref<SocialLogin> _login;
    Ref<SocialRequests> _requests;
};

} // namespace lumbrook
