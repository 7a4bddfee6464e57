/*
 * The route handlers and the methods a test calls share one mutex, which guards both the request
 * log and the configured answers, so the two sides may run on different threads. A handler logs
 * the request, then answers with whatever the setters stored last, so a test can change an answer
 * between requests.
 */
#include "tests/sdk/ostrel/ExperimentsService.h"

namespace ostrel_test {

ExperimentsService::ExperimentsService() {
    _server.Server().Get("/api/v1.0/config",
                         [this](const httplib::Request& request, httplib::Response& response) {
                             // Record locks the mutex itself and has let go of it on return.
                             // Calling it below the lock_guard would lock a non-recursive mutex
                             // twice on one thread.
                             Record(request);
                             std::lock_guard lock(_mutex);
                             response.status = _configStatus;
                             response.set_content(_configBody, "application/json");
                         });
    _server.Server().Post("/api/v1.0/experiment-variant",
                          [this](const httplib::Request& request, httplib::Response& response) {
                              Record(request);
                              std::lock_guard lock(_mutex);
                              response.status = _reportStatus;
                              response.set_content("{}", "application/json");
                          });
    // Started last, so both routes exist before the first request can arrive.
    _server.Start();
}

void ExperimentsService::SetConfig(int status, std::string body) {
    std::lock_guard lock(_mutex);
    _configStatus = status;
    _configBody = std::move(body);
}

void ExperimentsService::SetReportStatus(int status) {
    std::lock_guard lock(_mutex);
    _reportStatus = status;
}

std::vector<ExperimentsService::Request> ExperimentsService::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

std::vector<ExperimentsService::Request> ExperimentsService::RequestsTo(
    const std::string& target) const {
    std::vector<Request> matching;
    // Requests() returns a copy, so moving elements out of it leaves the log intact.
    for (Request& request : Requests()) {
        if (request.target == target) {
            matching.push_back(std::move(request));
        }
    }
    return matching;
}

void ExperimentsService::Record(const httplib::Request& request) {
    std::lock_guard lock(_mutex);
    _requests.push_back({request.method, request.target, request.headers, request.body});
}

}  // namespace ostrel_test
