#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform::vendors {

// Parameters of an analytics event, in the order they were added.
using AnalyticsValue = std::variant<std::string, int32_t>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsReport {
    std::string name;
    AnalyticsParams params;
    bool hasParams = false;
};

// Stand-in for the outside event analytics service's client: it keeps what it was given
// and shows every report to an observer (the run's trace), as the service's dashboard would.
class EventAnalyticsSdk {
public:
    // The running engine's client: a new engine starts with a fresh one.
    static EventAnalyticsSdk& Client();

    void ReportEvent(std::string name);
    void ReportEvent(std::string name, AnalyticsParams params);
    // The service sends its buffer at once; here, the count of sends asked for.
    void SendBufferedEvents() { ++_sendsRequested; }

    const std::vector<AnalyticsReport>& Reports() const { return _reports; }
    int SendsRequested() const { return _sendsRequested; }
    void Clear();

    using Observer = std::function<void(const AnalyticsReport&)>;
    void SetObserver(Observer observer) { _observer = std::move(observer); }

private:
    void Record(AnalyticsReport report);

    std::vector<AnalyticsReport> _reports;
    int _sendsRequested = 0;
    Observer _observer;
};

}  // namespace platform::vendors
