#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/events/Payload.h"
#include "platform/engine/Time.h"
#include "platform/vendors/EventAnalyticsSdk.h"

namespace app {

// Writes the run's trace: one JSON line per event-bus emission and per analytics event.
class Trace {
public:
    explicit Trace(const std::filesystem::path& file);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // The game whose clock stamps the lines from now on (a run may restart its game).
    void Follow(const engine::Time& time) { _time = &time; }

    void Emission(std::string_view name, const MyUtilites::Payload& payload);
    void Analytics(const platform::vendors::AnalyticsReport& report);
    // A call a vendor's stand-in received: {"vendor":…,"call":…,"args":{…}}.
    void Vendor(const nlohmann::ordered_json& call);

    // Why the trace stopped reaching its file, once a line could not be written.
    const std::optional<std::string>& Failure() const { return _failure; }

private:
    void WriteLine(const std::string& line);

    std::filesystem::path _file;
    std::ofstream _out;
    std::optional<std::string> _failure;
    const engine::Time* _time = nullptr;
};

}  // namespace app
