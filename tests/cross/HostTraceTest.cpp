#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/ReadTrace.h"
#include "tests/support/RunCommand.h"
#include "tests/support/StreetTimes.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

// Game times and float payloads are printed with every digit: another processor's code
// generator may round the last ones differently (fusing a multiply and an add), and
// nothing more.
constexpr double kRounding = 1e-5;

// Equal, numbers within rounding of each other (relative to their size), everything else
// exactly: the same names, events, frames, payloads and parameters in the same order.
bool SameWithinRounding(const json& ours, const json& host) {
    if (ours.is_number_float() || host.is_number_float()) {
        if (!ours.is_number() || !host.is_number()) return false;
        const double a = ours.get<double>(), b = host.get<double>();
        return std::abs(a - b) <= kRounding * std::max(1.0, std::abs(b));
    }
    if (ours.type() != host.type() || ours.size() != host.size()) return false;
    if (ours.is_object()) {
        for (auto it = host.begin(); it != host.end(); ++it) {
            if (!ours.contains(it.key()) || !SameWithinRounding(ours[it.key()], it.value()))
                return false;
        }
        return true;
    }
    if (ours.is_array()) {
        for (std::size_t i = 0; i < host.size(); ++i) {
            if (!SameWithinRounding(ours[i], host[i])) return false;
        }
        return true;
    }
    return ours == host;
}

std::vector<json> Autoplay(const std::string& game, const std::filesystem::path& folder) {
    const auto trace = folder / "trace.jsonl";
    // The whole street, every job of every plot, with randomness drawn from the seed all along.
    const auto run = testing_support::RunCommand(
        game + " --headless --autoplay --seed 20 --seconds " +
        std::to_string(testing_support::kStreetRunSeconds) + " --data-dir " +
        (folder / "data").string() + " --trace " + trace.string());
    EXPECT_EQ(run.exitCode, 0) << game << ": " << run.output;
    return testing_support::ReadTrace(trace);
}

TEST(HostTrace, AutoplayWithTheSameSeedWritesTheHostsTrace) {
    testing_support::TempDir ours, host;
    const std::vector<json> ourTrace = Autoplay(DOMVALE_BINARY, ours.Path());
    const std::vector<json> hostTrace = Autoplay(DOMVALE_HOST_GAME, host.Path());
    ASSERT_GT(hostTrace.size(), 100u) << "the host's run wrote too little to compare";
    for (std::size_t i = 0; i < std::min(ourTrace.size(), hostTrace.size()); ++i) {
        ASSERT_TRUE(SameWithinRounding(ourTrace[i], hostTrace[i]))
            << "line " << i + 1 << " differs:\n  ours: " << ourTrace[i].dump()
            << "\n  host: " << hostTrace[i].dump();
    }
    EXPECT_EQ(ourTrace.size(), hostTrace.size());
}

}  // namespace
