#include "tools/korvex-dev-server/DevServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

#include "tools/korvex-dev-server/CollectorBatch.h"

namespace KorvexDevServer {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kJson = "application/json";

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Without TCP_NODELAY every keep-alive request would wait for the peer's delayed ACK.
void SocketOptions(int socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
}

void ReplyJson(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), kJson);
}

void ReplyError(httplib::Response& response, int status, const std::string& message) {
    ReplyJson(response, status, Json{{"error", message}});
}

}  // namespace

DevServer::DevServer(Options options)
    : _options(std::move(options)),
      _store(_options.database),
      _server(std::make_unique<httplib::Server>()),
      _geoBody(R"({"status":"success","countryCode":"NL","city":"Amsterdam"})") {
    _server->set_socket_options(SocketOptions);
    RegisterCollector();
    RegisterGeo();
    RegisterDevControls();
    if (_options.port == 0) {
        _port = _server->bind_to_any_port(kHost);
    } else if (_server->bind_to_port(kHost, _options.port)) {
        _port = _options.port;
    } else {
        _port = -1;
    }
    if (_port <= 0) {
        throw std::runtime_error("cannot listen on " + std::string(kHost) + ":" +
                                 std::to_string(_options.port));
    }
    _thread = std::thread([this] {
        _server->listen_after_bind();
        _listenEnded = true;
    });
    // A stop before the listening loop has begun would be missed, leaving it running for ever.
    while (!_server->is_running() && !_listenEnded) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

DevServer::~DevServer() {
    Stop();
}

std::string DevServer::BaseUrl() const {
    return "http://" + std::string(kHost) + ":" + std::to_string(_port);
}

void DevServer::Stop() {
    _stopping = true;
    _server->stop();
    if (_thread.joinable()) {
        _thread.join();
    }
}

void DevServer::SetGeoReply(int status, std::string body) {
    std::lock_guard lock(_geoMutex);
    _geoStatus = status;
    _geoBody = std::move(body);
}

bool DevServer::Authorized(const httplib::Request& request) const {
    return request.get_header_value("Authorization") == "Bearer " + _options.token;
}

void DevServer::Pause(int64_t ms) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!_stopping && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void DevServer::ServeCollector(const httplib::Request& request, httplib::Response& response,
                               bool events) {
    ReceivedRequest received;
    received.receivedAtMs = NowMs();
    received.method = request.method;
    received.path = request.path;
    received.body = request.body;
    received.headers = Json::object();
    const bool authorized = Authorized(request);
    for (const auto& [name, value] : request.headers) {
        if (name.starts_with("LOCAL_") || name.starts_with("REMOTE_")) {
            continue;  // the library's notes on the connection, not headers
        }
        // The token itself is never stored.
        received.headers[name] = name == "Authorization"
                                     ? (authorized ? "Bearer [valid token]" : "[wrong token]")
                                     : value;
    }
    const int64_t requestId = _store.AddRequest(received);

    if (!authorized) {
        ReplyError(response, 401, "unauthorized");
        _store.SetRequestStatus(requestId, 401);
        return;
    }
    if (const auto failure = _failures.Take(request.path)) {
        Pause(failure->delayMs);
        if (failure->status != 0 || failure->body) {
            response.status = failure->status != 0 ? failure->status : 200;
            response.set_content(failure->body.value_or(R"({"error":"injected failure"})"),
                                 failure->body ? "text/plain" : kJson);
            _store.SetRequestStatus(requestId, response.status);
            return;
        }
    }
    try {
        if (events) {
            _store.AddBatch(requestId, ReadEventsBatch(request.body), {}, 200);
        } else {
            _store.AddBatch(requestId, {}, ReadUserPropertiesBatch(request.body), 200);
        }
        ReplyJson(response, 200, Json::object());
    } catch (const std::invalid_argument& error) {
        ReplyError(response, 400, error.what());
        _store.SetRequestStatus(requestId, 400);
    }
}

void DevServer::RegisterCollector() {
    _server->Post("/collector/event",
                  [this](const httplib::Request& request, httplib::Response& response) {
                      ServeCollector(request, response, true);
                  });
    _server->Post("/collector/user-property",
                  [this](const httplib::Request& request, httplib::Response& response) {
                      ServeCollector(request, response, false);
                  });
}

void DevServer::RegisterGeo() {
    _server->Get("/geo", [this](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(_geoMutex);
        response.status = _geoStatus;
        response.set_content(_geoBody, kJson);
    });
}

void DevServer::RegisterDevControls() {
    const auto guarded = [this](auto handler) {
        return [this, handler](const httplib::Request& request, httplib::Response& response) {
            if (!Authorized(request)) {
                ReplyError(response, 401, "unauthorized");
                return;
            }
            try {
                handler(request, response);
            } catch (const std::exception& error) {
                ReplyError(response, 400, error.what());
            }
        };
    };
    _server->Get("/dev/requests", guarded([this](const httplib::Request&, httplib::Response& r) {
                     Json list = Json::array();
                     for (const ReceivedRequest& request : Requests()) {
                         list.push_back({{"id", request.id},
                                         {"received_at_ms", request.receivedAtMs},
                                         {"method", request.method},
                                         {"path", request.path},
                                         {"status", request.status},
                                         {"headers", request.headers},
                                         {"body", request.body}});
                     }
                     ReplyJson(r, 200, list);
                 }));
    _server->Get("/dev/events", guarded([this](const httplib::Request&, httplib::Response& r) {
                     Json list = Json::array();
                     for (const ReceivedEvent& event : Events()) {
                         list.push_back({{"request_id", event.requestId},
                                         {"event_name", event.eventName},
                                         {"event_params", event.eventParams},
                                         {"event_time_ms", event.eventTimeMs}});
                     }
                     ReplyJson(r, 200, list);
                 }));
    _server->Get("/dev/user-properties",
                 guarded([this](const httplib::Request&, httplib::Response& r) {
                     Json list = Json::array();
                     for (const ReceivedUserProperty& property : UserProperties()) {
                         list.push_back({{"request_id", property.requestId},
                                         {"name", property.name},
                                         {"value", property.value}});
                     }
                     ReplyJson(r, 200, list);
                 }));
    _server->Post(
        "/dev/fail", guarded([this](const httplib::Request& request, httplib::Response& r) {
            const nlohmann::json body = request.body.empty() ? nlohmann::json::object()
                                                             : nlohmann::json::parse(request.body);
            if (!body.is_object() || body.empty() || body.value("clear", false)) {
                SetFailure(std::nullopt);
                ReplyJson(r, 200, Json{{"failure", nullptr}});
                return;
            }
            const Failure failure = Failure::FromJson(body);
            SetFailure(failure);
            ReplyJson(r, 200, Json{{"failure", failure.ToJson()}});
        }));
    _server->Post("/dev/reset", guarded([this](const httplib::Request&, httplib::Response& r) {
                      Reset();
                      ReplyJson(r, 200, Json::object());
                  }));
    _server->Post("/dev/geo",
                  guarded([this](const httplib::Request& request, httplib::Response& r) {
                      const nlohmann::json body = nlohmann::json::parse(request.body);
                      SetGeoReply(body.value("status", 200), body.value("body", std::string()));
                      ReplyJson(r, 200, Json::object());
                  }));
}

}  // namespace KorvexDevServer
