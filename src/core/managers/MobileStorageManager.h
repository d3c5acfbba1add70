#pragma once

#include "core/managers/StorageManager.h"
#include "platform/data/Bytes.h"

namespace lumbrook {

/// Keeps the users and the game-data cache in two AMF3 files of the data folder. A users file that cannot be read is
/// moved aside, never overwritten.
class MobileStorageManager : public StorageManager {
public:
    explicit MobileStorageManager(std::string storageName) : _storageName(std::move(storageName)) {}

protected:
    void setUp() override;
    void writeUsers(const Value& data) override;
    void writeCache(const Value& cache) override;

private:
    std::string cacheName() const { return _storageName + "GameData"; }
    Value readUsers();
    Value readCache() const;

    std::string _storageName;
    Bytes _writtenUsers;
    bool _isUsersFileDamaged = false;
};

} // namespace lumbrook
