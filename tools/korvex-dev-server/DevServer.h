#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tools/korvex-dev-server/ConfigDocument.h"
#include "tools/korvex-dev-server/FailurePlan.h"
#include "tools/korvex-dev-server/ReceivedStore.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace KorvexDevServer {

struct Options {
    std::string token;               // the bearer token every request must carry
    std::filesystem::path database;  // SQLite file of what was received
    int port = 0;                    // 0 picks a free port
    // The JSON file the experiments service serves, read again when it changes; when empty,
    // a document with nothing in it. Its initializer lets callers leave it out.
    std::filesystem::path configDocument{};
};

// A loopback stand-in for the publisher's services, serving on 127.0.0.1 only:
//   POST /collector/event, POST /collector/user-property   the event-collection service
//   GET  /api/v1.0/config, POST /api/v1.0/experiment-variant  the experiments service
//   GET  /geo                                              an IP-geolocation stand-in
//   GET  /dev/requests, /dev/config-requests, /dev/events, /dev/user-properties,
//        /dev/experiment-variants, /dev/config              what was received and is served
//   POST /dev/fail, /dev/reset, /dev/geo, /dev/config      test controls
// Everything but /geo requires "Authorization: Bearer <token>" (401 otherwise).
class DevServer {
public:
    // Opens the database, binds and starts serving on background threads; throws when the
    // port cannot be bound.
    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    int Port() const { return _port; }
    std::string BaseUrl() const;
    // Stops serving; waits for requests being answered. Called by the destructor too.
    void Stop();

    void SetFailure(std::optional<Failure> failure) { _failures.Set(std::move(failure)); }
    // The reply of GET /geo.
    void SetGeoReply(int status, std::string body);
    // The document GET /api/v1.0/config serves from now on, until the file changes; throws
    // std::invalid_argument when text is not a JSON object.
    void SetConfigDocument(std::string text) { _configDocument.Replace(std::move(text)); }
    std::string ConfigDocumentText() { return _configDocument.Text(); }

    // Every request to a service path, in order.
    std::vector<ReceivedRequest> Requests() const { return _store.Requests(); }
    std::vector<ReceivedRequest> ConfigRequests() const;
    std::vector<ReceivedEvent> Events() const { return _store.Events(); }
    std::vector<ReceivedUserProperty> UserProperties() const { return _store.UserProperties(); }
    std::vector<ReceivedExperimentVariant> ExperimentVariants() const {
        return _store.ExperimentVariants();
    }
    void Reset() { _store.Clear(); }

private:
    // Answers one request that passed the token check and the failure plan, storing what it
    // carries; throws std::invalid_argument for a body of the wrong shape.
    using Service = std::function<void(int64_t requestId, const httplib::Request& request,
                                       httplib::Response& response)>;

    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // Records the request, then answers 401 without the token, misbehaves when the failure
    // plan says so, or lets serve answer (400 when it throws std::invalid_argument).
    Handler ServiceHandler(Service serve);
    void RegisterCollector();
    void RegisterExperiments();
    void RegisterGeo();
    void RegisterDevControls();
    bool Authorized(const httplib::Request& request) const;
    // Adds the request to the store, the token masked; returns its id.
    int64_t Record(const httplib::Request& request, bool authorized);
    // Sleeps, waking early when the server stops.
    void Pause(int64_t ms) const;

    Options _options;
    ReceivedStore _store;
    FailurePlan _failures;
    ConfigDocument _configDocument;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<bool> _listenEnded{false};
    mutable std::mutex _geoMutex;
    int _geoStatus = 200;
    std::string _geoBody;
};

}  // namespace KorvexDevServer
