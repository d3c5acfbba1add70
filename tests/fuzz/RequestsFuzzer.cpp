// The stand-in server's requests, each three lines: the endpoint, the caller's id and the form that the game posts.
// The id "guest" stands for a guest who has won 30 levels, made afresh with an empty database for every input.

#include "FuzzTargets.h"
#include "platform/data/Json.h"
#include "platform/data/PackageFolder.h"
#include "platform/data/Url.h"
#include "standin/server/Backend.h"
#include "support/TemporaryFolder.h"

namespace lumbrook::fuzz {

namespace {

constexpr int LEVELS_WON = 30;
constexpr std::int64_t START_MILLIS = 1'767'268'800'000;
constexpr std::int64_t MILLIS_BETWEEN_REQUESTS = 3'600'000;

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> found;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        found.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return found;
}

} // namespace

void fuzzRequests(BytesView bytes) {
    static const standin::ServerContent content(packageFolder(), "http://127.0.0.1:1", "en");
    static const TemporaryFolder folder;
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(folder.path() / fmt::format("server.db{}", suffix));

    std::int64_t now = START_MILLIS;
    standin::Backend backend(
        content, folder.path() / "server.db", [&now] { return now; }, 1);
    const std::string guest = backend.seedGuest(LEVELS_WON);
    const std::vector<std::string_view> request = lines(bytes);
    for (std::size_t at = 0; at + 2 < request.size(); at += 3) {
        const std::string caller = request[at + 1] == "guest" ? guest : std::string(request[at + 1]);
        const Value form = url::decodeForm(request[at + 2]);
        try {
            backend.answer(request[at], caller, json::tryParse(form["data"].toText()));
        } catch (const standin::Refusal&) {
        }
        now += MILLIS_BETWEEN_REQUESTS;
    }
}

} // namespace lumbrook::fuzz
