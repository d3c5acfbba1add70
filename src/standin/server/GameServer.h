#pragma once

#include "platform/data/Value.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

namespace httplib {
class Server;
}

namespace lumbrook::standin {

class Backend;

/// Stands in for the game server, the content server, the statistics relays and the helper-mode service, over HTTP
/// on the loopback interface. It serves from its own threads for as long as it exists.
///
/// Below url(): POST any game endpoint; GET content/<version>/<file of the package>; POST .../postStat/... and
/// helperMode.
class GameServer {
public:
    struct Options {
        std::filesystem::path packageFolder;
        std::filesystem::path dataFolder;
        /// Milliseconds since the Unix epoch, asked from the server's threads. The system's time when empty.
        std::function<std::int64_t()> clock;
        /// 0 takes any free port and hides the server under a random path, for use inside the game's own process.
        int port = 0;
        /// Makes guest ids and draws repeatable.
        std::optional<std::uint64_t> seed;
        /// The language of new players, if the game has it.
        std::string locale = "en";
    };

    /// Throws DataError when the package, the data folder or the port cannot be used.
    explicit GameServer(const Options& options);
    ~GameServer();

    /// The base address of the game's endpoints, without a closing slash.
    const std::string& url() const { return _url; }

    /// Makes a guest who has won levels 1 to `levelsWon` and seen their tutorials, and gives their id.
    std::string seedGuest(int levelsWon);
    /// The init answer that a player would get now, without its effects. Absent for an unknown player.
    Value inspect(const std::string& userId);

private:
    std::unique_ptr<Backend> _backend;
    std::unique_ptr<httplib::Server> _http;
    std::string _url;
    std::thread _listener;
};

} // namespace lumbrook::standin
