#pragma once

#include "platform/net/HttpClient.h"

#include <vector>

namespace lumbrook {

class Network;

/// The real HTTP client. Transfers advance at the start of each frame, without blocking it; certificates are verified
/// and a transfer that stalls fails.
class CurlHttpClient : public HttpClient {
public:
    enum class Pace {
        Free,
        /// Each frame waits for the requests of the frame before, one after the other. The server then sees them, and
        /// the game their answers, in the same order and frame in every run.
        LockStep,
    };

    explicit CurlHttpClient(Ref<Network> network, Pace pace = Pace::Free);
    ~CurlHttpClient() override;

    void send(HttpRequest request, HttpCallback onDone) override;

protected:
    void setUp() override;

private:
    class Transfer;

    void poll();
    void advance();
    void waitFor(Transfer& transfer);

    Ref<Network> _network;
    Pace _pace;
    std::shared_ptr<void> _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers; // Oldest first.
};

} // namespace lumbrook
