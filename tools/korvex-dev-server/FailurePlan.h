#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace KorvexDevServer {

// How the service endpoints misbehave, so tests can drive every failure:
// - delayMs: wait this long before answering (then answer as below, or normally);
// - status: answer with this status (and body, or {"error":"injected failure"});
// - body without status: answer 200 with this body (for example text that is not JSON);
// - path: only requests to this path, or to paths below it, are affected: "/api/v1.0" takes
//   the whole experiments service, "/collector/event" one endpoint (all service paths when
//   empty);
// - times: only this many requests are affected (for ever when negative).
// Affected requests are recorded but their content is not stored.
struct Failure {
    int status = 0;
    int64_t delayMs = 0;
    std::optional<std::string> body;
    std::string path;
    int64_t times = -1;

    // {"status": 500, "delay_ms": 2000, "body": "not json", "path": "...", "times": 1};
    // throws std::invalid_argument for members of the wrong type.
    static Failure FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;
};

class FailurePlan {
public:
    void Set(std::optional<Failure> failure);
    // The failure that applies to one request to this path, counting it; none when the
    // request is to be served normally.
    std::optional<Failure> Take(const std::string& path);

private:
    mutable std::mutex _mutex;
    std::optional<Failure> _failure;
};

}  // namespace KorvexDevServer
