#pragma once

#include "core/managers/MobileStorageManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "launch/Launch.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Services.h"
#include "single/controller/Context.h"
#include "single/controller/LoadController.h"
#include "single/controller/SetupMap.h"
#include "support/GameStatics.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumbrook {

/// Passes requests on to the real client, notes them, and lets a test spoil the answers.
class TamperingHttpClient : public HttpClient {
public:
    explicit TamperingHttpClient(Ref<HttpClient> real) : _real(std::move(real)) {}

    std::vector<HttpRequest> requests;
    std::function<void(const HttpRequest&, HttpResponse&)> tamper;
    /// Sees each request as it is sent, inside the call that sends it.
    std::function<void(const HttpRequest&)> onSend;

    /// How many requests had a text in their address or body.
    int count(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            requests, [text](const HttpRequest& each) { return (each.url + each.body).find(text) != text.npos; }));
    }

    void send(HttpRequest request, HttpCallback onDone) override {
        requests.push_back(request);
        if (onSend)
            onSend(request);
        _real->send(request, {this, [this, request, onDone](HttpResponse response) {
                                  if (tamper)
                                      tamper(request, response);
                                  onDone(response);
                              }});
    }

private:
    Ref<HttpClient> _real;
};

/// The whole game with its baked content, the stand-in server and the sandboxes, on a fresh data folder. An exception
/// that reaches the edge of a frame fails the test. The game keeps static state, so it starts once in a test, and the
/// statics that it sets are given back afterwards.
class GameTest : public testing::Test {
protected:
    GameTest() { keepGameStatics(_statics); }
    ~GameTest() override {
        if (launch) {
            EXPECT_THAT(runtime().uncaughtErrors(), testing::IsEmpty());
        }
    }

    /// Makes the device and the server, and a guest who has won some levels unless that is 0. The game is not started.
    void prepare(int levelsWon = 0) {
        options.dataFolder = _folder.path();
        options.isScripted = true;
        launch.emplace(options);
        services().http = http = make<TamperingHttpClient>(services().http);
        if (levelsWon > 0)
            usersFile()->setActiveUser(launch->server()->seedGuest(levelsWon));
    }

    /// Starts the game and runs it until the data is loaded and the start screen has been handed control.
    void start(int levelsWon = 0) {
        if (!launch)
            prepare(levelsWon);
        launch->startApplication();
        ASSERT_TRUE(stepUntil([] { return Context::config() && Context::loadController().isIdle(); }));
    }

    /// The users file as it is on disk: for setting it up before start(), or for reading it.
    static Ref<StorageManager> usersFile() { return make<MobileStorageManager>(SetupMap::STORAGE_NAME); }
    /// Waits until the game's own writes of the users file are in place on disk, for a look at the files themselves.
    static void settleFiles() { dynamic_cast<MobileStorageManager&>(Context::storageManager()).settle(); }

    static bool stepUntil(const std::function<bool()>& condition, int maxFrames = 1200) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame)
            runtime().step();
        return condition();
    }

    /// Steps until a screen change has ended on that screen.
    static bool reachScreen(std::string_view name) {
        const ScreensManager& screens = Context::screensManager();
        return stepUntil([&] { return screens.currentScreenName() == name && !screens.isChanging(); });
    }

    static std::vector<std::string> openPanels() {
        std::vector<std::string> ids;
        for (const Ref<Panel>& panel : Context::popUpManager().panels())
            ids.push_back(panel->id);
        return ids;
    }

private:
    KeptStatics _statics; // Given back once the game has gone.
    TemporaryFolder _folder;

protected:
    LaunchOptions options;
    std::optional<Launch> launch;
    Ref<TamperingHttpClient> http;
};

} // namespace lumbrook
