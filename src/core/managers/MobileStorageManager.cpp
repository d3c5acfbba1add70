#include "core/managers/MobileStorageManager.h"

#include "platform/data/Amf3.h"
#include "platform/data/Files.h"
#include "platform/runtime/Log.h"
#include "platform/services/Services.h"

namespace lumbrook {

namespace {

const Folder& folder() {
    return services().files->data;
}

Value readObject(const std::string& name) {
    if (!folder().exists(name))
        return Value::object();
    Value object = amf3::decode(folder().read(name));
    if (!object.isObject())
        throw DataError("It holds no object");
    return object;
}

} // namespace

void MobileStorageManager::setUp() {
    StorageManager::setUp();
    restore(readUsers(), readCache());
}

Value MobileStorageManager::readUsers() {
    try {
        return readObject(_storageName);
    } catch (const DataError& error) {
        logError("Cannot read users data from file: {}", error.what());
        _isUsersFileDamaged = true;
        return Value::object();
    }
}

Value MobileStorageManager::readCache() const {
    try {
        return readObject(cacheName());
    } catch (const DataError& error) {
        logError("Cannot read game data from file: {}", error.what());
        return Value::object();
    }
}

void MobileStorageManager::writeUsers(const Value& data) {
    try {
        if (_isUsersFileDamaged && folder().exists(_storageName)) {
            const std::string keptName = folder().setAside(_storageName);
            logWarning("The unreadable users file is kept as {}", keptName);
        }
        _isUsersFileDamaged = false;
        if (Bytes bytes = amf3::encode(data); bytes != _writtenUsers) {
            folder().write(_storageName, bytes);
            _writtenUsers = std::move(bytes);
        }
    } catch (const DataError& error) {
        logError("Cannot write users data to file: {}", error.what());
    }
}

void MobileStorageManager::writeCache(const Value& cache) {
    try {
        folder().write(cacheName(), amf3::encode(cache));
    } catch (const DataError& error) {
        logError("Cannot write game data to file: {}", error.what());
    }
}

} // namespace lumbrook
