#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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
};

// A loopback stand-in for the publisher's services, serving on 127.0.0.1 only:
//   POST /collector/event, POST /collector/user-property   the event-collection service
//   GET  /geo                                              an IP-geolocation stand-in
//   GET  /dev/requests, /dev/events, /dev/user-properties  what was received (JSON)
//   POST /dev/fail, POST /dev/reset, POST /dev/geo         test controls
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

    std::vector<ReceivedRequest> Requests() const { return _store.Requests(); }
    std::vector<ReceivedEvent> Events() const { return _store.Events(); }
    std::vector<ReceivedUserProperty> UserProperties() const { return _store.UserProperties(); }
    void Reset() { _store.Clear(); }

  private:
    void RegisterCollector();
    void RegisterGeo();
    void RegisterDevControls();
    bool Authorized(const httplib::Request& request) const;
    void ServeCollector(const httplib::Request& request, httplib::Response& response, bool events);
    // Sleeps, waking early when the server stops.
    void Pause(int64_t ms) const;

    Options _options;
    ReceivedStore _store;
    FailurePlan _failures;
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
