#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "tests/platform/http/LoopbackServer.h"

namespace ostrel_test {

// A loopback stand-in for the experiments service: GET /api/v1.0/config answers the
// document it was given, POST /api/v1.0/experiment-variant answers {} ; either can be made
// to fail with a status. Every request is recorded before it is answered.
class ExperimentsService {
public:
    struct Request {
        std::string method;
        std::string target;
        httplib::Headers headers;
        std::string body;
    };

    ExperimentsService();

    std::string BaseUrl() const { return _server.Url(); }
    void SetConfig(int status, std::string body);
    void SetReportStatus(int status);
    std::vector<Request> Requests() const;
    std::vector<Request> RequestsTo(const std::string& target) const;

private:
    void Record(const httplib::Request& request);

    testing_http::LoopbackServer _server;
    mutable std::mutex _mutex;
    int _configStatus = 200;
    std::string _configBody = "{}";
    int _reportStatus = 200;
    std::vector<Request> _requests;
};

}  // namespace ostrel_test
