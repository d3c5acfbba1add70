/*
 * Drives the player's models through Context and checks a step by three results: the state in
 * memory, the record that stored() reads back and the server calls that takeCalls() hands over.
 * The fixture's constructor sets up a player with 100 coins, four boosters and one map gate;
 * play() then finishes a level, and loadLives() sets the stock of lives. Lives, cooldowns, the
 * sale and the gate count on while wait() passes time. takeCalls() and takeEvents() empty what
 * they return, so a later check in the same test sees just what came after.
 */
#include "single/account/AccountTest.h"

#include "single/events/HelperEvent.h"
#include "single/events/LifeEvent.h"
#include "single/events/OpenAlertEvent.h"
#include "single/events/ProductEvent.h"
#include "single/events/UserEvent.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/KeysModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/LivesModel.h"
#include "single/model/ProfileModel.h"
#include "standin/sandbox/DeviceSandboxes.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// levelNums gives the level for the entry at the same place in the other lists, so the third
// score, 90, belongs to level 7. An unusable level is dropped with its score; 4294967299 is 2^32 +
// 3 and would turn into level 3 if cut to 32 bits.
TEST(LevelRecordsTest, SpreadsCompactListsByLevelAndSkipsUnsoundLevelNumbers) {
    const UserVO user(json::parse(R"({"levelNums": [1, 2, 7, 0, -4, 2147483647, 4294967299, 3.5, "x", null],
                                      "highScores": [100, 250, 90, 1, 1, 1, 1, 1, 1, 1], "levelStars": [1, 3]})"));
    const std::map<int, int> expected{{1, 100}, {2, 250}, {7, 90}};
    EXPECT_EQ(user.highScores.entries(), expected);
    EXPECT_EQ(user.levelStars.lastLevel(), 2);
    // Written out, the list is indexed by level minus one: 90 stands at index 6, and levels 3 to 6
    // become null, which reads back as no record.
    EXPECT_EQ(json::write(user.toObject()["highScores"]), "[100,250,null,null,null,null,90]");
    EXPECT_EQ(UserVO(user.toObject()).highScores.entries(), expected);
}

class PlayerModelsTest : public AccountTest {
protected:
    PlayerModelsTest() {
        // The place in this list is the number of newly won stars less one: two new stars pay 25,
        // and a third won later pays 10.
        configure("STARS_PRIZE", "[10, 25, 45]");
        configure("FREE_LIFE_TIME", "1800");
        // The table is static and outlives a test. Empty, it keeps scores from raising the level
        // and adding coins to the sums checked here.
        UserModel::EXPERIENCE_LEVELS = {};
        user().loadUserData(Value::object({{"coins", 100}, {"xpLevel", 1}}));
        // A row starts with the name, the kind, the price and the currency. The amount in braces
        // is the size of a bought pack, and the closing list names the modes in which the booster
        // may be used.
        helpers().loadHelpers(json::parse(R"([
            ["smash", "inGame", 30, "coins", true, 4, {"amount": 3, "coolDown": 60}, ["nut"]],
            ["guide", "preLevel", 20, "coins", false, 2, {"amount": 1}],
            ["extraMoves", "fixed", 500, "coins", false, 1, {"specialCost": 70}],
            ["life", "fixed", 0, "coins", true, 1, {}]])"));
        Context::levelsModel().loadLocks(json::parse(
            R"([{"id": 1, "level": 3, "price": 30, "cooldown": 100, "helpers": [{"name": "smash", "amount": 2}]}])"));
    }

    static HelpersModel& helpers() { return Context::helpersModel(); }
    static LivesModel& lives() { return Context::livesModel(); }
    static ProfileModel& profile() { return Context::profileModel(); }
    static KeysModel& keys() { return Context::keysModel(); }

    // The last argument marks a first win. It is worked out before the save, because afterwards
    // the best score is no longer 0.
    static void play(int levelNo, int score, int stars, int shotsLeft = 0, bool closeCall = false) {
        user().setCurrentLevel(levelNo);
        user().saveUserScore(score, stars, shotsLeft, closeCall, score > 0 && user().getBestScore(levelNo) == 0);
    }

    // The fraction of count is progress towards the next life. A negative secondsAgo puts the time
    // stamp in the future.
    static void loadLives(double count, double secondsAgo = 0, int unlimitedSeconds = 0) {
        lives().loadLives(Value::object({{"lives", count},
                                         {"lifeSlots", 5},
                                         {"freeLives", unlimitedSeconds},
                                         {"timeStamp", runtime().clock().wallMillis() - secondsAgo * 1000}}));
    }
};

TEST_F(PlayerModelsTest, CountsFailuresAndPaysOnlyForNewlyWonStars) {
    play(5, 0, 0, 0, true);
    play(5, 0, 0, 7); // Left with shots in hand: not a failure.
    EXPECT_EQ(takeCalls().back(), R"(single/saveUserData{"boosters_used":0,"fails":1,"fuuu":1,"levelNo":5,"score":0,)"
                                  R"("stars":0,"wins":0})");
    EXPECT_EQ(user().maxCompletedLevel(), 0);

    play(5, 900, 2);
    EXPECT_EQ(user().coins(), 125);
    EXPECT_EQ(user().user()->levelFails.at(5), 0);
    // A lower score with a third star: the best score stays 900 and the one new star pays 10. The
    // play after it betters nothing and pays nothing, yet counts as a third win.
    play(5, 800, 3);
    play(5, 700, 2);

    const UserVO saved(stored("userData"));
    EXPECT_EQ(saved.coins, 135);
    EXPECT_EQ(saved.highScores.at(5), 900);
    EXPECT_EQ(saved.levelStars.at(5), 3);
    EXPECT_EQ(saved.levelWins.at(5), 3);
    EXPECT_EQ(user().nextNewLevel(), 1);
}

TEST_F(PlayerModelsTest, TwoExperienceLevelsAtOncePayTheLastAwardAndRefillOnce) {
    // The last numbers are the coins paid: 20 for level 2 and 30 for level 3. Going from 1 to 3 in
    // one save pays 30, not 50.
    UserModel::EXPERIENCE_LEVELS = json::parse("[[], [100, 0, 0], [200, 1, 20], [300, 2, 30]]");
    loadLives(1);
    play(9, 2500, 0);
    EXPECT_EQ(user().xpLevel(), 3);
    EXPECT_EQ(user().coins(), 130);
    EXPECT_EQ(lives().fullLives(), 5);
    EXPECT_THAT(takeCalls(), ElementsAre("single/buyLives", StartsWith("single/saveUserData")));
}

TEST_F(PlayerModelsTest, ReportsSpendingButNeverGains) {
    EXPECT_FALSE(user().alterCoins(-101));
    EXPECT_FALSE(user().alterCurrency(5, "gems"));
    EXPECT_TRUE(user().alterCoins(30));
    // The second argument keeps this spending from the server. The balance runs 100, 130, 120, 0,
    // and just the last step is reported.
    EXPECT_TRUE(user().alterCoins(-10, true));
    EXPECT_TRUE(user().alterCoins(-120));
    EXPECT_EQ(stored("userData")["coins"], 0);

    configure("RATE_PANEL_BONUS", "7");
    EXPECT_TRUE(user().rateGame());
    EXPECT_FALSE(user().rateGame());
    EXPECT_EQ(user().coins(), 7);
    EXPECT_THAT(takeCalls(), ElementsAre(R"(removeCoins{"amount":120})", R"(rateGame{"platform":"Android"})"));
}

TEST_F(PlayerModelsTest, NoRecordMakesAnAnonymousBeginner) {
    user().loadUserData(nullptr);
    EXPECT_EQ(user().user()->userId, "unidentified");
    EXPECT_EQ(user().username(), "Anonymous");
    EXPECT_EQ(user().photoPath(), "anonymous");
    EXPECT_EQ(user().locale(), "en");
    EXPECT_EQ(user().xpLevel(), 1);
    EXPECT_EQ(user().coins() + user().cash() + user().points() + user().maxCompletedLevel(), 0);
}

TEST_F(PlayerModelsTest, ADebtIsAllowedOnlyWhenAskedForAndStaysInMemory) {
    const int cash = user().cash();
    // The third argument lets the balance fall below zero, here to -5 whatever cash there was. The
    // stored record keeps the old amount, and no call goes out.
    EXPECT_TRUE(user().alterCash(-cash - 5, false, true));
    EXPECT_TRUE(user().alterCurrency(-3, "coins", true));
    EXPECT_EQ(user().cash(), -5);
    EXPECT_EQ(stored("userData")["cash"], cash);
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_FALSE(user().alterCash(-1));
}

TEST_F(PlayerModelsTest, BuysABoosterPackAndThenUsesItsStock) {
    listenFor(HelperEvent::ACTIVATE_HELPER, OpenAlertEvent::NO_CURRENCY_ALERT);
    // The stock is empty, so a pack of 3 is bought for 30 coins and one of it is used at once. The
    // server is told of the 2 left.
    EXPECT_TRUE(helpers().useHelper("smash"));
    EXPECT_THAT(takeCalls(), ElementsAre(R"(removeCoins{"amount":30})", R"(addHelper{"amount":2,"helper":"smash"})"));
    const Value::List events = takeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["currencyCost"], 30);
    EXPECT_EQ(events[1]["currencyCost"], 0);
    EXPECT_THAT(Context::gameModel().helpersUsed, IsEmpty()) << "a bought booster is not named in the attempt";

    EXPECT_TRUE(helpers().useHelper("smash"));
    EXPECT_THAT(Context::gameModel().helpersUsed, ElementsAre("smash"));
    EXPECT_FALSE(helpers().useHelper("extraMoves"));
    EXPECT_FALSE(helpers().useHelper("life"));
    EXPECT_FALSE(helpers().useHelper("unknown"));
    EXPECT_THAT(takeCalls(), ElementsAre(R"(removeHelper{"helper":"smash"})"));
    EXPECT_THAT(heard, ElementsAre("activateHelper", "activateHelper", "noCurrencyAlert"));
    EXPECT_EQ(stored("helpers")[0]["amount"], 1);
    EXPECT_EQ(user().coins(), 70);
    // smash is limited to the nut mode and drops out for bee, guide has no list of modes and
    // stays, and the unknown name is left out.
    EXPECT_THAT(helpers().filterByMode({"smash", "guide", "unknown"}, "bee"), ElementsAre("guide"));
}

TEST_F(PlayerModelsTest, AFreeInGameBoosterWithoutAPackComesOutOfTheStockButNeverBelowNone) {
    helpers().loadHelpers(json::parse(R"([["rocket", "inGame", 0, "coins", false, 1, {}]])"));
    helpers().addLocalGift("rocket", 2);
    // The third use finds the stock empty and still succeeds, as the price is 0; the amount stays
    // at 0 instead of falling to -1.
    for (const int left : {1, 0, 0}) {
        EXPECT_TRUE(helpers().useHelper("rocket"));
        EXPECT_EQ(helpers().getHelper("rocket")->amount, left);
    }
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(PlayerModelsTest, ATemporaryPriceIsAlwaysRestoredEvenAfterAnOfflineStart) {
    helpers().addLocalGift("guide", 3);
    helpers().makeZeroCost("guide");
    // The repeated call must not take 0 as the price to restore, or guide would stay free for
    // good.
    helpers().makeZeroCost("guide");
    helpers().makeSpecialCost("extraMoves");
    helpers().makeSpecialCost("smash");
    EXPECT_EQ(helpers().getHelper("extraMoves")->cost, 70);
    EXPECT_EQ(helpers().getHelper("smash")->cost, 30);

    // For nothing, the booster is bought rather than taken from stock.
    helpers().useHelper("guide");
    EXPECT_EQ(helpers().getHelper("guide")->amount, 4);
    EXPECT_THAT(takeEvents(), IsEmpty());

    // A new model stands for the next start of the game. The stored record is laid over the
    // freshly loaded rows and brings the temporary price 0 with it, so the real price of 20 has to
    // be kept beside it.
    const auto nextRun = make<HelpersModel>();
    nextRun->loadHelpers(json::parse(R"([["guide", "preLevel", 20, "coins", false, 2, {}]])"));
    nextRun->loadUserHelpers(Value(stored("helpers")));
    EXPECT_EQ(nextRun->getHelper("guide")->cost, 0);
    for (HelpersModel* model : {&helpers(), nextRun.get()}) {
        model->restoreAllCosts();
        EXPECT_EQ(model->getHelper("guide")->cost, 20);
    }
}

TEST_F(PlayerModelsTest, AcceptsGiftsAndCountsDownTheirWait) {
    loadLives(2);
    helpers().registerMessages(json::parse(R"([{"id": "a", "data": {"gift": "smash"}}, {"id": "b", "data": {}},
                                               {"id": "c", "from": {"id": "7"}, "data": {"gift": "life"}}])"));
    EXPECT_EQ(helpers().giftsPendingAccept(), 2);
    EXPECT_EQ(helpers().messages()[0]->senderId, "0");

    helpers().acceptGift("smash", "a");
    EXPECT_EQ(server->lastData().size(), 2u) << "both calls leave in one batch";
    EXPECT_THAT(takeCalls(), ElementsAre(R"(addHelper{"helper":"smash"})", R"(deleteMessages{"requests":["a"]})"));
    helpers().acceptGift("life", "c");
    EXPECT_EQ(lives().fullLives(), 3);
    EXPECT_EQ(helpers().giftsPendingAccept(), 0);

    wait(45);
    EXPECT_NEAR(stored("helpers")[0]["cooldown"].toInt(), 15, 1);
}

TEST_F(PlayerModelsTest, LivesGrowSinceTheirTimeStampButNotFromTheFuture) {
    // A life takes 1800 seconds. One hour adds 2, five hours would add 10 but stop at the 5 slots,
    // and a stamp five hours ahead changes nothing.
    const std::pair<double, int> cases[] = {{0, 2}, {3600, 4}, {5 * 3600, 5}, {-5 * 3600, 2}};
    for (const auto& [secondsAgo, expected] : cases) {
        loadLives(2, secondsAgo);
        EXPECT_EQ(lives().fullLives(), expected) << secondsAgo;
    }
    loadLives(3.5);
    // Half a life is missing to the fourth: 0.5 * 1800. The notification waits for full lives, 1.5
    // lives away, which makes 2700.
    EXPECT_EQ(lives().timeToNextLife(), 900);
    const auto& scheduled = as<standin::LocalNotificationSandbox>(services().notifications)->scheduled();
    EXPECT_EQ(scheduled.at(111).delaySeconds, 2700);

    lives().alterLives(3);
    lives().addLife();
    EXPECT_EQ(stored("lives")["lives"], 5);
    EXPECT_THAT(scheduled, IsEmpty());
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(PlayerModelsTest, TimeSpentWithFullLivesDoesNotCountTowardsTheNext) {
    loadLives(4.999);
    wait(5);
    wait(5);
    wait(7200);
    // The argument is the level, not a number of lives, so 4 remain. The 1800 seconds run from
    // here; had the time with full lives counted, the fifth would be back at once.
    lives().removeLife(3);
    wait(1700);
    EXPECT_EQ(lives().fullLives(), 4);
    wait(100);
    EXPECT_EQ(lives().fullLives(), 5);
    EXPECT_THAT(takeCalls(), ElementsAre(R"(single/removeLife{"level":3})"));
}

TEST_F(PlayerModelsTest, UnlimitedLivesCostNothingAndRunOut) {
    // Above one day the text rounds up to whole days, so 86401 seconds read as 2 days. The 3
    // second case has to stay last, because the steps below wait for its time to run out.
    const std::pair<int, const char*> texts[] = {
        {86401, "2 days"}, {86400, "24 hours"}, {3600, "1:00:00"}, {3, "00:03"}};
    for (const auto& [seconds, text] : texts) {
        loadLives(3, 0, seconds);
        EXPECT_EQ(lives().timeLeftForUnlimitedLives(), text);
    }
    listenFor(LifeEvent::LIVES_CHANGE);
    lives().removeLife(1);
    // While the unlimited time runs, fullLives() gives 1 in place of the real count, which is
    // still 3 afterwards because removeLife() took none.
    EXPECT_EQ(lives().fullLives(), 1);
    runtime().step(3 * FRAMES_PER_SECOND + 1);
    EXPECT_EQ(lives().fullLives(), 3);
    EXPECT_THAT(heard, ElementsAre("livesChange"));
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(PlayerModelsTest, TheClocksFirstTickCountsOneSecondAndTheNextOnesTheTimeBetween) {
    // New models have not ticked yet. wait(5) brings their first tick, which counts 1 whatever
    // time has passed; the next one adds the full 3.
    const auto clock = make<ProfileModel>();
    const auto gifts = make<HelpersModel>();
    gifts->loadHelpers(json::parse(R"([["smash", "inGame", 30, "coins", true, 4, {"coolDown": 60}]])"));
    gifts->acceptGift("smash", "a");
    const std::function<int()> counts[] = {[&] { return clock->elapsedTime(); },
                                           [&] { return 60 - gifts->getCooldown("smash"); }};
    wait(5);
    for (const auto& count : counts)
        EXPECT_EQ(count(), 1);
    wait(3);
    for (const auto& count : counts)
        EXPECT_EQ(count(), 4);
}

TEST_F(PlayerModelsTest, TheClockCatchesUpAfterAPauseAndEndsTheSale) {
    profile().loadProfile(json::parse(R"({"specialSale": {"saleId": "4", "cooldown": 50}})"));
    profile().loadVipData(Value::object({{"cooldownTimer", 2}}));
    listenFor(ProductEvent::SPECIAL_SALE_UPDATED, OpenAlertEvent::QUEST_OVER_ALERT);
    profile().enableSpecialSale("5");
    EXPECT_EQ(profile().getSaleId(), "4");

    const int before = profile().elapsedTime();
    wait(30);
    EXPECT_NEAR(profile().elapsedTime() - before, 30, 1);
    EXPECT_NEAR(stored("profile")["specialSale"]["cooldown"].toInt(), 20, 1);
    // After the same 30 seconds this countdown stands at 1, not 0: it does not make up for the
    // pause as the sale does.
    EXPECT_EQ(profile().vipCooldown, 1);
    wait(30);
    wait(30);
    EXPECT_FALSE(profile().isDealActive());
    EXPECT_THAT(heard, ElementsAre("specialSaleUpdated", "questOverAlert"));
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(PlayerModelsTest, AGateOpensForCoinsOrWithTimeButOnlyOnline) {
    const std::string cleared = R"(single/setMapLock{"mapLock":[{"cooldown":0,"id":1}]})";
    listenFor(UserEvent::USER_LOCK_REMOVED);
    profile().createMapLock(3);
    EXPECT_EQ(stored("profile")["mapLock"]["lock"]["levelNo"], 3) << "the stored gate carries its lock";
    // The argument is the price to pay, here one coin more than the player has.
    profile().resetMapLock(101);
    EXPECT_TRUE(profile().getMapLock()) << "the player could not pay";
    profile().resetMapLock(30);
    // Opening the gate also hands out its lock's helpers. In the calls, the payment comes first
    // and the gift last.
    EXPECT_EQ(helpers().getHelper("smash")->amount, 2);
    EXPECT_THAT(takeCalls(), ElementsAre(R"(single/setMapLock{"mapLock":[{"cooldown":100,"id":1}]})",
                                         R"(removeCoins{"amount":30})", cleared, StartsWith("addHelper")));

    profile().createMapLock(3);
    wait(101);
    EXPECT_FALSE(profile().getMapLock());

    profile().createMapLock(3);
    services().network->setCondition(Network::Condition::Down);
    wait(101);
    EXPECT_TRUE(profile().getMapLock());
    EXPECT_EQ(heard.size(), 2u);
    // A wait that ended offline keeps the gate closed at 0 when the network is back, until it is opened.
    services().network->setCondition(Network::Condition::Up);
    wait(2);
    ASSERT_TRUE(profile().getMapLock());
    EXPECT_EQ(profile().getMapLockCooldown(), 0);
    EXPECT_EQ(heard.size(), 2u);
    profile().resetMapLock();
    EXPECT_FALSE(profile().getMapLock());
    EXPECT_EQ(heard.size(), 3u);

    // A gate that the player has passed is dropped, and reported only when the server still lists it.
    play(3, 100, 1);
    takeCalls();
    profile().loadProfile(json::parse(R"({"mapLock": {"id": 1, "cooldown": 9}})"));
    profile().loadLocks(json::parse(R"([{"id": 1, "cooldown": 9}])"));
    EXPECT_FALSE(profile().getMapLock());
    EXPECT_THAT(takeCalls(), ElementsAre(cleared));
}

TEST_F(PlayerModelsTest, KeysFillARoundAndWinOneSpin) {
    configure("KEYS", R"({"enabled": true, "keysToCollect": [2, 3]})");
    keys().loadData({});
    keys().saveProgress();
    for (int key = 0; key < 3; ++key)
        keys().collectKey();
    EXPECT_EQ(keys().keysCollected(), 2);
    EXPECT_TRUE(keys().prizeWaiting());

    // Here the prize is taken: the waiting ends, a free spin is there and the round goes on to 1,
    // which needs 3 keys.
    keys().setKeysCollected(1);
    EXPECT_FALSE(keys().prizeWaiting());
    EXPECT_EQ(keys().freeSpins(), 1);
    keys().saveProgress();
    EXPECT_THAT(takeCalls(), ElementsAre(R"(collectKeys{"currentRound":1,"keysCollected":1,)"
                                         R"("keysHash":"b59c67bf196a4758191e42f76670ceba"})"));
    keys().endFeature();
    keys().endFeature();
    EXPECT_EQ(keys().keysToCollect(), 3);

    keys().loadData(json::parse(R"({"keysCollected": 9, "currentRound": 1})"));
    EXPECT_TRUE(keys().prizeWaiting()) << "a count above the target must not block the round for ever";
    keys().loadData(json::parse(R"({"keysCollected": 0, "currentRound": 1})"));
    EXPECT_TRUE(keys().prizeWaiting()) << "a prize waits until it is taken";
}

TEST_F(PlayerModelsTest, TheKeysCanBeSwitchedOffWhateverTheConfigurationSays) {
    configure("KEYS", R"({"enabled": true, "keysToCollect": [2]})");
    keys().loadData({});
    SetupMap::FIRST_SESSION = false;
    // The feature must be on at this point, or the check after manualDisable would prove nothing.
    ASSERT_TRUE(keys().isFeatureEnabled());
    keys().manualDisable = true;
    EXPECT_FALSE(keys().isFeatureEnabled());
}

} // namespace
} // namespace lumbrook
