/*
 * Reads a failure description from JSON and hands it to matching requests until its count runs
 * out. FromJson checks the types of the members and the range of the status; FailurePlan holds at
 * most one failure, which Set replaces or clears and Take matches, counts and copies under the
 * same mutex.
 */
#include "tools/korvex-dev-server/FailurePlan.h"

#include <stdexcept>

namespace KorvexDevServer {
namespace {

// Leaves into at its default when the member is absent or null. The type is tested before get,
// which would otherwise quietly turn 1.5 into 1 for an integer.
template <typename T>
void Read(const nlohmann::json& json, const char* name, T& into,
          bool (nlohmann::json::*is)() const) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) {
        return;
    }
    if (!((*found).*is)()) {
        throw std::invalid_argument(std::string("\"") + name + "\" has the wrong type");
    }
    into = found->get<T>();
}

// Whether a failure scoped to this path applies to a request to requestPath: the same path
// or one below it, so "/api/v1.0" takes "/api/v1.0/config" but not "/api/v1.01".
bool Covers(const std::string& path, const std::string& requestPath) {
    if (path.empty() || path == requestPath) {
        return true;
    }
    // Equal paths were handled above, so a request path that starts with path is longer and the
    // index stays in range.
    return requestPath.starts_with(path) &&
           (path.ends_with('/') || requestPath[path.size()] == '/');
}

}  // namespace

Failure Failure::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw std::invalid_argument("a failure is a JSON object");
    }
    Failure failure;
    Read(json, "status", failure.status, &nlohmann::json::is_number_integer);
    Read(json, "delay_ms", failure.delayMs, &nlohmann::json::is_number_integer);
    std::string body;
    if (json.contains("body")) {
        Read(json, "body", body, &nlohmann::json::is_string);
        failure.body = body;
    }
    Read(json, "path", failure.path, &nlohmann::json::is_string);
    Read(json, "times", failure.times, &nlohmann::json::is_number_integer);
    if (failure.status != 0 && (failure.status < 100 || failure.status > 599)) {
        throw std::invalid_argument("\"status\" must be an HTTP status");
    }
    return failure;
}

nlohmann::json Failure::ToJson() const {
    nlohmann::json json = {
        {"status", status}, {"delay_ms", delayMs}, {"path", path}, {"times", times}};
    json["body"] = body ? nlohmann::json(*body) : nlohmann::json();
    return json;
}

void FailurePlan::Set(std::optional<Failure> failure) {
    std::lock_guard lock(_mutex);
    _failure = std::move(failure);
}

std::optional<Failure> FailurePlan::Take(const std::string& path) {
    std::lock_guard lock(_mutex);
    if (!_failure || !Covers(_failure->path, path)) {
        return std::nullopt;
    }
    // Copied before counting down, so with times at 1 the caller still gets the failure while the
    // plan becomes empty. A copy showing 0 was therefore set that way and affects no request; a
    // negative count is never lowered.
    Failure taken = *_failure;
    if (_failure->times > 0 && --_failure->times == 0) {
        _failure.reset();
    }
    if (taken.times == 0) {
        return std::nullopt;
    }
    return taken;
}

}  // namespace KorvexDevServer
