#pragma once

#include "standin/server/Database.h"
#include "standin/server/Features.h"

#include <mutex>

namespace lumbrook::standin {

/// The game server without its HTTP: it settles who is calling, and runs each request in one transaction. Requests
/// may come from any thread and take turns.
class Backend {
public:
    Backend(ServerContent content, const std::filesystem::path& databaseFile, std::function<std::int64_t()> clock,
            std::uint64_t seed);

    const ServerContent& content() const { return _content; }

    /// Throws Refusal.
    Value answer(std::string_view endpoint, const std::string& userId, const Value& data);
    std::string seedGuest(int levelsWon);
    Value inspect(const std::string& userId);

private:
    Value route(std::string_view endpoint, const std::string& userId, const Value& data);
    Value init(std::string userId, const Params& params);
    Value merge(const std::string& accountId, const Params& params);
    Value processBatch(const std::string& userId, const Value& calls);
    Value processQueued(const std::string& userId, const Value& call);
    Value call(const Features::Endpoint& endpoint, const std::string& userId, const Value& params);

    Player player(const std::string& userId);
    bool exists(const std::string& userId);
    std::string heirOf(const std::string& guestId);
    std::string identify(const std::string& userId);
    std::string newGuestId();

    std::mutex _mutex;
    const ServerContent _content;
    const Features _features;
    Database _database;
    std::function<std::int64_t()> _clock;
    SeededRandom _random;
};

} // namespace lumbrook::standin
