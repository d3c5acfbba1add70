/*
 * Starts the whole game once per process and keeps it running, so that each fuzz input meets a
 * live game without paying for a new start. A client placed in front of the real HTTP client
 * records the first init answer, which serves with the package's game data as well-formed
 * material. Later, answerNextInit arms one made-up answer, and settle runs frames until loading is
 * over. Errors that the runtime has caught are turned into failures by guard.
 */
#include "FuzzGame.h"

#include "FuzzTargets.h"
#include "launch/Launch.h"
#include "platform/data/Amf3.h"
#include "platform/data/Json.h"
#include "platform/data/Zlib.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Log.h"
#include "platform/services/Services.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/Context.h"
#include "single/controller/LoadController.h"
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace lumbrook::fuzz {

namespace {

// A cap on waiting, so that a start-up that hangs ends as a failure.
constexpr int START_FRAMES = 3600;

bool isInitCall(const HttpRequest& request) {
    return request.url.find("/single/initGame") != std::string::npos;
}

/// Passes requests on, keeps the first init answer, and answers an init call itself when told to.
class InitClient : public HttpClient {
public:
    explicit InitClient(Ref<HttpClient> real) : _real(std::move(real)) {}

    // Serves a single init call: sending takes it out, and the next call goes to the real client
    // again.
    std::optional<Bytes> nextAnswer;
    Bytes firstAnswer;

    void send(HttpRequest request, HttpCallback onDone) override {
        if (isInitCall(request) && nextAnswer) {
            const HttpResponse response{.status = 200, .body = *std::exchange(nextAnswer, std::nullopt)};
            // Posted to the runtime as an action, not called from within send. The callback and
            // the response are captured by copy, since both locals are gone once send returns.
            runtime().post(Action::detached([onDone, response] { onDone(response); }));
            return;
        }
        const bool keep = isInitCall(request) && firstAnswer.empty();
        // The answer is stored before onDone runs, so it is already there when the game reacts to
        // it.
        _real->send(std::move(request), {this, [this, keep, onDone](const HttpResponse& response) {
                                             if (keep)
                                                 firstAnswer = response.body;
                                             onDone(response);
                                         }});
    }

private:
    Ref<HttpClient> _real;
};

struct Session {
    TemporaryFolder folder;
    // Optional because it can be built only once the folder exists, in FuzzGame's constructor.
    std::optional<Launch> launch;
    Ref<InitClient> client;
};

/// Never taken down: the game's statics may already be gone when the process ends. Only its folder is removed then.
Session& session() {
    static Session& session = *new Session;
    // Initialising a static registers the handler once, however often session() is called. The
    // error code keeps a failed removal from throwing during exit.
    static const int removal = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(session.folder.path(), ignored);
    });
    (void)removal;
    return session;
}

} // namespace

FuzzGame& FuzzGame::instance() {
    static FuzzGame game;
    return game;
}

FuzzGame::FuzzGame() {
    // The game warns of every odd input, which would drown the fuzzer's own report.
    setLogLevel(LogLevel::Error);
    Session& running = session();
    running.launch.emplace(LaunchOptions{.dataFolder = running.folder.path(), .isScripted = true});
    // The right side is evaluated first, so the wrapper holds the real client before taking its
    // place. This must precede startApplication, or the first init call could go by unrecorded.
    services().http = running.client = make<InitClient>(services().http);
    running.launch->startApplication();
    stepUntil([] { return Context::config() && Context::loadController().isIdle(); }, START_FRAMES,
              "the game does not start");

    _gameData = amf3::decode(zlib::decompress(services().files->package.read(AssetsMap::DATA_FILE_PATH)));
    _initAnswer = json::tryParse(running.client->firstAnswer);
    expect(_initAnswer.isObject(), "the server's init answer is not an object");
}

// Needs the client that the constructor installs. A second call before the next init replaces the
// waiting answer.
void FuzzGame::answerNextInit(Bytes body) {
    session().client->nextAnswer = std::move(body);
}

void FuzzGame::guard(const std::function<void()>& work) {
    runtime().guard(work);
    // The message is an argument and is evaluated even when the check holds, so the emptiness test
    // must come before [0].
    expect(runtime().uncaughtErrors().empty(), runtime().uncaughtErrors().empty() ? "" : runtime().uncaughtErrors()[0]);
}

void FuzzGame::stepUntil(const std::function<bool()>& condition, int maxFrames, std::string_view what) {
    for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
        runtime().step();
        // Guarding empty work checks for errors left by the step, so a failure stops at the frame
        // that caused it.
        guard([] {});
    }
    // The condition is asked again after the loop, so it must have no side effects.
    expect(condition(), what);
}

void FuzzGame::settle(int frames) {
    // These frames come first because the controller may still be idle before a new answer
    // arrives, and waiting for idleness alone would then return at once.
    for (int frame = 0; frame < frames; ++frame)
        runtime().step();
    stepUntil([] { return Context::loadController().isIdle(); }, START_FRAMES, "the start-up never ends");
}

} // namespace lumbrook::fuzz
