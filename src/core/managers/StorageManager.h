#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

/// One user's record in the users file: a plain object of which each key belongs to one model.
using UserStorageRecord = Value;
/// The users file: the device's flags, the active user, and a UserStorageRecord for each user.
using UsersFile = Value;
/// The cached game data, with its revision, the version it was stored under and additionalData.
using GameDataCache = Value;

/// What survives a restart: a record for each user who has played on the device, and the cached game data.
///
/// Each model owns some keys of the active record: `userData().set("lives", ...)`, then `flushData()`. This class
/// holds everything in memory; MobileStorageManager adds the files: the users file (`UsersFile`) and the
/// cached game data (`GameDataCache`).
class StorageManager : public Object {
public:
    static inline std::string UNIDENTIFIED_ACCOUNT = "unidentified";

    const UsersFile& data() const { return _data; }
    /// Writes the whole users file before it returns, unless writing is suspended. A failure is logged, and the next
    /// flush tries again.
    void flushData();
    bool isFlushingSuspended() const { return _isFlushingSuspended; }
    /// Turns the many writes of a bulk load into one, made when the suspension is lifted.
    void setFlushingSuspended(bool isSuspended);

    /// The active user's live record, made on first use. Ask for it anew each time.
    UserStorageRecord& userData() { return recordOf(activeUser()); }
    UserStorageRecord& getUserData() { return userData(); }
    UserStorageRecord& recordOf(const std::string& userId);
    std::string activeUser();
    void setActiveUser(const std::string& userId);

    // Flags of the device rather than of one user.
    bool hasBoolProperty(std::string_view name) const { return _data[name].toBool(); }
    void setBoolProperty(std::string_view name) { storeAndFlush(name, true); }
    void unsetBoolProperty(std::string_view name) { storeAndFlush(name, false); }

    /// Does nothing when that revision and version are cached already.
    void cacheGameData(Value remoteData, int rev, const std::string& version, Value additionalData);
    /// Writes the cache, after a change to additionalData().
    void updateGameData();
    const Value& gameData() const { return _cache["data"]; }
    int gameDataRev() const { return _cache["rev"].toInt(); }
    /// Empty before the first caching.
    std::string gameDataVersion() const { return _cache["version"].toText(); }
    /// Live; null before the first caching.
    Value* additionalData();
    bool isBuyer() const { return _cache["additionalData"]["isBuyer"].toBool(); }
    int experimentRev() const { return _cache["additionalData"]["experimentRev"].toInt(); }

protected:
    void restore(Value data, Value cache);
    virtual void writeUsers(const Value&) {}
    virtual void writeCache(const Value&) {}

private:
    void storeAndFlush(std::string_view key, Value value);

    UsersFile _data = Value::object();
    GameDataCache _cache = Value::object();
    bool _isFlushingSuspended = false;
};

} // namespace lumbrook
