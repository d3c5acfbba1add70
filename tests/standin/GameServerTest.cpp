/*
 * Starts a GameServer inside the test and talks to it over HTTP as the game does, then compares
 * coins, lives, quests and other records with the expected numbers. Requests go from init, batch
 * and merge through post and postForm to send, which runs one frame and returns the answer, while
 * state() reads a record straight from the server object. The server's time is the runtime's
 * clock, which wait moves, so regrowth and deadlines need no real waiting. Many tests send the
 * same batch twice: a client repeats a call whose answer was lost, and the repeat must not pay or
 * charge again.
 */
#include "standin/server/GameServer.h"

#include "platform/data/Amf3.h"
#include "platform/data/Digest.h"
#include "platform/data/Zlib.h"
#include "platform/net/CurlHttpClient.h"
#include "standin/SandboxToken.h"
#include "support/PlatformTest.h"

namespace lumbrook::standin {
namespace {

// The expected numbers below come from here. STARS_PRIZE is read by the count of new stars: two at
// once pay 25, and a third won later pays 10. The row index in EXPERIENCE_LEVELS is the level
// reached, so arriving at level 3 pays 2 cash and 30 coins. The order of HELPERS matters too: the
// tests find smash at helpers[0] and lifeRefill, priced at 40 coins, at helpers[1].
constexpr const char* GAME_DATA = R"({
    "CONFIG": {"FREE_LIFE_TIME": 1800, "STARS_PRIZE": [10, 25, 45], "RATE_PANEL_BONUS": 7,
               "UPDATE_PANEL_COIN_REWARD": 9, "MERGE_GUEST_BONUS": 200, "KEYS": {"keysToCollect": [2]},
               "TOURNEY": {"rewards": [{"id": 2, "reward": [{"coins": 40}, {"smash": 1}]}]},
               "TREASURE_HUNT": {"rewards": [{"id": 1, "reward": [{"coins": 500}, {"smash": 2}]}]},
               "CHESTS": {"chests": [{"levels": 1, "reward": [{"coins": 70}]}]}},
    "EXPERIENCE_LEVELS": [[], [1000, 0, 0], [2000, 1, 20], [3000, 2, 30]],
    "HELPERS": [["smash", "inGame", 50, "coins", true, 1, {"amount": 3, "coolDown": 60}],
                ["lifeRefill", "fixed", 40, "coins", true, 1, {}]],
    "TUTORIALS": [{"id": "level3_2_swap"}, {"id": "level38_1_undo"}, {"id": "climbFail"}]})";
// An id chosen by the test, where a guest's id comes from the server. Opening it needs a token
// made for this same id.
const std::string SOCIAL_ID = "1234";

// Builds the parameters of single/saveUserData; the doubled braces are fmt's escape for literal
// ones. The value of wins is the running total for the level, and it tells a repeat from a new
// game: the same total sent twice adds experience once, while a higher total counts again even
// with the same score.
std::string result(int levelNo, int score, int stars, int wins) {
    return fmt::format(R"({{"levelNo": {}, "score": {}, "stars": {}, "wins": {}, "fails": 0, "fuuu": 0}})", levelNo,
                       score, stars, wins);
}

class GameServerTest : public PlatformTest {
protected:
    using Calls = std::vector<std::pair<std::string, std::string>>;

    // The package files must be in place before restart() hands their folder to the server, and
    // the server must run before init can ask it for an account.
    GameServerTest() {
        addToPackage("assets/mobileData.bin", zlib::compress(amf3::encode(json::parse(GAME_DATA))));
        addToPackage("server/config.json", R"({"newPlayer": {"coins": 100, "lifeSlots": 5}, "helperMode": true,
            "tournament": {"players": 30, "names": ["Ada", "Fern"], "pauseSeconds": 600},
            "dailyBonus": {"spinPrice": 30, "freeSpinSeconds": 72000, "payTable": [
                {"id": 4, "combination": [1, 1, 1], "award": {"coins": 10}, "weight": 5},
                {"id": 9, "combination": [9, 9, 9], "jackpot": {"coins": 500}, "weight": 500}]}})");
        addToPackage("server/revision.json", R"({"dataRev": 6})");
        restart();
        user = init("unidentified")["userData"]["userId"].toText();
    }

    // The old server is destroyed before the new one is given the same data folder, so what the
    // new one knows of a player can only have come from storage. The fixed seed makes its random
    // draws repeatable from run to run.
    void restart() {
        server.reset();
        server.emplace(GameServer::Options{.packageFolder = services().files->package.root(),
                                           .dataFolder = services().files->data.root(),
                                           .clock = [] { return runtime().clock().wallMillis(); },
                                           .seed = 1});
    }

    // Sends, runs one frame and returns what the callback has stored by then; without an answer
    // that is an empty response. The callback holds a reference to the local variable, so the
    // answer must not arrive after this method has returned.
    HttpResponse send(HttpRequest request) {
        HttpResponse response;
        _client->send(std::move(request), HttpCallback::detached([&](const HttpResponse& got) { response = got; }));
        runtime().step();
        return response;
    }

    HttpResponse postForm(const std::string& endpoint, const std::string& userId, const Value& form) {
        return send({.url = server->url() + "/" + endpoint,
                     .method = "POST",
                     .headers = {{"USERID", userId}, {"Content-Type", "application/x-www-form-urlencoded"}},
                     .body = url::encodeForm(form)});
    }

    // The data goes into the form as raw text, not as a Value, so that a test can also send JSON
    // that is cut off or empty.
    HttpResponse post(const std::string& endpoint, const std::string& userId, const std::string& data) {
        return postForm(endpoint, userId, Value::object({{"data", data}}));
    }

    // Passing "unidentified" asks for a new account, and a second such call gives a different one.
    // For a known id the token is made to match, so tests of a wrong token call post directly.
    Value init(const std::string& userId, const std::string& version = "v1") {
        const Value params = Value::object({{"ver", version}, {"token", sandboxToken(userId)}});
        return json::parse(post("single/initGame", userId, json::write(params)).body);
    }

    // The request is made in the name of accountId, while the token belongs to tokenOwner. Keeping
    // the two apart lets a test send a token that does not fit the account.
    HttpResponse merge(const std::string& guestId, const std::string& accountId, const std::string& tokenOwner) {
        return post("single/mergeGuestToFb", accountId,
                    json::write(Value::object({{"guestId", guestId}, {"token", sandboxToken(tokenOwner)}})));
    }

    // Sends the calls as one processCalls request for the current user and returns the list of
    // answers, in the order of the calls. It uses tryParse because some calls have an empty string
    // for parameters.
    Value batch(const Calls& calls) {
        Value list = Value::list();
        for (const auto& [endpoint, params] : calls)
            list.push(Value::object({{"endpoint", endpoint}, {"params", json::tryParse(params)}}));
        return json::parse(post("processCalls", user, json::write(list)).body);
    }

    Value state() { return server->inspect(user); }
    int coins() { return state()["userData"]["coins"].toInt(); }
    int lives() { return state()["lives"]["lives"].toInt(); }
    // Accepts negative seconds, to set the clock back. The LL widens the product before
    // multiplying; as an int it would overflow beyond 2,147,483 seconds.
    static void wait(int seconds) { runtime().clock().skip(seconds * 1000LL); }

    std::optional<GameServer> server;
    // The account that batch, state, coins and lives work on. A test that assigns another id here
    // switches all of them to that account.
    std::string user;

private:
    Ref<HttpClient> _client = make<CurlHttpClient>(services().network, CurlHttpClient::Pace::LockStep);
};

TEST_F(GameServerTest, GivesANewcomerAnAccountThatOutlastsARestart) {
    EXPECT_THAT(user, testing::HasSubstr("GUEST"));
    const Value first = init(user);
    EXPECT_EQ(first["firstRun"], true);
    EXPECT_EQ(first["revisions"]["dataRev"], 6);
    for (const char* required : {"userData", "fbData", "config", "revisions", "products"})
        EXPECT_TRUE(first[required].isObject()) << required;
    EXPECT_EQ(first["helpers"].size(), 2u);

    // The balance ends at 60: 100 to start with, plus 10 for one new star, minus 50. Level 1 was
    // skipped, so its place in levelStars is filled with 0, which keeps the index equal to the
    // level number minus one.
    batch({{"single/saveUserData", result(2, 500, 1, 1)},
           {"addHelper", R"({"helper": "smash", "amount": 2})"},
           {"removeHelper", R"({"helper": "smash"})"},
           {"removeCoins", R"({"amount": 50})"},
           {"changeLocale", R"({"locale": "el"})"},
           {"setTutorialStep", R"({"tutorialStep": "level3_2_swap"})"}});
    restart();
    // Asking without an id after the restart must open another account and not hand out the stored
    // one.
    EXPECT_NE(init("unidentified")["userData"]["userId"], user);

    const Value later = init(user);
    EXPECT_EQ(later["firstRun"], false);
    EXPECT_EQ(later["userData"]["coins"], 60);
    EXPECT_EQ(later["userData"]["locale"], "el");
    EXPECT_EQ(later["userData"]["levelNums"], Value::list({1, 2}));
    EXPECT_EQ(later["userData"]["levelStars"], Value::list({0, 1}));
    EXPECT_EQ(later["helpers"][0]["amount"], 1);
    EXPECT_EQ(later["tutorials"]["level3_2_swap"], true);
}

TEST_F(GameServerTest, KeepsTheBestResultAndPaysForNewStarsAndExperienceOnce) {
    // The two new stars pay 25 once, giving 125, and the score of 6000 becomes 600 points once,
    // although the same result arrives twice.
    batch({{"single/saveUserData", result(1, 6000, 2, 1)}, {"single/saveUserData", result(1, 6000, 2, 1)}});
    EXPECT_EQ(coins(), 125);
    EXPECT_EQ(state()["userData"]["points"], 600);

    // One more star, and two experience levels at once: only the last one's award is paid.
    batch({{"single/saveUserData", result(1, 15000, 3, 2)}, {"single/saveUserData", result(1, 10, 1, 3)}});
    // The 15000 adds 1500 points to the 600. That makes 2100, past both 1000 and 2000, so the
    // level goes from 1 to 3 and the row of level 3 is paid. The last result has a lower score and
    // fewer stars, and must not replace the better ones.
    const Value record = state()["userData"];
    EXPECT_EQ(record["coins"], 125 + 10 + 30);
    EXPECT_EQ(record["cash"], 2);
    EXPECT_EQ(record["xpLevel"], 3);
    EXPECT_EQ(record["highScores"][0], 15000);
    EXPECT_EQ(record["levelStars"][0], 3);
}

TEST_F(GameServerTest, LivesGrowBackUpToTheSlotsAndTimeSpentFullDoesNotCount) {
    // The lives are full during this wait. If the 9000 seconds counted, five lives would be due at
    // once after the losses below.
    wait(9000);
    batch(Calls(3, {"single/removeLife", "{}"}));
    // Three of five lives are gone and one grows back in 1800 seconds, so 1799 seconds still show
    // 2. Two seconds later there are 3, and addLife makes 4.
    wait(1799);
    EXPECT_EQ(lives(), 2);
    wait(2);
    EXPECT_EQ(batch({{"single/addLife", ""}, {"single/getLives", ""}})[1]["lives"].toInt(), 4);
    // A clock that is set back must not take lives away, and the long wait after it must stop at
    // the five slots.
    wait(-90000);
    EXPECT_EQ(lives(), 4);
    wait(900000);
    EXPECT_EQ(state()["lives"]["lives"], 5);
}

// Follows a refill that the server charges for at first and may have to give back. If a level-up
// or a gift comes next, before another life is lost, the 40 coins return; once a life has been
// lost after the refill, the charge stays.
TEST_F(GameServerTest, ChargesForABoughtRefillButNotForAFreeOne) {
    const Calls loseAndRefill{{"single/removeLife", "{}"}, {"single/buyLives", ""}};
    batch(loseAndRefill);
    // The lives are already full when this repeat arrives, so it costs nothing.
    batch({{"single/buyLives", ""}});
    EXPECT_EQ(coins(), 60) << "bought, and the call arrived twice";
    EXPECT_EQ(lives(), 5);

    batch(loseAndRefill);
    // The score of 10000 is 1000 points, which reaches level 2 and pays 20. The 40 coins just
    // charged come back as well: 60 - 40 + 40 + 20 = 80.
    batch({{"single/saveUserData", result(1, 10000, 0, 1)}});
    EXPECT_EQ(coins(), 60 + 20) << "a level-up";

    batch(loseAndRefill);
    // The gift returns the 40 coins and also leaves one lifeRefill in stock. The next refill uses
    // that one up, so the balance stays at 80 and the amount drops to 0.
    batch({{"addHelper", R"({"helper": "lifeRefill"})"}});
    EXPECT_EQ(coins(), 80) << "a gift";

    batch(loseAndRefill);
    EXPECT_EQ(coins(), 80) << "paid from stock";
    EXPECT_EQ(state()["helpers"][1]["amount"], 0);

    batch(loseAndRefill);
    // The extra removeLife is what makes the difference here: the refill has been used, so its 40
    // coins are not returned when the level-up pays its 30.
    batch({{"single/removeLife", "{}"}, {"single/saveUserData", result(1, 10000, 0, 2)}});
    EXPECT_EQ(coins(), 80 - 40 + 30) << "bought, and used for a game that brought a level-up";
}

TEST_F(GameServerTest, GrantsTheRatingAndUpdateRewardsOnce) {
    const Calls claims{{"rateGame", R"({"platform": "iOS"})"}, {"awardUpdatePanel", "{}"}};
    // Only the rating pays here, 7 coins. The update reward needs a change of version, which comes
    // with the next init.
    batch(claims);
    EXPECT_EQ(coins(), 107);
    EXPECT_EQ(init(user, "v2")["rewardedUpdate"], true);
    // The version has changed, so the update reward of 9 is paid once over both batches, and the
    // rating is not paid again: 107 + 9 = 116.
    batch(claims);
    batch(claims);
    EXPECT_EQ(coins(), 116);
    EXPECT_EQ(init(user, "v1")["rewardedUpdate"], false);
}

TEST_F(GameServerTest, ReportsDeadlinesAsSecondsLeft) {
    const Calls gate{{"single/setMapLock", R"({"mapLock": [{"id": 2, "cooldown": 100}]})"}};
    batch(gate);
    batch({{"addHelper", R"({"helper": "smash"})"}});
    wait(40);
    // Sending the same lock again must not start its 100 seconds anew, so 60 are left after 40.
    // The helper's cooldown of 60 has 20 left.
    batch(gate);
    EXPECT_EQ(state()["mapLock"][0]["cooldown"], 60);
    EXPECT_EQ(state()["helpers"][0]["cooldown"], 20);
    // The deadline has passed by 40 seconds, and the answer stops at 0 instead of going negative.
    // The lock stays listed until the game sends a cooldown of 0 for it.
    wait(100);
    EXPECT_EQ(state()["mapLock"][0]["cooldown"], 0);
    batch({{"single/setMapLock", R"({"mapLock": [{"id": 2, "cooldown": 0}]})"}});
    EXPECT_EQ(state()["mapLock"].size(), 0u);
}

// Inside a batch, a call with bad parameters or an unknown name still gets an answer, so one bad
// call does not hold up the rest of the queue. The keys hash covers the count and the round,
// written twice: 3 and 2 give "3232".
TEST_F(GameServerTest, AnswersEveryQueuedCallOfALongBatchAndABadOneChangesNothing) {
    Calls calls{{"single/saveUserData", R"({"levelNo": 1, "score": 9, "stars": 3, "wins": 1, "fails": "x"})"},
                {"single/saveUserData", result(2'000'000'000, 9, 3, 1)},
                {"removeCoins", R"({"amount": -500})"},
                {"addHelper", R"({"helper": "'; DROP TABLE records", "amount": 1})"},
                {"collectKeys", R"({"keysCollected": 9, "currentRound": 9, "keysHash": "wrong"})"},
                {"collectKeys",
                 fmt::format(R"({{"keysCollected": 3, "currentRound": 2, "keysHash": "{}"}})", digest::md5("3232"))}};
    // Fills the list up to 400 calls with an endpoint that the server does not know.
    calls.resize(400, {"somethingNew", "{}"});

    const Value answers = batch(calls);
    EXPECT_EQ(answers.size(), calls.size());
    EXPECT_THAT(answers.items(), testing::Each(testing::IsTrue()));
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(state()["userData"]["levelStars"].size(), 0u);
    EXPECT_EQ(state()["profile"]["keys"], Value::object({{"keysCollected", 3}, {"currentRound", 2}}));
}

// Unlike a bad call within a well-formed list, a broken list is refused as a whole. The first case
// holds a valid spend of 5 before the stray 7, and the balance of 100 at the end shows that not
// even that one was carried out.
TEST_F(GameServerTest, RefusesMalformedAndUnauthorisedRequests) {
    const std::string spend = R"({"endpoint": "removeCoins", "params": {"amount": 5}})";
    const std::tuple<std::string, std::string, std::string, int> cases[] = {
        {"processCalls", user, "[" + spend + ", 7]", 400},
        {"processCalls", user, "[" + spend, 400},
        {"processCalls", user, spend, 400},
        {"processCalls", "unidentified", "[]", 401},
        {"processCalls", "", "[]", 401},
        {"removeCoins", user, R"({"amount": 1.5})", 400},
        {"noSuchThing", user, "{}", 404},
        {"single/initGame", user, "", 400},
        {"single/initGame", SOCIAL_ID, R"({"ver": "v1", "token": null})", 401},
        {"single/initGame", SOCIAL_ID, fmt::format(R"({{"ver": "v1", "token": "{}"}})", sandboxToken("99")), 401}};
    for (const auto& [endpoint, userId, data, status] : cases)
        EXPECT_EQ(post(endpoint, userId, data).status, status) << endpoint << " " << data;
    EXPECT_EQ(merge(user, SOCIAL_ID, "99").status, 401);
    // The token fits here, but a guest account cannot be the target of a merge.
    EXPECT_EQ(merge(user, user, user).status, 401);
    EXPECT_EQ(coins(), 100);
    // The refused logins must not have created the account on the way.
    EXPECT_TRUE(server->inspect(SOCIAL_ID).isAbsent());
}

TEST_F(GameServerTest, MergeKeepsTheBetterRecordsCarriesBalancesOnceAndRetiresTheGuest) {
    const std::string guest = user;
    batch({{"single/saveUserData", result(1, 900, 1, 1)},
           {"single/saveUserData", result(2, 300, 1, 1)},
           {"addHelper", R"({"helper": "smash", "amount": 2})"}});
    // The assignment moves all the helpers to the social account, so from here on coins() and
    // batch no longer concern the guest.
    init(user = SOCIAL_ID);
    batch({{"single/saveUserData", result(1, 400, 3, 1)}, {"addHelper", R"({"helper": "smash", "amount": 1})"}});

    // Repeating a merge into the same account succeeds without adding anything. Merging the same
    // guest into a second account is turned down, and so is using a social account as the guest.
    EXPECT_EQ(merge(guest, SOCIAL_ID, SOCIAL_ID).body, "true");
    EXPECT_EQ(merge(guest, SOCIAL_ID, SOCIAL_ID).body, "true") << "after a lost answer";
    EXPECT_EQ(merge(guest, "99", "99").body, "false");
    EXPECT_EQ(merge(SOCIAL_ID, "99", "99").body, "false");

    const Value merged = init(SOCIAL_ID);
    EXPECT_EQ(merged["userData"]["highScores"], Value::list({900, 300}));
    EXPECT_EQ(merged["userData"]["levelStars"], Value::list({3, 1}));
    // The guest brings 100 + 10 + 10 = 120, the account has 100 + 45 = 145 for its three stars,
    // and the merge bonus adds 200 once: 465.
    EXPECT_EQ(merged["userData"]["coins"], 120 + 145 + 200);
    EXPECT_EQ(merged["helpers"][0]["amount"], 3);

    EXPECT_TRUE(init(guest).has("error"));
    // A call still queued under the guest's id is accepted and charged to the merged account,
    // which goes from 465 to 460.
    EXPECT_EQ(post("removeCoins", guest, R"({"amount": 5})").status, 200);
    EXPECT_EQ(coins(), 460);
}

TEST_F(GameServerTest, SeedsAGuestWithLevelsAndTheirTutorials) {
    // Of the three tutorials in the game data, the one for level 3 is marked as seen. Level 38 is
    // beyond the seeded levels, and climbFail belongs to no level.
    const Value seeded = init(server->seedGuest(3));
    EXPECT_EQ(seeded["userData"]["levelStars"], Value::list({2, 2, 2}));
    EXPECT_EQ(seeded["tutorials"], Value::object({{"level3_2_swap", true}}));
}

TEST_F(GameServerTest, ServesThePlayersFilesAndNoOthers) {
    const std::string content = state()["assetsPath"].toText() + "v15.0/";
    EXPECT_EQ(send({.url = content + "assets/mobileData.bin?rev=6"}).body,
              services().files->package.read("assets/mobileData.bin"));
    // A file that exists outside the served assets gets the same 404 as one that is missing, also
    // when the path climbs out of the folder with encoded dots.
    for (const char* path : {"assets/none.bin", "server/config.json", "assets/%2e%2e/server/config.json", ""})
        EXPECT_EQ(send({.url = content + path}).status, 404) << path;

    // Cuts the last segment off the server's address; without it, even a file that is otherwise
    // served is not found.
    const std::string withoutSecret = server->url().substr(0, server->url().rfind('/'));
    EXPECT_EQ(send({.url = withoutSecret + "/content/v15.0/assets/mobileData.bin"}).status, 404);
}

TEST_F(GameServerTest, RelaysCheckTheHashAndTheHelperModeIsAnswered) {
    Value form =
        Value::object({{"userId", user}, {"token", "null"}, {"hash", digest::md5("null" + user)}, {"data", "[]"}});
    EXPECT_EQ(postForm("postStat/game", "", form).status, 200);
    // The hash was made from the token followed by the user id, so changing the id alone must
    // invalidate the request.
    form.set("userId", "someoneElse");
    EXPECT_EQ(postForm("postStat/game", "", form).status, 400);
    EXPECT_EQ(postForm("helperMode", user, Value::object({{"level_id", 3}})).body, "true");
}

TEST_F(GameServerTest, KeepsTheDailyQuestByThePlayersDaysAndPaysEachStepOnce) {
    EXPECT_TRUE(state()["dailyQuest"].isAbsent()); // A new player gets no run, which keeps the first session clear.
    // Noon in UTC, and 13:00 for the player: the day ends in 11 hours.
    batch({{"startDailyQuest", R"({"seed": 12340001, "gmtOffset": 1, "gmtTime": 0, "userTime": 0})"}});
    // The zeros sent as gmtTime and userTime have no effect on the timer: the 39600 seconds, 11
    // hours, follow from the server's clock and the offset.
    EXPECT_EQ(json::write(state()["dailyQuest"]),
              R"({"cooldownTimer":39600,"currentQuest":1,"isActive":true,"missedQuests":0,"questDelta":0,)"
              R"("questHistory":[[1,0,0,0]],"seed":12340001})");

    const Calls won{{"failDailyQuest", R"({"questId": 1, "gmtOffset": 1, "isCloseAttempt": true})"},
                    {"completeDailyQuest", R"({"questId": 1, "gmtOffset": 1,
                                              "rewards": {"coins": 40, "spins": 2, "helpers": [{"helper": "smash",
                                                                                                "amount": 2}]}})"}};
    // The repeated batch must leave the history row of step 1 as it is, besides not paying the 40
    // coins and two helpers again.
    batch(won);
    batch(won); // Its answer was lost on the way.
    EXPECT_EQ(coins(), 140);
    EXPECT_EQ(state()["helpers"][0]["amount"], 2);
    EXPECT_EQ(state()["dailyQuest"]["currentQuest"], 2);
    EXPECT_EQ(state()["dailyQuest"]["isActive"], false);
    EXPECT_EQ(json::write(state()["dailyQuest"]["questHistory"]), "[[1,0,1,1],[2,0,0,0]]");

    // A bought skip is paid for by a call of its own, and counts once.
    wait(39600);
    EXPECT_EQ(state()["dailyQuest"]["isActive"], true);
    EXPECT_EQ(state()["dailyQuest"]["missedQuests"], 0);
    const Calls skipped{{"skipDailyQuest", R"({"questId": 2, "rewards": {"coins": 5, "helpers": []}})"}};
    batch(skipped);
    batch(skipped);
    EXPECT_EQ(coins(), 145);
    EXPECT_EQ(state()["dailyQuest"]["currentQuest"], 3);

    // Two midnights with the step open: two days missed, told once.
    wait(2 * 86400 + 3600);
    // The skip left step 3 open exactly at the player's midnight, so two days and an hour later it
    // has been missed twice. The first init reports this as questDelta and clears it, while
    // missedQuests keeps the total.
    EXPECT_EQ(init(user)["dailyQuest"]["questDelta"], 2);
    const Value told = init(user)["dailyQuest"];
    EXPECT_EQ(told["questDelta"], 0);
    EXPECT_EQ(told["missedQuests"], 2);
    EXPECT_EQ(told["cooldownTimer"], 86400 - 3600);

    // The game plays the next step only once the skip of the wait is answered, so a skip that arrives again finds
    // the day open.
    const Calls waitSkipped{
        {"completeDailyQuest", R"({"questId": 3, "gmtOffset": 1, "rewards": {"coins": 0, "helpers": []}})"},
        {"noWaitDailyQuest", "{}"}};
    // Winning step 3 closes the day, and noWaitDailyQuest opens step 4 at once in exchange for one
    // missed day, 2 becoming 1. The repeat finds the day open and must not take the other one.
    batch(waitSkipped);
    batch(waitSkipped);
    EXPECT_EQ(state()["dailyQuest"]["missedQuests"], 1);
    EXPECT_EQ(state()["dailyQuest"]["currentQuest"], 4);
    EXPECT_EQ(state()["dailyQuest"]["isActive"], true);
    batch({{"completeDailyQuest", R"({"questId": 4, "gmtOffset": 1, "rewards": {"coins": 0, "helpers": []}})"}});
    EXPECT_EQ(state()["dailyQuest"]["currentQuest"], 5);
    EXPECT_EQ(state()["dailyQuest"]["isActive"], false);

    const Value refused =
        batch({{"completeDailyQuest", R"({"questId": 40, "gmtOffset": 1, "rewards": {"coins": 900}})"},
               {"failDailyQuest", R"({"questId": 4, "isCloseAttempt": true})"},
               {"startDailyQuest", R"({"seed": -5, "gmtOffset": 1})"}});
    for (const Value& answer : refused.items())
        EXPECT_TRUE(answer.has("error"));
    // Step 5 is the current one, so the win claimed for step 40 must not pay its 900 coins.
    EXPECT_EQ(coins(), 145);
}

TEST_F(GameServerTest, ADailyQuestLevelWonJustAfterMidnightCountsForTheDayItBegan) {
    batch({{"startDailyQuest", R"({"seed": 12340001, "gmtOffset": 0, "gmtTime": 0, "userTime": 0})"}});
    const Calls won{
        {"completeDailyQuest", R"({"questId": 1, "gmtOffset": 0, "rewards": {"coins": 40, "helpers": []}})"}};
    // The run starts at noon, so this is five minutes past midnight. The win is credited to the
    // day before: nothing is missed, and step 2 is open for the new day.
    wait(43200 + 300);
    batch(won);
    EXPECT_EQ(state()["dailyQuest"]["missedQuests"], 0);
    EXPECT_EQ(state()["dailyQuest"]["isActive"], true);
    EXPECT_EQ(state()["dailyQuest"]["currentQuest"], 2);

    // Much later, the day of the level was missed and the win is today's.
    wait(86400 - 300 + 7200);
    // It is now 02:00 on the following day. Step 2 had a whole day and was missed, so this win
    // closes today. The two wins pay 100 + 40 + 40 = 180.
    batch({{"completeDailyQuest", R"({"questId": 2, "gmtOffset": 0, "rewards": {"coins": 40, "helpers": []}})"}});
    EXPECT_EQ(state()["dailyQuest"]["missedQuests"], 1);
    EXPECT_EQ(state()["dailyQuest"]["isActive"], false);
    EXPECT_EQ(coins(), 180);
}

TEST_F(GameServerTest, TreasureRunsAreTheGamesToStartAndPayEachStepOnce) {
    // A new player has no run, only leave to start one.
    for (const char* feature : {"treasureHunt", "treasureClimb", "treasureChests"}) {
        const Value record = state()[feature];
        EXPECT_EQ(record["cooldownTimer"], 0) << feature;
        EXPECT_EQ(record["nextCooldownTimer"], 0) << feature;
        EXPECT_FALSE(record.has("seed") || record.has("id")) << feature;
    }

    batch({{"startTreasureHunt", R"({"seed": 21230004, "cooldownTimer": 600})"},
           {"startTreasureHunt", R"({"seed": 35550004, "cooldownTimer": 600})"}});
    // The second start must not replace the seed of a running hunt. The timer is the server's own
    // three days, not the 600 seconds that the game sent.
    EXPECT_EQ(state()["treasureHunt"]["seed"], 21230004);
    EXPECT_EQ(state()["treasureHunt"]["cooldownTimer"], 259200);

    // What the game reports is only a sign that the step pays: the game data says what.
    const std::string last = R"({"questId": 10, "endTreasureHunt": true, "rewards": {"coins": 9000, "helpers": []}})";
    Calls steps;
    for (int step = 1; step <= 9; ++step)
        steps.emplace_back("completeTreasureHunt",
                           fmt::format(R"({{"questId": {}, "endTreasureHunt": false, "rewards": {{}}}})", step));
    batch({{"completeTreasureHunt", last}}); // Out of turn: counts nothing.
    EXPECT_EQ(coins(), 100);
    batch(steps);
    batch(steps); // A batch whose answer was lost.
    steps.emplace_back("completeTreasureHunt", last);
    batch(steps);
    batch(steps);
    // The hunt pays the 500 coins of the game data and not the 9000 reported, and pays them once
    // over the repeated batches: 100 + 500.
    EXPECT_EQ(coins(), 600);
    EXPECT_EQ(state()["helpers"][0]["amount"], 2); // The smash boosters of the game data.

    // The pause between runs: no seed, and no start.
    const Value pause = state()["treasureHunt"];
    EXPECT_FALSE(pause.has("seed"));
    EXPECT_GT(pause["nextCooldownTimer"].toInt(), 0);
    batch({{"startTreasureHunt", R"({"seed": 35550004, "cooldownTimer": 600})"}});
    EXPECT_FALSE(state()["treasureHunt"].has("seed"));
    wait(pause["nextCooldownTimer"].toInt());
    batch({{"startTreasureHunt", R"({"seed": 35550004, "cooldownTimer": 600})"}});
    EXPECT_EQ(state()["treasureHunt"]["seed"], 35550004);
}

TEST_F(GameServerTest, AClimbFallsBackOnALossAndAChestPaysOnce) {
    batch({{"startClimb", R"({"seed": 11230004, "cooldownTimer": 600})"},
           {"completeClimb", R"({"questId": 1, "endTreasureClimb": false, "rewards": {}})"},
           {"registerClimbLevelEntry", "{}"}});
    EXPECT_EQ(state()["treasureClimb"]["isLevelActive"], true);
    // The win of step 1 had moved the climb to step 2. The loss returns it to step 1 with a fresh
    // history row and ends the level that was entered.
    batch({{"failClimb", R"({"questId": 2, "isCloseAttempt": true})"}});
    const Value climb = state()["treasureClimb"];
    EXPECT_EQ(climb["currentQuest"], 1);
    EXPECT_EQ(climb["isLevelActive"], false);
    EXPECT_EQ(climb["questHistory"], Value::list({Value::list({1, 0, 0, 0})}));

    for (int levelNo = 1; levelNo <= 4; ++levelNo)
        batch({{"single/saveUserData", result(levelNo, 100, 1, 1)}});
    const int before = coins();
    batch({{"startChests", R"({"id": 5})"}}); // Beyond the furthest level won.
    EXPECT_FALSE(state()["treasureChests"].has("id"));
    // Level 4 is the furthest one won, so an id of 4 is just allowed. The repeated batch must
    // neither restart the chests nor pay the 70 coins again.
    const Calls chest{{"startChests", R"({"id": 4})"},
                      {"completeChests", R"({"chestId": 1, "endChest": false, "rewards": {"coins": 70}})"}};
    batch(chest);
    batch(chest);
    EXPECT_EQ(coins(), before + 70);
    EXPECT_EQ(state()["treasureChests"]["id"], 4);
    EXPECT_EQ(state()["treasureChests"]["currentQuest"], 2);
    // A chest that the game found passed comes with an empty reward: it is counted, and pays nothing.
    batch({{"completeChests", R"({"chestId": 2, "endChest": false, "rewards": {}})"}});
    EXPECT_EQ(coins(), before + 70);
    EXPECT_EQ(state()["treasureChests"]["currentQuest"], 3);
}

TEST_F(GameServerTest, KeepsATournamentRunUntilItsEndIsReportedAndPaysThePlaceOnce) {
    const auto tournament = [this] { return init(user)["tournament"]; };
    EXPECT_EQ(tournament()["cooldownTimer"], 0);
    EXPECT_EQ(tournament()["nextCooldownTimer"], 0);
    EXPECT_TRUE(tournament()["seed"].isAbsent());

    const Calls start{{"startTournament", R"({"league": 2, "seed": 41230020})"}};
    const Value first = batch(start)[0];
    EXPECT_EQ(batch(start)[0], first);
    // A set drops duplicates, so 30 entries mean 30 different ids. They consist of digits alone,
    // which also shows that the player, whose id contains GUEST, is not among them.
    std::set<std::string> ids;
    for (const Value& rival : first["leaderboard"].items())
        ids.insert(rival["userId"].toText());
    EXPECT_EQ(ids.size(), 30u);
    EXPECT_TRUE(
        std::ranges::all_of(ids, [](const std::string& id) { return id.find_first_not_of("0123456789") == id.npos; }));
    EXPECT_EQ(tournament()["seed"], 41230020);
    EXPECT_EQ(tournament()["league"], 2);

    const std::string owed = R"({"coins": 40, "helpers": [{"helper": "smash", "amount": 1}]})";
    // This is sent first while the tournament still runs. The end report is then ignored
    // altogether: no coins, and the stars stay at 5 instead of becoming 7.
    const Calls end{{"saveTourneyProgress", R"({"stars": 7, "rank": 2, "isEnd": true, "reward": )" + owed + "}"}};
    batch({{"saveTourneyProgress", R"({"stars": 5, "rank": 0, "isEnd": false, "reward": {}})"}});
    batch(end);
    EXPECT_EQ(coins(), 100) << "paid before the end";
    EXPECT_EQ(tournament()["stars"], 5);

    wait(3 * 24 * 3600);
    // Over, and still there for the game to rank, until it says so.
    EXPECT_EQ(tournament()["cooldownTimer"], 0);
    EXPECT_GT(tournament()["nextCooldownTimer"].toInt(), 0);
    EXPECT_EQ(tournament()["leaderboard"], first["leaderboard"]);
    // A reward that differs from the game data is not paid, and the run stays open for the correct
    // report that follows. That one pays 40 coins and one smash, and its repeat pays nothing.
    batch({{"saveTourneyProgress", R"({"stars": 7, "rank": 2, "isEnd": true, "reward": {"coins": 900}})"}});
    batch(end);
    batch(end);
    EXPECT_EQ(coins(), 140);
    EXPECT_EQ(state()["helpers"][0]["amount"], 1);
    EXPECT_TRUE(tournament()["seed"].isAbsent());
    EXPECT_EQ(tournament()["nextCooldownTimer"], 600);
    EXPECT_EQ(tournament()["rank"], 2);
}

TEST_F(GameServerTest, TheSlotMachineDrawsGrantsAndChargesItsOwnSpins) {
    // Returns the id of the drawn pay table line, or an empty Value when the server refuses, so a
    // refused spin tests as false.
    const auto spin = [this](bool paid, bool quest) {
        const HttpResponse answer =
            post("single/awardDailyBonus", user,
                 json::write(Value::object({{"paid", paid}, {"quest", quest}, {"jackpot", true}})));
        return answer.status == 200 ? json::parse(answer.body) : Value();
    };
    const Value bonus = init(user)["dailyBonus"];
    EXPECT_EQ(bonus["freeSpin"], true);
    EXPECT_TRUE(bonus["config"]["payTable"][0]["weight"].isAbsent());

    // Free spins never draw what only the jackpot view can show.
    EXPECT_EQ(spin(false, false), 4);
    EXPECT_EQ(coins(), 110);
    EXPECT_FALSE(spin(false, false)) << "a second free spin";
    EXPECT_EQ(init(user)["dailyBonus"]["timeOut"], 72000);

    EXPECT_FALSE(spin(false, true)) << "a quest spin that nobody won";
    // Two keys complete the first round, which earns one quest spin. Reporting the same round
    // twice must not earn a second.
    batch({{"collectKeys",
            fmt::format(R"({{"keysCollected": 2, "currentRound": 1, "keysHash": "{}"}})", digest::md5("2121"))},
           {"collectKeys",
            fmt::format(R"({{"keysCollected": 2, "currentRound": 1, "keysHash": "{}"}})", digest::md5("2121"))}});
    EXPECT_TRUE(spin(false, true));
    EXPECT_FALSE(spin(false, true)) << "the round's spin twice";

    const int before = coins();
    const Value paid = spin(true, false);
    EXPECT_EQ(coins(), before - 30 + (paid == 4 ? 10 : 500));
    // Leaves 29 coins, one short of the price of a spin. The refused spin must not touch them.
    batch({{"removeCoins", fmt::format(R"({{"amount": {}}})", coins() - 29)}});
    EXPECT_FALSE(spin(true, false)) << "a spin that the balance does not cover";
    EXPECT_EQ(coins(), 29);
}

} // namespace
} // namespace lumbrook::standin
