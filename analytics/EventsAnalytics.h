#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/vendors/EventAnalyticsSdk.h"

// The one facade through which the game reports its analytics events: each goes to the
// event analytics service at once, and to the in-house event tracker once it is ready
// (held in memory, in order, until then).
class EventsAnalytics : public engine::Component {
  public:
    using Params = platform::vendors::AnalyticsParams;

    static constexpr std::string_view SESSION_FIRST = "session_first";
    static constexpr std::string_view SESSION_START = "session_start";
    static constexpr std::string_view LEVEL_STARTED = "level_started";
    static constexpr std::string_view LEVEL_COMPLETED = "level_completed";
    static constexpr std::string_view LEVEL = "level";

    // An event waiting for the in-house tracker.
    struct DataBuffer {
        std::string key;
        std::optional<Params> value;
    };

    static EventsAnalytics* Instance() { return _instance; }

    void SessionStart();
    void SessionFirst();
    void LevelStarted(const std::string& landID);
    void LevelCompleted(const std::string& landID);

    void LogEvent(std::string_view id, std::optional<Params> data = std::nullopt);

    const std::vector<DataBuffer>& EventsBuffer() const { return _eventsBuffer; }

    void Awake() override;
    void OnDestroy() override;

  private:
    void Report(std::string_view id, std::optional<Params> data);
    void SendKorvex(std::string_view id, std::optional<Params> data);

    inline static EventsAnalytics* _instance = nullptr;
    std::vector<DataBuffer> _eventsBuffer;
};
