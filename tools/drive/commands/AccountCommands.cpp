/*
 * Registers the driver's commands and state keys for the player's account. The state keys show
 * what the client's models hold and what the built-in server answers, `agree` compares the two,
 * `call` changes the account through the models, and `sandbox` sets answers in advance. For the
 * comparison, both sides are brought into the same flat form by stockOf() and holdings(), then
 * matched key by key. A change travels to the server through a queue of calls, so `agree` steps
 * the game until that queue is empty before it asks the server.
 */
#include "core/service/ServiceCaller.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "platform/data/Json.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/model/HelpersModel.h"
#include "single/model/LivesModel.h"
#include "single/model/UserModel.h"
#include "standin/sandbox/SandboxHost.h"

namespace lumbrook::drive {

namespace {

constexpr int QUEUE_PATIENCE_FRAMES = 5 * FRAMES_PER_SECOND;
/// The game counts each start of its lives timer as a second, so it runs a little ahead of the server.
constexpr double LIVES_TOLERANCE = 0.02;

// Turns a list of helpers into one object keyed by name, so that their order does not count in a
// comparison: a helper with the name "a" and the amount 3 becomes "a": 3.
Value stockOf(const Value& helpers) {
    Value stock = Value::object();
    for (const Value& helper : helpers.items())
        stock.set(helper["name"].toText(), helper["amount"]);
    return stock;
}

// The client's helpers go through toValue() first, which lets stockOf() read them by the same keys
// as the server's.
Value clientStock() {
    Value helpers = Value::list();
    for (const Ref<HelperVO>& helper : Context::helpersModel().helpers())
        helpers.push(toValue(*helper));
    return stockOf(helpers);
}

// Absent when the launch has no server, so callers test the answer before they read it. It takes
// the id from the user model and therefore needs a Context instance.
Value serverAnswer(Driver& driver) {
    standin::GameServer* server = driver.launch().server();
    return server ? server->inspect(Context::userModel().userId()) : Value();
}

/// What the server would answer to an init call, without its bulk and its addresses, and with the short keys that the
/// client's state has.
Value serverState(Driver& driver) {
    Value state = serverAnswer(driver);
    if (!state)
        return {};
    const UserVO user(state["userData"]);
    // Held apart because "lives" is replaced by a plain number below, while the slots and the free
    // lives still have to come from here.
    const Value lives = state["lives"];
    state.set("coins", user.coins);
    state.set("maxLevel", user.levelStars.lastLevel());
    state.set("boosters", stockOf(state["helpers"]));
    state.set("lives", lives["lives"].toInt());
    state.set("lifeSlots", lives["lifeSlots"]);
    state.set("freeLives", lives["freeLives"]);
    for (const char* key : {"userData", "helpers", "products", "fbData", "autoPop", "config", "assetsPath", "pa"})
        state.erase(key);
    return state;
}

/// A key that is left out until the game has made its models.
template <class Read>
StateKey playerKey(std::string name, Read read) {
    // The check for the models runs each time the key is read, not when it is registered, so KEYS
    // can be built at program start, before there is a Context.
    return {std::move(name), [read](Driver& driver) { return Context::hasInstance() ? Value(read(driver)) : Value(); }};
}

const StateKey KEYS[] = {
    playerKey("user", [](Driver&) { return Context::userModel().userId(); }),
    playerKey("isGuest", [](Driver&) { return Context::isRegisteredGuest(); }),
    playerKey("isConnected", [](Driver&) { return Context::isFBConnected(); }),
    playerKey("coins", [](Driver&) { return Context::userModel().coins(); }),
    playerKey("lives", [](Driver&) { return Context::livesModel().fullLives(); }),
    playerKey("maxLevel", [](Driver&) { return Context::userModel().maxCompletedLevel(); }),
    playerKey("boosters", [](Driver&) { return clientStock(); }),
    playerKey("queuedCalls", [](Driver&) { return Context::serviceCaller().queuedCallCount(); }),
    playerKey("server", serverState),
};

/// Everything that client and server must hold alike, the lives apart.
Value holdings(const UserVO& user, Value stock) {
    Value all = Value::object({{"coins", user.coins}, {"cash", user.cash}, {"points", user.points}});
    for (const auto& [levelNo, score] : user.highScores.entries()) {
        // A level with neither score nor stars is left out, so a zero entry on one side matches no
        // entry on the other.
        if (score > 0 || user.levelStars.at(levelNo) > 0)
            all.set(fmt::format("level {}", levelNo), Value::list({score, user.levelStars.at(levelNo)}));
    }
    // The prefix keeps a booster's name from colliding with "coins" or a level's key.
    for (const auto& [name, amount] : stock.members())
        all.set("booster " + name, amount);
    return all;
}

void compareLives(const Value& server) {
    const LivesModel& client = Context::livesModel();
    if (client.hasUnlimitedLives() != server["freeLives"].toBool() || client.lifeSlots() != server["lifeSlots"].toInt())
        fail("the game's life slots or unlimited lives differ from the server's {}", json::write(server));

    // Adds the part of the next life that has already grown: with 3 full lives and half of
    // FREE_LIFE_TIME to go, this is 3 + 1 - 0.5 = 3.5. The factor 1.0 keeps the division from
    // being done in integers.
    const double lives = client.fullLives() + 1 - 1.0 * client.timeToNextLife() / LivesModel::FREE_LIFE_TIME;
    // With unlimited lives the count is not compared. Otherwise a gap of 0.01 passes and one of
    // 0.03 fails.
    if (!client.hasUnlimitedLives() && std::abs(lives - server["lives"].toNumber()) > LIVES_TOLERANCE)
        fail("lives: the game has {:.2f}, the server {:.2f}", lives, server["lives"].toNumber());
}

/// Waits for the queued calls to arrive, then fails unless client and server hold the same.
const Command AGREE("agree", [](Driver& driver, Arguments&) {
    if (!Context::hasInstance() || !Context::userModel().user())
        fail("no player is loaded");
    if (!driver.stepUntil([] { return !Context::serviceCaller().hasCallsInQueue(); }, QUEUE_PATIENCE_FRAMES))
        fail("{} calls are still queued", Context::serviceCaller().queuedCallCount());
    const Value answer = serverAnswer(driver);
    if (!answer)
        fail("the built-in server does not know {}", Context::userModel().userId());

    const Value client = holdings(*Context::userModel().user(), clientStock());
    const Value server = holdings(UserVO(answer["userData"]), stockOf(answer["helpers"]));
    // Both sides are walked because either may hold a key that the other lacks: a booster that
    // only the server lists turns up in the second pass.
    for (const Value* side : {&client, &server}) {
        for (const auto& [key, held] : side->members()) {
            if (client[key] != server[key])
                fail("{}: the game has {}, the server {}", key, json::write(client[key]), json::write(server[key]));
        }
    }
    compareLives(answer["lives"]);
    return Value();
});

void win(Arguments& arguments) {
    UserModel& user = Context::userModel();
    // Level and score are read in statements of their own, since C++ does not fix the order in
    // which a call's arguments are evaluated. Only the stars are read inside the call below.
    const int levelNo = arguments.count();
    const int score = arguments.count();
    // saveUserScore() is not given a level, so the current level has to be set before it.
    // Afterwards it is 0, whatever it was before.
    user.setCurrentLevel(levelNo);
    user.saveUserScore(score, arguments.count(), 0, false, user.getBestScore(levelNo) == 0);
    user.setCurrentLevel(0);
}

const std::map<std::string, void (*)(Arguments&)> CALLS{
    {"win", win}, // LEVEL SCORE STARS
    {"coins", [](Arguments& arguments) { Context::userModel().alterCoins(toInt32(arguments.number())); }},
    {"booster", [](Arguments& arguments) { Context::helpersModel().useHelper(arguments.word()); }},
    {"loseLife", [](Arguments&) { Context::livesModel().removeLife(Context::userModel().currentLevel()); }},
    {"rate", [](Arguments&) { Context::userModel().rateGame(); }},
    {"login", [](Arguments&) { Context::callsMap().loginUser(); }},
    {"logout", [](Arguments&) { Context::callsMap().logoutUser(); }},
};

/// Changes the account through the game's own models, without the screens that lead there.
const Command CALL("call", [](Driver& driver, Arguments& arguments) {
    // Takes only the name; the words after it are left for the called function to read.
    const auto found = CALLS.find(arguments.word());
    if (found == CALLS.end())
        fail("these can be called: {}", fmt::join(CALLS | std::views::keys, ", "));
    if (!Context::hasInstance() || !Context::userModel().user())
        fail("no player is loaded");
    found->second(arguments);
    // Runs a single frame and does not wait for queued calls to arrive; `agree` does that.
    driver.step();
    return Value();
});

/// `sandbox TOPIC CHOICE` answers that sandbox's questions from now on; `ask` brings its dialog back.
const Command SANDBOX("sandbox", [](Driver& driver, Arguments& arguments) {
    const std::string topic = arguments.word();
    driver.launch().sandbox().preset(topic, arguments.word());
    return Value();
});

/// The topic of the sandbox dialog on screen.
const StateKey SANDBOX_DIALOG("sandbox", [](Driver& driver) {
    const std::string topic = driver.launch().sandbox().openTopic();
    return topic.empty() ? Value() : Value(topic);
});

} // namespace

} // namespace lumbrook::drive
