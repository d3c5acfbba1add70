/*
 * Holds the users data and the game data cache in memory and hands each as a whole to its own
 * write hook, through flushData() and updateGameData(). userData() reaches its record by way of
 * activeUser() and recordOf(), which fill in and write what is missing. Suspending holds back both
 * hooks.
 */
#include "core/managers/StorageManager.h"

namespace lumbrook {

void StorageManager::flushData() {
    // Written before this returns: what a change of player state reports is on the disk, whatever stops the game next.
    if (!_isFlushingSuspended)
        writeUsers(_data);
}

void StorageManager::setFlushingSuspended(bool isSuspended) {
    // The flag is set first: suspending then makes flushData() do nothing, while lifting the
    // suspension makes it write.
    _isFlushingSuspended = isSuspended;
    flushData();
}

Value& StorageManager::recordOf(const std::string& userId) {
    if (!_data["users"].isObject()) {
        _data.set("users", Value::object());
        flushData();
    }
    if (!_data["users"][userId].isObject()) {
        _data.edit("users").set(userId, Value::object());
        flushData();
    }
    return _data.edit("users").edit(userId);
}

std::string StorageManager::activeUser() {
    if (_data["activeUser"].toText().empty())
        storeAndFlush("activeUser", UNIDENTIFIED_ACCOUNT);
    return _data["activeUser"].toText();
}

void StorageManager::setActiveUser(const std::string& userId) {
    if (_data["activeUser"] != Value(userId))
        storeAndFlush("activeUser", userId);
}

void StorageManager::cacheGameData(Value remoteData, int rev, const std::string& version, Value additionalData) {
    // Both must match, and a match drops the new additionalData too.
    if (_cache["rev"] == Value(rev) && _cache["version"] == Value(version))
        return;
    _cache =
        Value::object({{"rev", rev}, {"version", version}, {"data", remoteData}, {"additionalData", additionalData}});
    updateGameData();
}

void StorageManager::updateGameData() {
    if (!_isFlushingSuspended)
        writeCache(_cache);
}

Value* StorageManager::additionalData() {
    // Also null when the game data was cached without any.
    return _cache["additionalData"].isNone() ? nullptr : &_cache.edit("additionalData");
}

// Replaces both values without writing them.
void StorageManager::restore(Value data, Value cache) {
    _data = std::move(data);
    _cache = std::move(cache);
}

void StorageManager::storeAndFlush(std::string_view key, Value value) {
    _data.set(key, std::move(value));
    flushData();
}

} // namespace lumbrook
