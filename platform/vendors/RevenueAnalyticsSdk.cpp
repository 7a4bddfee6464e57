#include "platform/vendors/RevenueAnalyticsSdk.h"

#include "platform/engine/Engine.h"

#include "platform/vendors/VendorRecord.h"

namespace platform::vendors {

RevenueAnalyticsSdk& RevenueAnalyticsSdk::Client() {
    return engine::Engine::CurrentService<RevenueAnalyticsSdk>();
}

void RevenueAnalyticsSdk::LogEvent(std::string name, std::vector<RevenueParam> params) {
    VendorRecord::Line args = VendorRecord::Line::object();
    for (const auto& [key, value] : params) {
        // A repeated key ends with its last value here, while the stored report keeps both
        // entries.
        std::visit([&args, &k = key](const auto& v) { args[k] = v; }, value);
    }
    VendorRecord::Write("revenue_analytics", name, std::move(args));
    // Moved last, since the record above still needed the name.
    _reports.push_back({std::move(name), std::move(params)});
}

}  // namespace platform::vendors
