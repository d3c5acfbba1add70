#pragma once

#include "platform/data/Json.h"
#include "platform/data/Url.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Runtime.h"

#include <deque>

namespace lumbrook {

/// Records requests and leaves them open until the test answers them, oldest first.
class FakeHttpClient : public HttpClient {
public:
    std::vector<HttpRequest> requests;

    void send(HttpRequest request, HttpCallback onDone) override {
        requests.push_back(std::move(request));
        _open.push_back(std::move(onDone));
    }

    /// The parameters of the latest game-server request: its "data" field, parsed.
    Value lastData() const {
        return json::tryParse(url::decodeForm(requests.at(requests.size() - 1).body)["data"].toText());
    }
    std::size_t openCount() const { return _open.size(); }

    // Each of these runs the frame in which the answer arrives.
    void answer(Bytes body, int status = 200) { finish({.status = status, .body = std::move(body)}); }
    void fail() { finish({.error = "No connection"}); }

private:
    void finish(HttpResponse response) {
        runtime().post(Action::detached([onDone = _open.at(0), response] { onDone(response); }));
        _open.pop_front();
        runtime().step();
    }

    std::deque<HttpCallback> _open;
};

} // namespace lumbrook
