#include "analytics/EventsAnalytics.h"

#include <variant>

#include "core/singletons/SoleInstance.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "sdk/tarvel/Tarvel.h"

namespace {

std::string ValueText(const platform::vendors::AnalyticsValue& value) {
    // Text is returned as it is; any other value is read as int32_t, and std::get throws if it
    // holds something else.
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::to_string(std::get<int32_t>(value));
}

void Track(const EventsAnalytics::DataBuffer& event) {
    // An event without data is tracked with null parameters, not with an empty object.
    KorvexSdk::Core::Json params = nullptr;
    if (event.value) {
        params = KorvexSdk::Core::Json::object();
        for (const auto& [name, value] : *event.value) {
            // The visit stores each value under its own type, so a number stays a number. The name
            // is captured through an alias because C++17 lambdas can't capture a structured
            // binding directly.
            std::visit([&, &n = name](const auto& v) { params[n] = v; }, value);
        }
    }
    KorvexSdk::Tarvel::Tarvel::TrackEvent(event.key, std::move(params));
}

}  // namespace

void EventsAnalytics::Awake() {
    MyUtilites::ClaimSoleInstance(*this);
}

void EventsAnalytics::OnDestroy() {
    MyUtilites::ReleaseSoleInstance(*this);
}

void EventsAnalytics::SessionStart() {
    Report(SESSION_START, std::nullopt);
}

void EventsAnalytics::SessionFirst() {
    Report(SESSION_FIRST, std::nullopt);
}

void EventsAnalytics::LevelStarted(const std::string& landID) {
    Report(LEVEL_STARTED, Params{{std::string(LEVEL), landID}});
}

void EventsAnalytics::LevelCompleted(const std::string& landID) {
    Report(LEVEL_COMPLETED, Params{{std::string(LEVEL), landID}});
}

void EventsAnalytics::PhaseStarted(int numLand, TypeEventID typeEventId) {
    ReportPhase(PHASE_STARTED, numLand, typeEventId);
}

void EventsAnalytics::PhaseFinished(int numLand, TypeEventID typeEventId) {
    ReportPhase(PHASE_FINISHED, numLand, typeEventId);
}

void EventsAnalytics::LevelFailed() {
    Report(LEVEL_FAILED, std::nullopt);
}

void EventsAnalytics::LevelRestart() {
    Report(LEVEL_RESTART, std::nullopt);
}

void EventsAnalytics::OnShowReward() {
    Report(ON_SHOW_REWARD, std::nullopt);
}

void EventsAnalytics::OnShowInter(const std::string& numberDisplayed) {
    Report(ON_SHOW_INTERSTITIAL, Params{{std::string(AMOUNT), numberDisplayed}});
}

void EventsAnalytics::OnShowBanner() {
    Report(ON_SHOW_BANNER, std::nullopt);
}

void EventsAnalytics::OnRecievedAward(const std::string& keyReward) {
    Report(ON_RECIEVE_AWARD, Params{{std::string(SELECTED_ITEM), keyReward}});
}

void EventsAnalytics::ReportPhase(std::string_view id, int numLand, TypeEventID typeEventId) {
    const std::optional<std::string_view> key = AnalyticsKeyOf(typeEventId);
    if (!key) {
        platform::Log::Error("Not find key event ID");
        return;
    }
    Report(id, Params{{std::string(LEVEL), numLand}, {std::string(PHASE_ID), std::string(*key)}});
}

void EventsAnalytics::Report(std::string_view id, std::optional<Params> data) {
    LogEvent(id, std::move(data));
    platform::vendors::EventAnalyticsSdk::Client().SendBufferedEvents();
}

void EventsAnalytics::LogEvent(std::string_view id, std::optional<Params> data) {
    auto& client = platform::vendors::EventAnalyticsSdk::Client();
    if (data) {
        client.ReportEvent(std::string(id), *data);
        for (const auto& [name, value] : *data) {
            platform::Log::Info("LogEvent: " + std::string(id) + " key: " + name +
                                " value: " + ValueText(value));
        }
    } else {
        client.ReportEvent(std::string(id));
        platform::Log::Info("LogEvent: " + std::string(id));
    }
    // The data is moved away here, so this must stay after the report and the log lines that read
    // it.
    SendKorvex(id, std::move(data));
}

// The tracker queues and stores an event from the start of the run, whether or not the SDK
// has started: nothing is held here, where a run that ends early would lose it.
void EventsAnalytics::SendKorvex(std::string_view id, std::optional<Params> data) {
    Track({std::string(id), std::move(data)});
}
