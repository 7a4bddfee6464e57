#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/TypeEventID.h"
#include "platform/engine/Component.h"
#include "platform/engine/SoleInstance.h"
#include "platform/vendors/EventAnalyticsSdk.h"

// The one facade through which the game reports its analytics events: each goes to the
// event analytics service and to the in-house event tracker at once. The tracker queues and
// stores it with its own time even while the SDK is still starting, so no event waits in
// memory for the SDK, where a run that ends early would lose it.
class EventsAnalytics : public engine::Component {
public:
    using Params = platform::vendors::AnalyticsParams;

    static constexpr std::string_view SESSION_FIRST = "session_first";
    static constexpr std::string_view SESSION_START = "session_start";
    static constexpr std::string_view LEVEL_STARTED = "level_started";
    static constexpr std::string_view LEVEL_COMPLETED = "level_completed";
    static constexpr std::string_view PHASE_STARTED = "phase_started";
    static constexpr std::string_view PHASE_FINISHED = "phase_finished";
    static constexpr std::string_view LEVEL_FAILED = "level_failed";
    static constexpr std::string_view LEVEL_RESTART = "level_restart";
    static constexpr std::string_view ON_SHOW_REWARD = "on_show_reward";
    static constexpr std::string_view ON_RECIEVE_AWARD = "on_recieve_award";
    static constexpr std::string_view ON_SHOW_INTERSTITIAL = "on_show_inter";
    static constexpr std::string_view ON_SHOW_BANNER = "on_show_banner";
    static constexpr std::string_view LEVEL = "level";
    static constexpr std::string_view PHASE_ID = "phase_id";
    static constexpr std::string_view AMOUNT = "amount";
    static constexpr std::string_view SELECTED_ITEM = "selected_item";

    // An event for the in-house tracker.
    struct DataBuffer {
        std::string key;
        std::optional<Params> value;
    };

    static EventsAnalytics* Instance() { return engine::SoleInstance<EventsAnalytics>::Find(); }

    void SessionStart();
    void SessionFirst();
    void LevelStarted(const std::string& landID);
    void LevelCompleted(const std::string& landID);
    void PhaseStarted(int numLand, TypeEventID typeEventId);
    void PhaseFinished(int numLand, TypeEventID typeEventId);
    void LevelFailed();
    void LevelRestart();
    void OnShowReward();
    // `numberDisplayed`: interstitials displayed since install, as a decimal number.
    void OnShowInter(const std::string& numberDisplayed);
    void OnShowBanner();
    void OnRecievedAward(const std::string& keyReward);

    void LogEvent(std::string_view id, std::optional<Params> data = std::nullopt);

    void Awake() override;
    void OnDestroy() override;

private:
    void Report(std::string_view id, std::optional<Params> data);
    void ReportPhase(std::string_view id, int numLand, TypeEventID typeEventId);
    void SendKorvex(std::string_view id, std::optional<Params> data);
};
