/*
 * Turns an endpoint name, a user id and JSON data into an answer, one request at a time under a
 * lock. route resolves the name and picks init, merge, the batch or a feature's handler. init and
 * merge check the caller themselves, while the others go through identify; a handler then works on
 * a Player that is saved when it returns. Merging a guest leaves a record naming its heir, which
 * later calls follow to the account.
 */
#include "standin/server/Backend.h"

#include "platform/runtime/Log.h"
#include "standin/SandboxToken.h"
#include "standin/server/features/Account.h"
#include "standin/server/features/Progress.h"

namespace lumbrook::standin {

namespace {

/// All that is left of a merged guest: the id of the account that took it over.
constexpr const char* HEIR = "heir";

// The expected token is worked out from the user id, so no tokens are stored. An id that is not a
// social one is refused whatever token comes with it.
void checkToken(const std::string& userId, const Params& params) {
    if (!Player::isSocialId(userId) || params["token"].toText() != sandboxToken(userId))
        throw Refusal(Refusal::UNAUTHORISED, "the token is not this user's");
}

} // namespace

Backend::Backend(ServerContent content, const std::filesystem::path& databaseFile, std::function<std::int64_t()> clock,
                 std::uint64_t seed)
    : _content(std::move(content)), _database(databaseFile), _clock(std::move(clock)), _random(seed) {}

Value Backend::answer(std::string_view endpoint, const std::string& userId, const Value& data) {
    // Taken before the transaction is made: locals are destroyed in reverse order, so a rollback
    // finishes before another thread gets in.
    const std::lock_guard lock(_mutex);
    Database::Transaction transaction(_database);
    // An exception from here skips the commit, and the transaction's destructor undoes all that
    // the request wrote.
    Value result = route(endpoint, userId, data);
    transaction.commit();
    return result;
}

std::string Backend::seedGuest(int levelsWon) {
    const std::lock_guard lock(_mutex);
    Database::Transaction transaction(_database);
    Player guest = player(newGuestId());
    // Called for its effect, not its result: exists() recognises a user by the account record.
    guest.state<Account>();
    seedProgress(guest, levelsWon);
    guest.save();
    transaction.commit();
    return guest.id();
}

Value Backend::inspect(const std::string& userId) {
    const std::lock_guard lock(_mutex);
    if (!exists(userId))
        return {};
    // Init parts get a player they can change. This one is never saved, so looking does not alter
    // the user.
    Player unsaved = player(userId);
    return _features.initAnswer(unsaved);
}

Value Backend::route(std::string_view sent, const std::string& userId, const Value& data) {
    const std::string endpoint = _features.resolve(sent);
    // Handled before the object check below, because a batch is a list.
    if (endpoint == "processCalls")
        return processBatch(identify(userId), data);
    if (!data.isObject())
        throw Refusal("data must be a JSON object");
    if (endpoint == "single/initGame")
        return init(userId, Params(data));
    if (endpoint == "single/mergeGuestToFb")
        return merge(userId, Params(data));
    if (const Features::Endpoint* found = _features.find(endpoint))
        return call(*found, identify(userId), data);
    throw Refusal(Refusal::NOT_FOUND, "no such endpoint");
}

// A player who is turned down here plays on from the copy on their device, and gets the account back by logging in.
Value Backend::init(std::string userId, const Params& params) {
    const std::string version = params.text("ver");
    // A guest id needs no token and is not refused for being unknown, but a merged guest is. Any
    // other id must pass checkToken.
    if (userId == "unidentified")
        userId = newGuestId();
    else if (!Player::isGuestId(userId))
        checkToken(userId, params);
    else if (!heirOf(userId).empty())
        throw Refusal(Refusal::UNAUTHORISED, "this guest was merged into an account");

    Player caller = player(userId);
    noteVersion(caller, version);
    Value result = _features.initAnswer(caller);
    // Saved after the answer is built, so that changes made by the init parts are kept too.
    caller.save();
    return result;
}

Value Backend::merge(const std::string& accountId, const Params& params) {
    checkToken(accountId, params);
    const std::string guestId = params.text("guestId");
    // The answer to an earlier merge may have been lost.
    if (const std::string heir = heirOf(guestId); !heir.empty())
        return heir == accountId;
    if (!Player::isGuestId(guestId) || !exists(guestId))
        return false;

    const Value guestStates = _database.readAll(guestId);
    for (const auto& [name, state] : guestStates.members())
        _database.write(accountId, name, _features.merge(name, _database.read(accountId, name), state));
    _database.removeAll(guestId);
    // Must follow removeAll, which would delete this record as well. With the account record gone,
    // identify no longer finds the guest and turns to the heir.
    _database.write(guestId, HEIR, accountId);

    // Made after the merged states are written, so that saving it does not put older ones back.
    Player account = player(accountId);
    payMergeBonus(account);
    account.save();
    return true;
}

Value Backend::processBatch(const std::string& userId, const Value& calls) {
    const auto hasEndpoint = [](const Value& queued) { return queued["endpoint"].isText(); };
    // The whole list is checked before the first call runs. An empty list passes and gets an empty
    // list back.
    if (!calls.isList() || !std::ranges::all_of(calls.items(), hasEndpoint))
        throw Refusal("data must be a JSON list of calls");

    Value answers = Value::list();
    for (const Value& queued : calls.items()) {
        const Value result = processQueued(userId, queued);
        // Every call gets an entry, in the order sent; a result that tests as false is replaced by
        // true.
        answers.push(result ? result : Value(true));
    }
    return answers;
}

// The game would send a refused batch again for ever, so one bad call is refused alone, with an answer that says why.
Value Backend::processQueued(const std::string& userId, const Value& queued) {
    const std::string name = _features.resolve(queued["endpoint"].toText());
    const Features::Endpoint* endpoint = _features.find(name);
    try {
        // An unknown endpoint answers true here, whereas route refuses it. A refused call never
        // reaches caller.save(), while earlier calls in the batch stand. Other exceptions are not
        // caught and undo the whole batch.
        return endpoint ? call(*endpoint, userId, queued["params"]) : Value(true);
    } catch (const Refusal& refusal) {
        logWarning("Stand-in server refused {}: {}", name, refusal.what());
        return refusal.toValue();
    }
}

Value Backend::call(const Features::Endpoint& endpoint, const std::string& userId, const Value& params) {
    Player caller = player(userId);
    Value result = endpoint(caller, Params(params));
    caller.save();
    return result;
}

Player Backend::player(const std::string& userId) {
    return {userId, _database, _content, _random, _clock()};
}

bool Backend::exists(const std::string& userId) {
    return !_database.read(userId, Account::NAME).isAbsent();
}

std::string Backend::heirOf(const std::string& guestId) {
    return _database.read(guestId, HEIR).toText();
}

// A device that never heard that its merge went through goes on as the guest; what it earns belongs to the account.
std::string Backend::identify(const std::string& userId) {
    if (exists(userId))
        return userId;
    std::string heir = heirOf(userId);
    if (heir.empty())
        throw Refusal(Refusal::UNAUTHORISED, "no such user");
    return heir;
}

std::string Backend::newGuestId() {
    const auto draw = [this] { return _random.integer(0, 0xFFFFFF); };
    std::string id;
    // Any record makes an id taken, the heir record included, so a merged guest's id is not given
    // out again.
    do {
        // Drawn in its own statement because C++ leaves the order of evaluating arguments open,
        // and the same seed should give the same id. A high part of 6699 and a low part of 255
        // give GUEST001a2b0000ff.
        const int high = draw();
        id = fmt::format("GUEST{:06x}{:06x}", high, draw());
    } while (_database.readAll(id).size() > 0);
    return id;
}

} // namespace lumbrook::standin
