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

Value decodeObject(BytesView bytes, Value (*decode)(BytesView) = amf3::decode) {
    Value object = decode(bytes);
    if (!object.isObject())
        throw DataError("It holds no object");
    return object;
}

Value readObject(const std::string& name) {
    return folder().exists(name) ? decodeObject(folder().read(name)) : Value::object();
}

} // namespace

void MobileStorageManager::setUp() {
    StorageManager::setUp();
    restore(readUsers(), readCache());
}

void MobileStorageManager::onDispose() {
    StorageManager::onDispose();
    settle();
    _usersFile.reset();
}

void MobileStorageManager::settle() {
    if (_usersFile) {
        _usersFile->settle();
        reportFault();
        _usersFile.reset(); // Its thread ends with it, and the next write starts another.
    }
}

std::optional<Value> MobileStorageManager::readLeftUsers() {
    for (const FileReplacer::Leftover leftover : {FileReplacer::Leftover::New, FileReplacer::Leftover::Sync})
        if (std::optional<Value> users = readLeftUsers(leftover))
            return users;
    return std::nullopt;
}

std::optional<Value> MobileStorageManager::readLeftUsers(FileReplacer::Leftover leftover) {
    const std::string leftName = FileReplacer::leftoverName(_storageName, leftover);
    if (!folder().exists(leftName))
        return std::nullopt;
    try {
        Bytes bytes;
        try {
            bytes = folder().read(leftName);
        } catch (const DataError&) {
            if (!folder().exists(leftName))
                return std::nullopt; // Moved on meanwhile, by the game that wrote it.
            throw;
        }
        // Only the whole of a write is taken: a power cut before the sync can leave it short, or longer than it was.
        Value users = decodeObject(bytes, amf3::decodeWhole);
        try {
            FileReplacer::finishLeftover(folder().locate(_storageName), leftover);
        } catch (const DataError& error) {
            // Read whole, it is what the game goes on from; the next write takes its place.
            logError("Cannot put the last users data in place: {}", error.what());
        }
        return users;
    } catch (const DataError& error) {
        // Only a power cut leaves a broken one, which never took the place of the file: an older one, or the file,
        // goes on.
        logError("Cannot read the last users data: {}", error.what());
    }
    try {
        if (folder().exists(leftName))
            logWarning("The unreadable last users data is kept as {}", folder().setAside(leftName));
    } catch (const DataError& error) {
        logError("Cannot keep the unreadable last users data: {}", error.what());
    }
    return std::nullopt;
}

Value MobileStorageManager::readUsers() {
    try {
        if (std::optional<Value> users = readLeftUsers())
            return std::move(*users);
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
        if (!_usersFile)
            _usersFile = std::make_unique<FileReplacer>(folder().locate(_storageName));
        reportFault();
        if (Bytes bytes = amf3::encode(data); bytes != _writtenUsers) {
            _usersFile->replace(bytes);
            _writtenUsers = std::move(bytes);
        }
    } catch (const DataError& error) {
        logError("Cannot write users data to file: {}", error.what());
    }
}

void MobileStorageManager::reportFault() {
    if (const std::string fault = _usersFile->takeFault(); !fault.empty()) {
        logError("Cannot write users data to file: {}", fault);
        _writtenUsers.clear(); // So that the same data is written again.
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
