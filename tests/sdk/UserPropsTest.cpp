/*
 * Drives user properties and event counters through a simulated environment. Changes go in through
 * Korvex::UserProps(), Step moves the clock, and the result is read back as JSON from the
 * environment's store or, after Restart and a second InitializeKorvex, from the reloaded object.
 * Korvex has to be initialised in each run before UserProps is used.
 */
#include "sdk/core/UserProperties/UserProps.h"

#include <gtest/gtest.h>

#include "sdk/core/Korvex.h"
#include "tests/sdk/SdkEnvironment.h"

namespace {

using KorvexSdk::Core::Json;
using KorvexSdk::Core::Korvex;

constexpr const char* kUserPropertiesKey = "@KORVEX_SDK/USER_PROPERTIES";
constexpr const char* kCountersKey = "@KORVEX_SDK/EVENT_COUNTERS";

TEST(UserProps, ABurstOfChangesIsWrittenOnce200MsAfterTheLast) {
    sdk_test::SdkEnvironment env;
    env.InitializeKorvex();
    const int64_t start = env.NowMs();
    auto& props = Korvex::UserProps();

    props.SetUserProperty("level", 3);
    env.Step(50);
    props.SetUserProperty("name", "Ann");
    // The clock is now at 50 + 199 = 249 ms, well past 200 ms after the first change, so a store
    // that is still empty shows that the second change restarted the wait.
    env.Step(199);
    EXPECT_FALSE(env.Store().HasKey(kUserPropertiesKey)) << "nothing before 250 ms";
    env.Step(1);
    EXPECT_EQ(env.NowMs() - start, 250);
    EXPECT_EQ(Json::parse(env.Store().GetString(kUserPropertiesKey)),
              Json::parse(R"({"level":3,"name":"Ann"})"));
}

TEST(UserProps, EventCountersCountEveryTrackedEvent) {
    sdk_test::SdkEnvironment env;
    env.InitializeKorvex();
    for (int i = 0; i < 3; ++i) {
        Korvex::UserProps().TrackEvent("level_completed");
    }
    env.Step(200);
    EXPECT_EQ(Json::parse(env.Store().GetString(kCountersKey)),
              Json::parse(R"({"level_completed":3})"));
    EXPECT_EQ(Korvex::UserProps().EventCounters().at("level_completed"), 3);
}

TEST(UserProps, PropertiesAndCountersComeBackInTheNextRunWithTheirJsonTypes) {
    sdk_test::SdkEnvironment env;
    env.InitializeKorvex();
    Korvex::UserProps().SetUserProperty("whole", 12);
    Korvex::UserProps().SetUserProperty("fraction", 1.5);
    Korvex::UserProps().SetUserProperty("text", "x");
    Korvex::UserProps().SetUserProperty("flag", true);
    Korvex::UserProps().SetUserProperty("none", nullptr);
    Korvex::UserProps().TrackEvent("a");
    // Lets the delayed write reach the store before the restart, as the next run is meant to load
    // what was stored.
    env.Step(200);

    env.Restart();
    env.InitializeKorvex();
    // Bound as const because operator[] on a mutable Json inserts null for a missing key, and the
    // "none" check would then pass with nothing loaded.
    const Json& loaded = Korvex::UserProps().UserProperties();
    EXPECT_TRUE(loaded["whole"].is_number_integer());
    EXPECT_EQ(loaded["whole"].get<int64_t>(), 12);
    EXPECT_TRUE(loaded["fraction"].is_number_float());
    EXPECT_EQ(loaded["text"], "x");
    EXPECT_EQ(loaded["flag"], true);
    EXPECT_TRUE(loaded["none"].is_null());
    EXPECT_EQ(Korvex::UserProps().EventCounters().at("a"), 1);
}

}  // namespace
