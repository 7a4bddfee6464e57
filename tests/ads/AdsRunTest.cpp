// The game binary with ads set up, its SDK bridge against the dev server on 127.0.0.1, played
// by the built-in player: what the analytics platforms, the publisher's collector and the
// store see.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/StreetTimes.h"
#include "tests/support/TempDir.h"
#include "tools/korvex-dev-server/DevServer.h"

namespace {

using nlohmann::json;
using testing_support::RunGame;

constexpr const char* kToken = "ads-run-token";

// A longer remote cooldown than the built-in one, so that the run shows it took.
constexpr double kRemoteCooldown = 45.0;
json Document() {
    return {{"remote_config",
             {{"parameters", json::array({{{"id", 1},
                                           {"key", "interCooldown"},
                                           {"value", kRemoteCooldown},
                                           {"description", ""},
                                           {"conditions", json::array()}}})},
              {"conditions", json::array()}}},
            {"experiments", json::array()}};
}

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class AdsRunTest : public ::testing::Test {
protected:
    AdsRunTest() : server(Options(dir)) {
        const std::string url = "http://127.0.0.1:" + std::to_string(server.Port());
        std::ofstream(dir.Path() / "settings.json") << json{
            {"korvex",
             {{"token", kToken},
              {"collector_url", url},
              {"experiments_url", url},
              // No geolocation: the SDK then starts without waiting for it, and a fast
              // headless run has its kept configuration from its first second.
              {"geo_url", ""}}},
            {"ads",
             {{"sdk_key", "test-sdk-key"},
              {"banner_unit", "banner-unit"},
              {"interstitial_unit", "inter-unit"},
              {"rewarded_unit", "rewarded-unit"}}}}.dump();
    }

    static KorvexDevServer::Options Options(const testing_support::TempDir& where) {
        std::ofstream(where.Path() / "document.json") << Document().dump();
        return {kToken, where.Path() / "received.sqlite", 0, where.Path() / "document.json"};
    }

    // A played run of `seconds` on the install; its trace.
    std::vector<json> Play(const std::string& args, const std::string& trace) {
        const auto file = dir.Path() / trace;
        const auto run =
            RunGame(args + " --data-dir " + (dir.Path() / "data").string() + " --config " +
                    (dir.Path() / "settings.json").string() + " --trace " + file.string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return testing_support::ReadTrace(file);
    }

    static std::vector<std::pair<double, std::string>> Analytics(const std::vector<json>& trace) {
        std::vector<std::pair<double, std::string>> events;
        for (const json& line : trace) {
            if (line.contains("analytics")) events.emplace_back(line["t"], line["analytics"]);
        }
        return events;
    }

    testing_support::TempDir dir;
    KorvexDevServer::DevServer server;
};

TEST_F(AdsRunTest, TheGamesEventsReachBothPlatformsInOrderAndInterstitialsKeepTheirPace) {
    // The first launch, paced as a phone would run it: the install's first session, and the
    // remote configuration fetched and kept.
    const auto first = Play("--headless --realtime --seconds 4", "first.jsonl");
    std::vector<std::string> firstNames;
    for (const auto& [t, name] : Analytics(first)) {
        if (name != "on_show_banner") firstNames.push_back(name);
    }
    ASSERT_GE(firstNames.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(firstNames.begin(), firstNames.begin() + 4),
              (std::vector<std::string>{"session_first", "session_start", "level_started",
                                        "phase_started"}));

    // The second plays on, with the kept configuration from its first second.
    const auto second = Play("--headless --autoplay --seconds 260", "second.jsonl");
    std::vector<std::string> names;
    std::vector<double> interstitials;
    std::vector<std::string> amounts;
    std::map<std::string, int> open;
    for (const json& line : second) {
        if (!line.contains("analytics")) continue;
        const std::string name = line["analytics"];
        // The ad events interleave with the game's at their own pace.
        if (name == "on_show_banner" || name == "on_show_reward" || name == "on_recieve_award")
            continue;
        names.push_back(name);
        if (name == "on_show_inter") {
            interstitials.push_back(line["t"]);
            amounts.push_back(line["params"]["amount"]);
        }
        if (name == "phase_started" || name == "phase_finished") {
            // Each phase starts and finishes once on its plot, with the saved level number.
            const std::string key = line["params"]["phase_id"].get<std::string>() + "@" +
                                    std::to_string(line["params"]["level"].get<int>());
            open[key] += name == "phase_started" ? 1 : -1;
            EXPECT_GE(open[key], 0) << key << " finished before it started";
            EXPECT_LE(open[key], 1) << key << " started twice";
        }
    }
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 2),
              (std::vector<std::string>{"session_start", "level_started"}));
    EXPECT_EQ(std::count(names.begin(), names.end(), "session_first"), 0);
    EXPECT_EQ(open.count("water@0"), 1u);
    EXPECT_EQ(open.count("water@1"), 1u);
    // The first plot is finished within the run, after its last phase.
    EXPECT_EQ(std::count(names.begin(), names.end(), "level_completed"), 1);
    const auto completed = std::find(names.begin(), names.end(), "level_completed");
    ASSERT_NE(completed, names.end());
    EXPECT_EQ(*(completed - 1), "phase_finished");
    EXPECT_EQ(*(completed + 1), "level_started");

    // No interstitial within the start-up freeze, and each waits out the remote cooldown;
    // their count goes on over the life of the install.
    ASSERT_GE(interstitials.size(), 2u);
    EXPECT_GT(interstitials.front(), 30.0);
    for (size_t i = 1; i < interstitials.size(); ++i)
        EXPECT_GT(interstitials[i] - interstitials[i - 1], kRemoteCooldown) << "interstitial " << i;
    for (size_t i = 0; i < amounts.size(); ++i)
        EXPECT_EQ(amounts[i], std::to_string(i + 1));

    // A third launch delivers what is left: the collector has both runs' events, in order.
    const int64_t thirdStart = NowMs();
    Play("--headless --realtime --seconds 6", "third.jsonl");
    std::vector<std::string> delivered;
    for (const auto& event : server.Events()) {
        if (event.eventTimeMs < thirdStart) delivered.push_back(event.eventName);
    }
    std::vector<std::string> traced;
    for (const auto& run : {first, second}) {
        for (const auto& [t, name] : Analytics(run))
            traced.push_back(name);
    }
    // The tracker sends its backlog a batch at a time: what has arrived is where it began.
    ASSERT_GT(delivered.size(), Analytics(first).size());
    ASSERT_LE(delivered.size(), traced.size());
    EXPECT_EQ(delivered,
              std::vector<std::string>(
                  traced.begin(), traced.begin() + static_cast<std::ptrdiff_t>(delivered.size())));
}

TEST_F(AdsRunTest, ARewardedAdUnlocksTheMarkedChoiceOfTheToolPopupAndTheColourMenu) {
    // The popup's offer (choice 0) and the sofa menu's last colour (choice 3) are marked.
    struct Case {
        const char* choice;
        const char* key;
        json stored;
    };
    for (const Case& c :
         {Case{"0", "SkinPuttyKnife", 2}, Case{"3", "land_cottageSOFA", "Sofa Stone"}}) {
        SCOPED_TRACE(c.key);
        std::filesystem::remove_all(dir.Path() / "data");
        const auto trace = Play(
            std::string("--headless --autoplay --autoplay-choice ") + c.choice + " --seconds 140",
            std::string("choice") + c.choice + ".jsonl");
        int rewards = 0;
        for (const auto& [t, name] : Analytics(trace))
            rewards += name == "on_show_reward";
        EXPECT_GE(rewards, 1);
        const json store =
            json::parse(RunGame("store dump --data-dir " + (dir.Path() / "data").string()).output);
        EXPECT_EQ(store.value(c.key, json()), c.stored);
    }
}

TEST(AdsUnsetRunTest, WithoutAdSettingsItSaysSoOnceAndTheStreetPlaysOn) {
    testing_support::TempDir dir;
    const auto trace = dir.Path() / "trace.jsonl";
    const auto run = RunGame("--headless --autoplay --verbose --seconds 150 --data-dir " +
                             (dir.Path() / "data").string() + " --trace " + trace.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    size_t lines = 0;
    for (size_t at = run.output.find("no ads are shown"); at != std::string::npos;
         at = run.output.find("no ads are shown", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u);
    int completed = 0;
    for (const json& line : testing_support::ReadTrace(trace)) {
        EXPECT_NE(line.value("vendor", ""), "ad_mediation");
        completed += line.value("analytics", "") == "level_completed";
    }
    EXPECT_EQ(completed, 1);
}

// The README's "ads" settings with the built-in pacing (no remote configuration): the
// built-in player builds the whole street, each interstitial shown and closed, whatever the
// network's luck. An interstitial opens between phases, often under a finger still down.
class AdsStreetRunTest : public ::testing::TestWithParam<int> {};

TEST_P(AdsStreetRunTest, TheWholeStreetIsBuiltWithEveryInterstitialClosed) {
    // Ads make the built-in player's street longer (by about a quarter): within the run.
    constexpr int kStreetSeconds = testing_support::kStreetRunSeconds;
    testing_support::TempDir dir;
    std::ofstream(dir.Path() / "settings.json") << json{
        {"ads",
         {{"sdk_key", "street-sdk-key"},
          {"banner_unit", "banner-unit"},
          {"interstitial_unit", "inter-unit"},
          {"rewarded_unit", "rewarded-unit"},
          {"load_failure_rate", 0.2},
          {"load_latency_seconds", 1.0}}}}.dump();
    const auto trace = dir.Path() / "trace.jsonl";
    const auto run = RunGame("--headless --autoplay --seed " + std::to_string(GetParam()) +
                             " --seconds " + std::to_string(kStreetSeconds) + " --config " +
                             (dir.Path() / "settings.json").string() + " --data-dir " +
                             (dir.Path() / "data").string() + " --trace " + trace.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> built;
    int shown = 0;
    int closed = 0;
    int failedLoads = 0;
    bool showing = false;
    // Up to the street's end: the run may stop under the ad of the next street's start.
    for (const json& line : testing_support::ReadTrace(trace)) {
        if (line.value("analytics", "") == "level_completed")
            built.push_back(line["params"].value("level", ""));
        if (built.size() == 3) break;
        if (line.value("vendor", "") != "ad_mediation") continue;
        const std::string call = line["call"];
        failedLoads += call == "load_failed";
        if (call == "displayed" && line["args"].value("format", "") == "interstitial") {
            EXPECT_FALSE(showing);
            showing = true;
            ++shown;
        }
        if (call == "hidden" && showing) {
            showing = false;
            ++closed;
        }
    }
    EXPECT_EQ(built, (std::vector<std::string>{"land_cottage", "land_villa", "land_manor"}));
    EXPECT_GE(shown, 6);
    EXPECT_EQ(closed, shown);
    EXPECT_GT(failedLoads, 0) << "the network's failures are part of the run";
}

INSTANTIATE_TEST_SUITE_P(Seeds, AdsStreetRunTest, ::testing::Range(1, 6));

}  // namespace
