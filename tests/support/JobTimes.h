#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ReadTrace.h"

namespace testing_support {

// A job of one plot in a run: from its "phase_started" to its "phase_finished".
struct JobTime {
    int plot = 0;
    std::string job;
    double started = 0.0;
    double finished = 0.0;

    double Seconds() const { return finished - started; }
};

// What a run's --trace says of its street: its jobs in the order they finished, when each
// plot ended ("level_completed"), and the jobs started and never finished.
struct StreetRun {
    std::vector<JobTime> jobs;
    std::vector<double> plotEnds;
    std::vector<std::string> left;
};

inline StreetRun ReadStreetRun(const std::filesystem::path& trace) {
    StreetRun street;
    std::map<std::pair<int, std::string>, double> started;
    for (const nlohmann::json& line : ReadTrace(trace)) {
        const std::string name = line.value("analytics", "");
        if (name == "level_completed") street.plotEnds.push_back(line.at("t").get<double>());
        if (name != "phase_started" && name != "phase_finished") continue;
        const nlohmann::json& params = line.at("params");
        const auto key =
            std::make_pair(params.at("level").get<int>(), params.at("phase_id").get<std::string>());
        const double t = line.at("t").get<double>();
        if (name == "phase_started") {
            started[key] = t;
        } else if (auto found = started.find(key); found != started.end()) {
            street.jobs.push_back({key.first, key.second, found->second, t});
            started.erase(found);
        }
    }
    for (const auto& [key, at] : started)
        street.left.push_back(std::to_string(key.first) + " " + key.second);
    return street;
}

}  // namespace testing_support
