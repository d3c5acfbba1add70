#pragma once

#include "platform/data/Bytes.h"
#include "platform/runtime/Callback.h"

#include <map>

namespace lumbrook {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    Bytes body;
};

struct HttpResponse {
    int status = 0; // 0 when no answer came.
    Bytes body;
    std::string error; // Why no answer came.

    bool isOk() const { return status >= 200 && status < 300; }
};

using HttpCallback = Callback<void(const HttpResponse&)>;

/// Sends http and https requests.
class HttpClient : public Object {
public:
    /// The callback runs exactly once, in a later frame, whatever goes wrong.
    virtual void send(HttpRequest request, HttpCallback onDone) = 0;
};

} // namespace lumbrook
