#include "platform/vendors/EventAnalyticsSdk.h"

#include "platform/engine/Engine.h"

namespace platform::vendors {

EventAnalyticsSdk& EventAnalyticsSdk::Client() {
    return engine::Engine::CurrentService<EventAnalyticsSdk>();
}

void EventAnalyticsSdk::ReportEvent(std::string name) {
    Record({std::move(name), {}, false});
}

void EventAnalyticsSdk::ReportEvent(std::string name, AnalyticsParams params) {
    Record({std::move(name), std::move(params), true});
}

void EventAnalyticsSdk::Record(AnalyticsReport report) {
    // The observer runs first, because the next line moves the report away.
    if (_observer) _observer(report);
    _reports.push_back(std::move(report));
}

void EventAnalyticsSdk::Clear() {
    _reports.clear();
    _sendsRequested = 0;
}

}  // namespace platform::vendors
