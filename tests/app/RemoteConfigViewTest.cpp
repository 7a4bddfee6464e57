#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/store/SettingsStore.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::ordered_json;
using testing_support::RunGame;

// The defaults describe an experiment open to everybody: running, at 100 percent, with no segments
// or events to satisfy. A test therefore varies only the id, the name and the variants.
ordered_json Experiment(int id, const char* name, ordered_json variants) {
    return {{"id", id},
            {"name", name},
            {"description", nullptr},
            {"status", "running"},
            {"new_users_only", false},
            {"percentage", 100},
            {"variants", std::move(variants)},
            {"segments", ordered_json::array()},
            {"performed_events", ordered_json::array()}};
}

// The nested braces around the key make "parameters" an array holding one object, not a bare
// object.
ordered_json Variant(int id, const char* name, const char* key, int value) {
    return {{"id", id},
            {"name", name},
            {"percentage", 50},
            {"parameters", {{{"key", key}, {"value", value}, {"use_default_value", false}}}}};
}

// Each condition pairs a condition_id with the value that replaces the parameter's own when that
// condition applies.
ordered_json Parameter(int id, const char* key, int value, ordered_json conditions) {
    return {{"id", id},
            {"key", key},
            {"value", value},
            {"description", ""},
            {"conditions", std::move(conditions)}};
}

TEST(RemoteConfigViewTest, ShowsEachValueWithItsOriginAndTheExperimentsStanding) {
    testing_support::TempDir dir;
    // Both lists are empty, so nothing restricts this condition, and its value is expected to win.
    const ordered_json everyone = {{"id", 3},
                                   {"name", "everyone"},
                                   {"priority", 1},
                                   {"segments", ordered_json::array()},
                                   {"performed_events", ordered_json::array()}};
    // A single variant is wrapped in array(), because braces around one JSON value can be read as
    // a copy of it instead of a list.
    const ordered_json document = {
        {"remote_config",
         {{"parameters",
           {Parameter(1, "interCooldown", 30, ordered_json::array()),
            Parameter(2, "delay_freaze_startup_application_ads", 30,
                      ordered_json::array({ordered_json{{"value", 10}, {"condition_id", 3}}})),
            Parameter(3, "rewardAmount", 1, ordered_json::array())}},
          {"conditions", {everyone}}}},
        {"experiments",
         {Experiment(
              7, "pacing",
              {Variant(1, "calm", "interCooldown", 60), Variant(2, "brisk", "interCooldown", 20)}),
          Experiment(8, "rewards", ordered_json::array({Variant(1, "double", "rewardAmount", 2)})),
          Experiment(9, "fresh", ordered_json::array({Variant(1, "only", "rewardAmount", 5)}))}}};
    {
        // The block ends the store's life before the command opens the same file.
        const auto store = platform::SettingsStore::Open(dir.Path() / "settings.sqlite");
        store->SetString("@KORVEX_SDK/OSTREL/FC", document.dump());
        // Maps experiment id to variant id: experiment 7 took variant 2, so interCooldown shows 20
        // and not its own 30.
        store->SetString("@KORVEX_SDK/OSTREL/SV", R"({"7":2})");
        // Experiment 8 is marked as skipped, so its rewardAmount of 2 must not be used. Experiment
        // 9 appears in neither record and is still undecided, which leaves the default.
        store->SetString("@KORVEX_SDK/OSTREL/SE", R"({"8":true})");
        store->SetInt("@KORVEX_SDK/OSTREL/INFL", 1);
    }

    const auto [exitCode, shown] = RunGame("remote-config --data-dir " + dir.Path().string());
    ASSERT_EQ(exitCode, 0) << shown;
    for (const char* line :
         {"interCooldown", "20", "experiment 7 \"pacing\", variant 2 \"brisk\"", "condition 3",
          "rewardAmount", "default", "7 \"pacing\": saved, variant 2 \"brisk\"",
          "8 \"rewards\": skipped", "9 \"fresh\": not decided yet"}) {
        // Each piece is looked for anywhere in the output, so the layout and the order of lines
        // are free to change.
        EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
    }

    // Looking changed nothing: the store holds what it held.
    const auto store = platform::SettingsStore::Open(dir.Path() / "settings.sqlite");
    // Experiment 9 is still absent: showing it did not decide it.
    EXPECT_EQ(store->GetString("@KORVEX_SDK/OSTREL/SV"), R"({"7":2})");
    EXPECT_FALSE(store->HasKey("@KORVEX_SDK/USER_PROPERTIES"));
}

// An install that never fetched is in a state, not in trouble.
TEST(RemoteConfigViewTest, WithoutAStoredConfigurationItSaysSoAndSucceeds) {
    testing_support::TempDir dir;
    platform::SettingsStore::Open(dir.Path() / "settings.sqlite")->SetInt("CurrentLevel", 1);
    const auto [exitCode, shown] = RunGame("remote-config --data-dir " + dir.Path().string());
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(shown, "No remote configuration fetched yet: the install runs with the defaults.\n");
}

// Names come from the service: their control characters are shown as escapes, never sent
// to the terminal, so a name cannot clear the screen, ring or forge a line.
TEST(RemoteConfigViewTest, ControlCharactersInNamesAreShownEscaped) {
    testing_support::TempDir dir;
    const ordered_json document = {
        {"remote_config",
         {{"parameters",
           {Parameter(1, "clear\x1b[2Jscreen", 30, ordered_json::array()),
            Parameter(2, "forged\r\nline\\x07", 1, ordered_json::array())}},
          {"conditions", ordered_json::array()}}},
        {"experiments",
         {Experiment(7, "bell\x07name\x7f",
                     ordered_json::array({Variant(2, "tab\tbed", "forged\r\nline\\x07", 2)}))}}};
    {
        const auto store = platform::SettingsStore::Open(dir.Path() / "settings.sqlite");
        store->SetString("@KORVEX_SDK/OSTREL/FC", document.dump());
        store->SetString("@KORVEX_SDK/OSTREL/SV", R"({"7":2})");
        store->SetInt("@KORVEX_SDK/OSTREL/INFL", 1);
    }
    const auto [exitCode, shown] = RunGame("remote-config --data-dir " + dir.Path().string());
    ASSERT_EQ(exitCode, 0) << shown;
    for (const char c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(c == '\n' || (byte >= 0x20 && byte != 0x7f)) << static_cast<int>(byte);
    }
    for (const char* escaped : {"clear\\x1b[2Jscreen", "forged\\x0d\\x0aline\\\\x07",
                                "bell\\x07name\\x7f", "tab\\x09bed"}) {
        EXPECT_NE(shown.find(escaped), std::string::npos) << escaped << "\n" << shown;
    }
}

}  // namespace
