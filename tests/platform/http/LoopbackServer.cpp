#include "tests/platform/http/LoopbackServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

namespace testing_http {

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server)
    : _server(std::move(server)) {
    _server->set_socket_options([](int socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    });
    // Noted before the response goes out, not in the logger, which runs only after the
    // reply is written: a client that has its answer must find its request here.
    _server->set_post_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        std::lock_guard lock(_mutex);
        _seen.push_back({request.method, request.target, request.headers, request.body});
    });
}

LoopbackServer::~LoopbackServer() {
    _server->stop();
    if (_thread.joinable()) {
        _thread.join();
    }
}

void LoopbackServer::Start() {
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) {
        throw std::runtime_error("test server cannot bind");
    }
    _thread = std::thread([this] {
        _server->listen_after_bind();
        _listenEnded = true;
    });
    // stop() before the listening loop has begun would be missed, and the destructor would
    // wait for that loop for ever: a test that never calls the server ends at once.
    while (!_server->is_running() && !_listenEnded) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string LoopbackServer::Url(const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(_port);
}

std::vector<SeenRequest> LoopbackServer::Seen() const {
    std::lock_guard lock(_mutex);
    return _seen;
}

}  // namespace testing_http
