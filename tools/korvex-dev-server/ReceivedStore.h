#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace KorvexDevServer {

struct ReceivedRequest {
    int64_t id = 0;
    int64_t receivedAtMs = 0;
    std::string method;
    std::string path;
    nlohmann::ordered_json query;    // name → value (an array when a name repeats)
    int status = 0;                  // what the server answered
    nlohmann::ordered_json headers;  // name → value; a valid bearer token is masked
    std::string body;                // as received
};

struct ReceivedEvent {
    int64_t requestId = 0;
    std::string eventName;
    nlohmann::ordered_json eventParams;
    int64_t eventTimeMs = 0;
};

struct ReceivedUserProperty {
    int64_t requestId = 0;
    std::string name;
    nlohmann::ordered_json value;
};

// One experiment entered by a user, from a report of new assignments.
struct ReceivedExperimentVariant {
    int64_t requestId = 0;
    nlohmann::ordered_json idfa;  // string or null, as reported
    nlohmann::ordered_json idfv;
    nlohmann::ordered_json idfm;
    int64_t experimentId = 0;
    int64_t variantId = 0;
};

// What the server received, in one SQLite file. Safe to use from the server's threads.
class ReceivedStore {
public:
    explicit ReceivedStore(const std::filesystem::path& file);
    ~ReceivedStore();
    ReceivedStore(const ReceivedStore&) = delete;
    ReceivedStore& operator=(const ReceivedStore&) = delete;

    // Returns the new request's id.
    int64_t AddRequest(const ReceivedRequest& request);
    void SetRequestStatus(int64_t requestId, int status);
    // Both lists go in one transaction with the request's status.
    void AddBatch(int64_t requestId, const std::vector<ReceivedEvent>& events,
                  const std::vector<ReceivedUserProperty>& userProperties, int status);
    // The variants go in one transaction with the request's status.
    void AddExperimentVariants(int64_t requestId,
                               const std::vector<ReceivedExperimentVariant>& variants, int status);

    // Every request, or those to one path.
    std::vector<ReceivedRequest> Requests(const std::optional<std::string>& path = {}) const;
    std::vector<ReceivedEvent> Events() const;
    std::vector<ReceivedUserProperty> UserProperties() const;
    std::vector<ReceivedExperimentVariant> ExperimentVariants() const;
    void Clear();

private:
    void Execute(const char* sql) const;
    bool HasColumn(const char* table, const std::string& column) const;
    // Runs write inside BEGIN and COMMIT, rolling back when it throws.
    template <typename Write>
    void InTransaction(Write write);

    mutable std::mutex _mutex;
    sqlite3* _db = nullptr;
};

}  // namespace KorvexDevServer
