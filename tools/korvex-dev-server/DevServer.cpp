/*
 * Runs a loopback HTTP server whose service routes share one wrapper. A wrapped request is first
 * stored, then checked for the bearer token, then offered to the failure plan, and only after that
 * handed to the route's own function, which stores what the body carries and sets the final
 * status. The constructor registers routes, binds the port and starts the listening thread in that
 * order; Stop wakes paused handlers, stops the library's server and joins the thread. Handlers can
 * run on several library threads at once, so the store, the failure plan and the geo reply are
 * each guarded by a mutex.
 */
#include "tools/korvex-dev-server/DevServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

#include "tools/korvex-dev-server/CollectorBatch.h"
#include "tools/korvex-dev-server/ExperimentVariantReport.h"
#include "tools/korvex-dev-server/Replies.h"

namespace KorvexDevServer {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kHost = "127.0.0.1";
// Serves both as the route and as the filter in ConfigRequests, so the two cannot drift apart.
constexpr const char* kConfigPath = "/api/v1.0/config";
constexpr const char* kExperimentVariantPath = "/api/v1.0/experiment-variant";

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Without TCP_NODELAY every keep-alive request would wait for the peer's delayed ACK.
void SocketOptions(int socket) {
    int yes = 1;
    // Setting our own callback replaces the library's default one, so address reuse has to be
    // asked for here; it lets a restarted server bind a port whose old connections are still in
    // TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
}

// A route pattern matching exactly this path: the library reads patterns as regular
// expressions, where the dots of "/api/v1.0" would match any character.
std::string ExactPattern(const std::string& path) {
    // "/api/v1.0/config" becomes "/api/v1\.0/config". Escaping the dot is enough for the paths
    // passed here, whose other characters a regular expression takes literally.
    std::string pattern;
    for (const char c : path) {
        if (c == '.') {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern;
}

// The query as name → value; a name given more than once keeps all its values, in order.
Json QueryOf(const httplib::Request& request) {
    Json query = Json::object();
    // For a=1&a=2&a=3 the value grows from "1" to ["1","2"] and then to ["1","2","3"], so a reader
    // must expect either a string or an array.
    for (const auto& [name, value] : request.params) {
        if (!query.contains(name)) {
            query[name] = value;
        } else if (query[name].is_array()) {
            query[name].push_back(value);
        } else {
            query[name] = Json::array({query[name], value});
        }
    }
    return query;
}

}  // namespace

// Members are initialised in the order the class declares them, _options first, so the others must
// read _options: the parameter has already been moved from.
DevServer::DevServer(Options options)
    : _options(std::move(options)),
      _store(_options.database),
      _configDocument(_options.configDocument),
      _server(std::make_unique<httplib::Server>()),
      _geoBody(R"({"status":"success","countryCode":"NL","city":"Amsterdam"})") {
    _server->set_socket_options(SocketOptions);
    RegisterCollector();
    RegisterExperiments();
    RegisterGeo();
    RegisterDevControls();
    if (_options.port == 0) {
        _port = _server->bind_to_any_port(kHost);
    } else if (_server->bind_to_port(kHost, _options.port)) {
        _port = _options.port;
    } else {
        _port = -1;
    }
    // Catches both ways of binding, as bind_to_any_port also reports failure with a negative
    // number. Throwing here is still simple because no thread has been started.
    if (_port <= 0) {
        throw std::runtime_error("cannot listen on " + std::string(kHost) + ":" +
                                 std::to_string(_options.port));
    }
    // listen_after_bind blocks until the server stops. Setting _listenEnded afterwards frees the
    // wait below if the loop ends before is_running was ever seen as true.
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
    // Set before stopping so that handlers sleeping in Pause return soon; otherwise the join would
    // last as long as the longest injected delay. A second call finds the thread no longer
    // joinable and does not join again.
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
    // A missing header reads as an empty string, which cannot equal a text starting with "Bearer
    // ".
    return request.get_header_value("Authorization") == "Bearer " + _options.token;
}

void DevServer::Pause(int64_t ms) const {
    // The steady clock keeps the delay right when the system time is changed. Sleeping in 10 ms
    // slices bounds how late a stop is noticed; zero or a negative delay returns at once.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!_stopping && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::vector<ReceivedRequest> DevServer::ConfigRequests() const {
    // Filters by path alone, so requests refused with 401 or hit by an injected failure are
    // included.
    return _store.Requests(kConfigPath);
}

int64_t DevServer::Record(const httplib::Request& request, bool authorized) {
    ReceivedRequest received;
    received.receivedAtMs = NowMs();
    received.method = request.method;
    received.path = request.path;
    received.query = QueryOf(request);
    received.body = request.body;
    received.headers = Json::object();
    for (const auto& [name, value] : request.headers) {
        if (name.starts_with("LOCAL_") || name.starts_with("REMOTE_")) {
            continue;  // the library's notes on the connection, not headers
        }
        // The token itself is never stored.
        received.headers[name] = name == "Authorization"
                                     ? (authorized ? "Bearer [valid token]" : "[wrong token]")
                                     : value;
    }
    return _store.AddRequest(received);
}

DevServer::Handler DevServer::ServiceHandler(Service serve) {
    return [this, serve = std::move(serve)](const httplib::Request& request,
                                            httplib::Response& response) {
        const bool authorized = Authorized(request);
        // Recording comes before the token check so that refused requests can be inspected too,
        // with their 401.
        const int64_t requestId = Record(request, authorized);
        if (!authorized) {
            ReplyError(response, 401, "unauthorized");
            _store.SetRequestStatus(requestId, 401);
            return;
        }
        if (const auto failure = _failures.Take(request.path)) {
            Pause(failure->delayMs);
            // A failure with only a delay falls through and is served normally. With a status of
            // 503 and no body the reply is 503 with the default JSON error; with a body and no
            // status it is 200 with that body as plain text.
            if (failure->status != 0 || failure->body) {
                response.status = failure->status != 0 ? failure->status : 200;
                response.set_content(failure->body.value_or(R"({"error":"injected failure"})"),
                                     failure->body ? "text/plain" : kJsonType);
                // The library sends the response after the handler returns, so a client that has
                // its answer will find this status already stored.
                _store.SetRequestStatus(requestId, response.status);
                return;
            }
        }
        try {
            serve(requestId, request, response);
        } catch (const std::invalid_argument& error) {
            ReplyError(response, 400, error.what());
            _store.SetRequestStatus(requestId, 400);
        }
    };
}

void DevServer::RegisterCollector() {
    _server->Post("/collector/event",
                  ServiceHandler([this](int64_t requestId, const httplib::Request& request,
                                        httplib::Response& response) {
                      // The body is read before AddBatch is entered, so a body the reader rejects
                      // by throwing leaves no rows behind and ends as a 400.
                      _store.AddBatch(requestId, ReadEventsBatch(request.body), {}, 200);
                      ReplyJson(response, 200, Json::object());
                  }));
    _server->Post("/collector/user-property",
                  ServiceHandler([this](int64_t requestId, const httplib::Request& request,
                                        httplib::Response& response) {
                      _store.AddBatch(requestId, {}, ReadUserPropertiesBatch(request.body), 200);
                      ReplyJson(response, 200, Json::object());
                  }));
}

void DevServer::RegisterExperiments() {
    // The configuration request carries nothing the answer depends on; its query and
    // headers are recorded for tests to check.
    _server->Get(ExactPattern(kConfigPath),
                 ServiceHandler([this](int64_t requestId, const httplib::Request&,
                                       httplib::Response& response) {
                     response.status = 200;
                     response.set_content(_configDocument.Text(), kJsonType);
                     _store.SetRequestStatus(requestId, 200);
                 }));
    _server->Post(ExactPattern(kExperimentVariantPath),
                  ServiceHandler([this](int64_t requestId, const httplib::Request& request,
                                        httplib::Response& response) {
                      _store.AddExperimentVariants(requestId,
                                                   ReadExperimentVariantReport(request.body), 200);
                      ReplyJson(response, 200, Json::object());
                  }));
}

void DevServer::RegisterGeo() {
    _server->Get("/geo", [this](const httplib::Request&, httplib::Response& response) {
        // Holds the lock over both reads, so a reply never pairs the status of one SetGeoReply
        // call with the body of another.
        std::lock_guard lock(_geoMutex);
        response.status = _geoStatus;
        response.set_content(_geoBody, kJsonType);
    });
}

}  // namespace KorvexDevServer
