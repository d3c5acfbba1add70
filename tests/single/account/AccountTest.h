#pragma once

#include "core/service/ServiceCaller.h"
#include "platform/net/Network.h"
#include "single/model/UserModel.h"
#include "support/FakeHttpClient.h"
#include "support/GameTest.h"

namespace lumbrook {

/// The whole game, started as a new guest. From then on the test itself plays the server.
class AccountTest : public GameTest {
protected:
    explicit AccountTest(const char* platform = "Android") {
        options.platform = platform;
        start();
        runtime().step(90); // Until the start-up's own requests are through.
        services().http = server;
    }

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
        for (const HttpRequest& request : std::exchange(server->requests, {})) {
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
        (Context::dispatcher().on(types, _listener.get(),
                                  [this](const Event& event) { heard.emplace_back(event.type); }),
         ...);
    }

    static void wait(double seconds) {
        runtime().clock().skip(std::llround(seconds * 1000));
        runtime().step();
    }

    void useRealServer() { services().http = http; }

    const Ref<FakeHttpClient> server = make<FakeHttpClient>();
    std::vector<std::string> heard;

private:
    Ref<Object> _listener = make<Object>();
    std::size_t _callsTaken = 0;
};

} // namespace lumbrook
