#pragma once

#include <httplib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_http {

struct SeenRequest {
    std::string method;
    std::string target;  // path and query as sent
    httplib::Headers headers;
    std::string body;
};

// An HTTP server on 127.0.0.1 and a free port, serving on its own thread while it lives,
// that remembers every request it answered. Handlers are registered on Server() before
// Start(). Pass an SSLServer for HTTPS.
class LoopbackServer {
public:
    explicit LoopbackServer(
        std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>());
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Server() { return *_server; }
    // Returns once the listening loop runs.
    void Start();
    int Port() const { return _port; }
    std::string Url(const std::string& scheme = "http") const;
    std::vector<SeenRequest> Seen() const;

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::atomic<bool> _listenEnded{false};
    int _port = 0;
    mutable std::mutex _mutex;
    std::vector<SeenRequest> _seen;
};

}  // namespace testing_http
