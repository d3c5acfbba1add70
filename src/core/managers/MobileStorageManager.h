#pragma once

#include "core/managers/StorageManager.h"
#include "platform/data/Bytes.h"
#include "platform/data/Files.h"

#include <memory>

namespace lumbrook {

/// Keeps the users and the game-data cache in two AMF3 files of the data folder. A users file that cannot be read is
/// moved aside, never overwritten. Each flush leaves the whole new users file written before it returns, and a thread
/// of its own syncs it and puts it in place (FileReplacer), so a flush does not wait for the disk, and a kill at any
/// moment loses nothing that a flush has reported.
class MobileStorageManager : public StorageManager {
public:
    explicit MobileStorageManager(std::string storageName) : _storageName(std::move(storageName)) {}

    /// Waits until the users file holds the last write, and lets the thread that wrote it end. A process forks only
    /// after this: a copy has no threads, and one that took the writer's lock along mid-write would wait on it for
    /// ever.
    void settle();

protected:
    void setUp() override;
    void onDispose() override;
    void writeUsers(const Value& data) override;
    void writeCache(const Value& cache) override;

private:
    std::string cacheName() const { return _storageName + "GameData"; }
    Value readUsers();
    /// The users of a write that a stopped game left whole but not in place, which are newer than the file's.
    std::optional<Value> readLeftUsers();
    std::optional<Value> readLeftUsers(FileReplacer::Leftover leftover);
    void reportFault();
    Value readCache() const;

    std::string _storageName;
    std::unique_ptr<FileReplacer> _usersFile;
    Bytes _writtenUsers;
    bool _isUsersFileDamaged = false;
};

} // namespace lumbrook
