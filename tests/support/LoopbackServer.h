/*
 * Answers GET and POST requests for any path through one callback, on a thread of its own, and
 * keeps a copy of each request for the test to read.
 */
#pragma once

#include <httplib.h>

#include <mutex>
#include <thread>

namespace lumbrook {

/// A real HTTP server on a free loopback port, which records the requests it is sent.
class LoopbackServer {
public:
    explicit LoopbackServer(httplib::Server::Handler respond) {
        // The lock is held while respond runs, so answers are made one at a time. A respond that
        // calls requests() would block on the mutex its own thread holds.
        const auto handler = [this, respond](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(_mutex);
            _requests.push_back(request);
            respond(request, response);
        };
        _server.Get(".*", handler).Post(".*", handler);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Waits until the server listens, because stop() has no effect on one that is not yet
        // running. A failed bind gives no positive port and skips the wait.
        while (_port > 0 && !_server.is_running())
            std::this_thread::yield();
    }
    ~LoopbackServer() {
        _server.stop();
        _thread.join();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(_port); }
    std::vector<httplib::Request> requests() {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::vector<httplib::Request> _requests;
};

} // namespace lumbrook
