#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform::vendors {

// Parameters of a revenue event, in the order they were given.
using RevenueParam = std::pair<std::string, std::variant<std::string, double>>;

struct RevenueReport {
    std::string name;
    std::vector<RevenueParam> params;
};

// Stand-in for the outside revenue analytics service's client: it keeps what it was given
// and writes each event to the VendorRecord.
class RevenueAnalyticsSdk {
public:
    // The running engine's client: a new engine starts with a fresh one.
    static RevenueAnalyticsSdk& Client();

    void LogEvent(std::string name, std::vector<RevenueParam> params);

    const std::vector<RevenueReport>& Reports() const { return _reports; }
    void Clear() { _reports.clear(); }

private:
    std::vector<RevenueReport> _reports;
};

}  // namespace platform::vendors
