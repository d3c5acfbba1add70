// The half of SetupMap that hands loaded data to its owners.

#include "single/controller/SetupMap.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/LangManager.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/SoundsManager.h"
#include "core/managers/StorageManager.h"
#include "core/service/ServiceCaller.h"
#include "core/ui/GenericAlert.h"
#include "core/utils/LogUtil.h"
#include "platform/display/TextField.h"
#include "platform/display/text/BitmapFont.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "single/ads/AdManager.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/SoundsMap.h"
#include "single/controller/startup/NotificationSetup.h"
#include "single/events/UserEvent.h"
#include "single/model/CrossPromotionModel.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/KeysModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/LivesModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/ChestsModel.h"
#include "single/model/quests/DailyBonusModel.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/quests/TourneyModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/model/quests/TreasureHuntModel.h"
#include "single/model/shop/DealsModel.h"
#include "single/model/shop/ProductsModel.h"
#include "single/model/social/FriendsModel.h"
#include "single/view/components/Background.h"
#include "single/view/panels/shop/LifeItem.h"
#include "single/view/screens/MapScreen.h"

namespace lumbrook {

namespace {

// Used when the config has no SHARE_PASSED_LEVEL entry; loadConfig() then adds one whose
// showAfterLevel is 20.
constexpr int DEFAULT_SHARE_AFTER_LEVEL = 20;
constexpr double MILLIS_PER_SECOND = 1000;

// Becomes true at the end of the first complete loadData(). Later loads in the same run then skip
// the notification setup and the tags.
bool dataLoaded = false;
/// The progress of the player who was loaded before the present one.
int GUEST_LEVEL = 0;

/// Turns the many writes of the users file that loading causes into one.
class BulkLoad {
public:
    // Flushing is held back for the life of the object, and the destructor releases it even when a
    // loader throws. It sets false without restoring an earlier value, so scopes must not be
    // nested: the inner one would end the suspension of the outer one.
    BulkLoad() { Context::storageManager().setFlushingSuspended(true); }
    ~BulkLoad() { Context::storageManager().setFlushingSuspended(false); }
    BulkLoad(const BulkLoad&) = delete;
    BulkLoad& operator=(const BulkLoad&) = delete;
};

/// From the packaged glyph table and the glyph image in the atlases of the start. The image is in several of them, and
/// the one that stays loaded for the run, "common0", answers before those that go.
void registerBitmapFont() {
    Ref<Texture> glyphs = Context::assetsManager().getTexture(AssetsMap::BITMAP_FONT);
    if (!glyphs)
        return; // Noted as missing; a font registered before stays.
    // The font takes over the texture reference. A null result means that the table was
    // unreadable; then nothing is registered and an earlier font stays in use.
    if (auto font = BitmapFont::fromXml(AssetsMap::MergeProBitmap(), std::move(glyphs)))
        TextField::registerBitmapFont(std::move(font), AssetsMap::BITMAP_FONT);
    else
        logWarning("The bitmap font's glyph table cannot be read");
}

// Fills in the default and copies the switches into their owners before the config is moved into
// Context. The move has to stay last, since config must not be read after it.
void loadConfig(Value config) {
    if (config["SHARE_PASSED_LEVEL"].isNone())
        config.set("SHARE_PASSED_LEVEL", Value::object({{"showAfterLevel", DEFAULT_SHARE_AFTER_LEVEL}}));
    DailyBonusModel::ENABLE_JACKPOT = config["ENABLE_JACKPOT"].toBool();
    MapScreen::ENABLE_DAILY_BONUS = config["DAILY_BONUS"].toBool();
    MapScreen::ENABLE_VIP_LOUNGE = config["VIP_LOUNGE"].toBool();
    // One switch drives both flags, so the map's sale and the deals in the shop go on and off
    // together.
    MapScreen::ENABLE_SPECIAL_SALE = ProductsModel::DEAL_ENABLED = config["SPECIAL_SALE_ENABLED"].toBool();
    Context::registerConfig(std::move(config));
}

// Runs before any player data is loaded. The notification setup reads its app id from the config
// registered here, and deriveSessionState() works on the levels loaded here.
void loadGameData(const Value& data) {
    LayoutManager::LAYOUT_DATA = data["LAYOUT"];
    LogUtil::REMOTE_ERRORS_FILTER = fromValue<std::vector<std::string>>(data["REMOTE_ERRORS_FILTER"]);
    readValue(Background::BACKGROUNDS, data["BACKGROUNDS"]);
    UserModel::EXPERIENCE_LEVELS = data["EXPERIENCE_LEVELS"];
    GameModel::SCORING = data["SCORING"];
    LifeItem::LIVES_PACKAGES = data["LIVES_PACKAGES"];
    SoundsMap::SOUNDS_CATALOG = data["SOUNDS"];
    registerBitmapFont();
    loadConfig(data["CONFIG"]);
    Context::langManager().loadLangObjects(data["LOCALES"]);
    Context::assetsManager().registerSkeletonAnimations(data["ANIMATIONS"]);
    SetupMap::updateLevelsData(data);
    Context::helpersModel().loadHelpers(data["HELPERS"]);
    Context::tutorialsModel().loadTutorials(data["TUTORIALS"]);
    Context::callsMap().loadPolicyFiles(data["POLICY_FILES"]);
    // The value for a start without a server answer. When there is one, loadServerSwitches()
    // replaces it with the server's enableLifeGift.
    HelpersModel::ENABLE_LIFE_GIFT = true;
}

// The offline counterpart of loadServedPlayer(): it restores the player from the users file.
// Features that exist only in the server's answer, such as quests, the tournament and products,
// are not loaded on this path.
void loadStoredPlayer() {
    StorageManager& storage = Context::storageManager();
    const Value record = storage.userData();
    {
        const BulkLoad bulk;
        Context::userModel().loadUserData(record["userData"]);
        Context::helpersModel().loadUserHelpers(record["helpers"]);
        Context::livesModel().loadLives(record["lives"]);
        Context::profileModel().loadProfile(record["profile"]);
    }
    Context::tutorialsModel().loadCompletedTutorials(record["tutorials"]);
    // The data revision is the one kept with the stored game data, while graphics and sounds start
    // from revision 0.
    AssetsManager::DATA_REV = storage.gameDataRev();
    AssetsManager::GRAPHICS_REV = 0;
    SoundsManager::SOUNDS_REV = 0;
    SetupMap::IS_BUYER = storage.isBuyer();
    // Calls already queued in this run are newer than the stored copy and would be lost under it.
    if (!Context::serviceCaller().hasCallsInQueue())
        Context::serviceCaller().executePostsFromDisk({}, record["callsQueue"]);
}

void loadAccount(const Value& answer) {
    const Value& social = answer["fbData"];
    Context::userModel().setUserId(answer["userData"]["userId"].toText());
    Context::userModel().loadUserData(answer["userData"]);
    Context::friendsModel().loadGameFriends(social["appFriends"]);
    Context::friendsModel().loadInvitableFriends(social["invitableFriends"]);
    Context::helpersModel().registerMessages(social["gifts"]);
    Context::helpersModel().loadUserHelpers(answer["helpers"]);
    Context::livesModel().loadLives(answer["lives"]);
    Context::dailyBonusModel().loadDailyBonus(answer["dailyBonus"]);
    Context::profileModel().loadProfile(answer["profile"]);
}

void loadFeatures(const Value& answer) {
    // Adverts start only on a real boolean true. A missing switch, a number such as 1 or the text
    // "true" leaves them off, though the placements are still loaded below.
    if (const Value& adverts = answer["ads"]["switch"]; adverts.isBoolean() && adverts.toBool())
        Context::adManager().justInitializeMe();
    Context::adManager().loadConfig(answer["userData"]["ads_profile"]["placements"]);
    // The server sends the VIP time as a bare number, while loadVipData() is given an object; an
    // answer of 3600 is passed on as {cooldownTimer: 3600}.
    Context::profileModel().loadVipData(Value::object({{"cooldownTimer", answer["vip"].toInt()}}));
    Context::profileModel().loadLocks(answer["mapLock"]);
    Context::dailyQuestModel().loadData(answer["dailyQuest"]);
    Context::treasureHuntModel().loadData(answer["treasureHunt"]);
    Context::treasureClimbModel().loadData(answer["treasureClimb"]);
    Context::chestsModel().loadData(answer["treasureChests"]);
    Context::keysModel().loadData(answer["profile"]["keys"]);
    Context::tourneyModel().loadData(answer["tournament"]);
    // The server counts in seconds and serverTime in milliseconds: 1700000000 becomes
    // 1700000000000. If serverTime is still 0 after loading, deriveSessionState() takes the
    // device's clock instead.
    if (answer["currentTime"])
        Context::profileModel().serverTime = answer["currentTime"].toNumber() * MILLIS_PER_SECOND;
    Context::dealsModel().loadProgressiveSaleData(answer["progressiveSale"]);
    Context::crossPromotionModel().loadCrossPromoData(answer["config"]["crossPromoEndpoint"].toText());
}

void loadServerSwitches(const Value& answer) {
    SetupMap::MIN_REQUIRED_VERSION = answer["revisions"]["minRequiredVersion"].toText();
    SetupMap::RECOMMENDED_VERSION = answer["revisions"]["recommendedVersion"].toText();
    SetupMap::NOTIFICATION = answer["notification"];
    SetupMap::IS_BUYER = answer["isBuyer"].toBool();
    AutoPopController::AUTO_POP = answer["autoPop"];
    LogUtil::REMOTE_LOGGING_ENDPOINT = answer["config"]["loggingEndpoint"].toText();
    FriendsModel::SELECT_ALL_FRIENDS_MODE = answer["config"]["selectAllFriends"].toInt();
    HelpersModel::ENABLE_LIFE_GIFT = answer["config"]["enableLifeGift"].toBool();

    // An offline start reads this flag from the cache.
    StorageManager& storage = Context::storageManager();
    // Without cached game data the pointer is null, and there is nothing to keep in step.
    if (Value* cached = storage.additionalData()) {
        cached->set("isBuyer", SetupMap::IS_BUYER);
        storage.updateGameData();
    }
}

void loadServedPlayer(const Value& answer) {
    // Has to be read before loadAccount() puts the served player into the same model. A level of 0
    // is ignored, so an empty model doesn't wipe out a level noted earlier. deriveSessionState()
    // compares the new player with this value.
    if (const int level = Context::userModel().maxCompletedLevel(); level > 0)
        GUEST_LEVEL = level;
    SetupMap::UPDATE_REWARD = answer["rewardedUpdate"].toBool();
    SetupMap::PA_PATH = answer["pa"].toText();
    {
        // Covers only the account and the features. The scope closes before the tutorials,
        // products and switches are loaded, so their writes are not held back by it.
        const BulkLoad bulk;
        loadAccount(answer);
        loadFeatures(answer);
    }
    Context::tutorialsModel().loadCompletedTutorials(answer["tutorials"]);
    Context::productsModel().loadProducts(answer["products"]);
    Context::productsModel().loadCreditedOrders(answer["orders"]);
    loadServerSwitches(answer);
}

// Works out what depends on both the game data and the player, so it must follow loadGameData()
// and whichever player loader ran.
void deriveSessionState() {
    // Taken by reference, so that the empty objects added below land in the stored record itself.
    // Entries that already hold data are left alone.
    Value& record = Context::storageManager().userData();
    for (const char* key : {"levelInitialAttemptTimestamps", "levelLastAttemptTimestamps"}) {
        if (!record[key])
            record.set(key, Value::object());
    }
    if (Context::profileModel().serverTime == 0)
        Context::profileModel().serverTime = static_cast<double>(runtime().clock().wallMillis());
    // Needs the levels from loadGameData() and the IS_BUYER flag, which both player loaders set.
    if (SetupMap::IS_BUYER)
        Context::levelsModel().splitMoves();

    const int maxLevel = Context::userModel().maxCompletedLevel();
    SetupMap::FIRST_RUN = maxLevel == 0 || Context::isUnidentified();
    // A first session lasts while the new player is no further than the one before. With
    // GUEST_LEVEL 5, an account at level 5 keeps a true flag, while an identified one at level 40
    // clears it, as 40 <= 5 fails and FIRST_RUN is false. Once cleared, only a first run sets it
    // again here.
    SetupMap::FIRST_SESSION = (SetupMap::FIRST_SESSION && maxLevel <= GUEST_LEVEL) || SetupMap::FIRST_RUN;
}

} // namespace

// The steps build on each other: game data, notifications, player, derived state, and only then
// the event, so that listeners of USER_LOADED find everything in place. An initData that is not an
// object, as after a start without an answer, selects the stored player.
void SetupMap::loadData(const Value& gameData, const Value& initData) {
    loadGameData(gameData);
    if (!dataLoaded && SetupMap::API_CHOICE != "local")
        NotificationSetup::initNotifications();
    if (initData.isObject())
        loadServedPlayer(initData);
    else
        loadStoredPlayer();
    deriveSessionState();
    // The tags hold the buyer flag and the highest level, so they must wait for the player. With
    // the "local" API push was never configured, and sendTags() returns without sending.
    if (!dataLoaded)
        NotificationSetup::sendTags();
    PopUpManager::GENERIC_ALERT = GenericAlert::describe();
    Context::dispatcher().dispatch(UserEvent::USER_LOADED);
    dataLoaded = true;
}

// Takes up the stored calls without reloading the player. When offline it also suspends flushing
// and doesn't lift that itself; the end of a later BulkLoad does.
void SetupMap::mergeOffline() {
    StorageManager& storage = Context::storageManager();
    if (!Context::isOnline())
        storage.setFlushingSuspended(true);
    // Calls already queued in this run are newer than the stored copy and would be lost under it.
    if (!Context::serviceCaller().hasCallsInQueue())
        Context::serviceCaller().executePostsFromDisk({}, storage.userData()["callsQueue"]);
}

void SetupMap::updateLevelsData(const Value& gameData) {
    LevelsModel& levels = Context::levelsModel();
    levels.loadLevels(gameData["LEVELS"]);
    levels.loadLocks(gameData["LOCKS"]);
    levels.loadChests(gameData["CHESTS"]);
    levels.loadAnimations(gameData["MAP_ANIMATIONS"]);
}

} // namespace lumbrook
