#pragma once

#include "core/managers/StorageManager.h"
#include "core/service/ServiceCaller.h"
#include "launch/Launch.h"
#include "platform/net/Network.h"
#include "platform/services/Services.h"
#include "single/controller/Context.h"
#include "single/controller/LoadController.h"
#include "single/model/UserModel.h"
#include "support/FakeHttpClient.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace lumbrook {

/// The whole game, started as a new guest. From then on the test plays the server, through `http`.
class AccountTest : public testing::Test {
protected:
    explicit AccountTest(const char* platform = "Android")
        : launch({.dataFolder = folder.path(), .platform = platform, .isScripted = true}) {
        launch.startApplication();
        for (int frame = 0; frame < 600 && !isLoaded(); ++frame)
            runtime().step();
        runtime().step(90);
        _realHttp = std::exchange(services().http, http);
    }
    ~AccountTest() override { EXPECT_THAT(runtime().uncaughtErrors(), testing::IsEmpty()); }

    static bool isLoaded() { return Context::hasInstance() && user().user() && Context::loadController().isIdle(); }
    static UserModel& user() { return Context::userModel(); }
    static const Value& stored(std::string_view key) { return Context::storageManager().userData()[key]; }

    static void configure(std::string_view key, std::string_view jsonText) {
        Value config = Context::config();
        config.set(key, json::parse(jsonText));
        Context::registerConfig(config);
    }

    /// The calls queued since the last time, each as its endpoint followed by its parameters.
    std::vector<std::string> takeCalls() {
        std::vector<std::string> calls;
        for (const Value& call : stored("callsQueue").items() | std::views::drop(_callsTaken))
            calls.push_back(call["endpoint"].toText() + (call["params"] ? json::write(call["params"]) : ""));
        _callsTaken += calls.size();
        return calls;
    }

    /// The statistics events posted since the last time.
    Value::List takeEvents() {
        Value::List events;
        for (const HttpRequest& request : std::exchange(http->requests, {})) {
            if (request.url.find("/postStat/") == std::string::npos)
                continue;
            const Value posted = json::parse(url::decodeForm(request.body)["data"].toText());
            events.insert(events.end(), posted.items().begin(), posted.items().end());
        }
        return events;
    }

    /// Adds the names of these global events to `heard` as they are sent.
    template <class... Types>
    void listenFor(Types... types) {
        (Context::dispatcher().on(types, _listener.get(), [this](const Event& event) { heard.emplace_back(event.type); }),
         ...);
    }

    static void wait(double seconds) {
        runtime().clock().skip(std::llround(seconds * 1000));
        runtime().step();
    }

    void useRealServer() { services().http = _realHttp; }

    TemporaryFolder folder;
    Launch launch;
    const Ref<FakeHttpClient> http = make<FakeHttpClient>();
    std::vector<std::string> heard;

private:
    Ref<HttpClient> _realHttp;
    Ref<Object> _listener = make<Object>();
    std::size_t _callsTaken = 0;
};

} // namespace lumbrook
