#include "standin/server/GameServer.h"

#include "platform/data/Digest.h"
#include "platform/data/Json.h"
#include "platform/data/Url.h"
#include "platform/runtime/Log.h"
#include "standin/server/Backend.h"

#include <httplib.h>

#include <random>

namespace lumbrook::standin {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t THREADS = 3;
constexpr std::size_t MAX_BODY_BYTES = std::size_t{16} << 20; // Months of calls queued offline.

std::uint64_t unpredictableNumber() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

std::int64_t systemMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// Runs a request's work, turning whatever goes wrong into its status.
void respond(httplib::Response& response, const std::function<void()>& work) {
    try {
        work();
    } catch (const Refusal& refusal) {
        response.status = refusal.status();
        response.set_content(json::write(refusal.toValue()), "application/json");
    } catch (const std::exception& error) {
        logError("Stand-in server: {}", error.what());
        response.status = 500;
    }
}

std::string_view pathBelow(std::string_view root, std::string_view path) {
    if (!path.starts_with(root))
        throw Refusal(Refusal::NOT_FOUND, "no such address");
    return path.substr(root.size());
}

/// The library's own form parser turns down bodies of more than a few kilobytes, which a batch easily is.
Value readForm(const httplib::Request& request, const httplib::ContentReader& reader) {
    std::string body;
    const auto append = [&body](const char* bytes, std::size_t count) {
        body.append(bytes, count);
        return body.size() <= MAX_BODY_BYTES;
    };
    // Without a length, the reader would wait for the connection to close.
    const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
    if (!hasBody || request.is_multipart_form_data() || !reader(append))
        throw Refusal("the body is not a form");
    return url::decodeForm(body);
}

/// Checks a post as the statistics service would. The events themselves are of no use here.
Value relayStatistics(const Value& form) {
    if (form["hash"].toText() != digest::md5(form["token"].toText() + form["userId"].toText()))
        throw Refusal("the hash does not match");
    if (!json::tryParse(form["data"].toText()).isList())
        throw Refusal("data is not a list of events");
    return true;
}

Value answerPost(Backend& backend, std::string_view endpoint, const std::string& userId, const Value& form) {
    if (endpoint.find("postStat/") != std::string_view::npos)
        return relayStatistics(form);
    if (endpoint == "helperMode")
        return backend.content().settings("helperMode").toBool();
    return backend.answer(endpoint, userId, json::tryParse(form["data"].toText()));
}

/// The made-up games of the settings, in every slot that they name.
Value crossPromoFeed(const ServerContent& content) {
    Value feed = Value::object();
    for (const Value& game : content.settings("promotedGames").items()) {
        const Value picture = Value::object({{"url", content.fileUrl(game["picture"].toText())}});
        const Value entry = Value::object({{"game_name", game["name"]},
                                           {"weight", game["weight"]},
                                           {"urls", Value::list({Value::list({picture})})},
                                           {"game_mob_ios_url", game["store"]},
                                           {"game_mob_android_url", game["store"]},
                                           {"game_mob_aws_url", game["store"]}});
        for (const Value& slot : game["slots"].items())
            feed.edit(slot.toText()).push(entry);
    }
    return feed;
}

/// `path` is "<version>/<file>". Every version gets the same files, and only those meant for players.
Bytes readContent(const Folder& package, std::string_view path) {
    const std::string_view file = path.substr(path.find('/') + 1);
    try {
        if (file.starts_with("assets/") && file.find("..") == std::string_view::npos)
            return package.read(file);
    } catch (const DataError&) {
        // Answered below, without naming the server's folders.
    }
    throw Refusal(Refusal::NOT_FOUND, "no such file");
}

void addRoutes(httplib::Server& http, Backend& backend, const std::string& root) {
    http.Get(root + "/crossPromo.json", [&backend](const httplib::Request&, httplib::Response& response) {
        response.set_content(json::write(crossPromoFeed(backend.content())), "application/json");
    });
    http.Get(".*", [&backend, root](const httplib::Request& request, httplib::Response& response) {
        respond(response, [&] {
            const std::string_view path = pathBelow(root + "/content/", request.path);
            response.set_content(readContent(backend.content().package(), path), "application/octet-stream");
        });
    });
    http.Post(".*", [&backend, root](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& reader) {
        respond(response, [&] {
            const Value form = readForm(request, reader);
            const std::string_view endpoint = pathBelow(root + "/", request.path);
            const Value answer = answerPost(backend, endpoint, request.get_header_value("USERID"), form);
            response.set_content(json::write(answer), "application/json");
        });
    });
}

/// Gives the port, once it listens there.
int bind(httplib::Server& http, int port) {
    http.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(THREADS).release(); };
    http.set_payload_max_length(MAX_BODY_BYTES);
    http.set_tcp_nodelay(true);
    // A connection kept alive would hold a thread, and hold up the shutdown.
    http.set_keep_alive_max_count(1);
    // The library's default lets a second server share the port unnoticed.
    http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });

    const int bound = port == 0 ? http.bind_to_any_port(LOOPBACK) : http.bind_to_port(LOOPBACK, port) ? port : -1;
    if (bound < 0)
        throw DataError(fmt::format("The stand-in server cannot listen on {}:{}", LOOPBACK, port));
    return bound;
}

} // namespace

GameServer::GameServer(const Options& options) : _http(std::make_unique<httplib::Server>()) {
    const std::string root =
        options.port == 0 ? fmt::format("/{:016x}{:016x}", unpredictableNumber(), unpredictableNumber()) : "";
    _url = fmt::format("http://{}:{}{}", LOOPBACK, bind(*_http, options.port), root);
    _backend = std::make_unique<Backend>(ServerContent(options.packageFolder, _url, options.locale),
                                         options.dataFolder / "server.db", options.clock ? options.clock : systemMillis,
                                         options.seed.value_or(unpredictableNumber()));
    addRoutes(*_http, *_backend, root);

    _listener = std::thread([this] { _http->listen_after_bind(); });
    // A server that is not running yet would miss the request to stop.
    while (!_http->is_running())
        std::this_thread::yield();
}

GameServer::~GameServer() {
    _http->stop();
    _listener.join();
}

std::string GameServer::seedGuest(int levelsWon) {
    return _backend->seedGuest(levelsWon);
}

Value GameServer::inspect(const std::string& userId) {
    return _backend->inspect(userId);
}

} // namespace lumbrook::standin
