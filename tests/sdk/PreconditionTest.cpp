#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sdk/core/Assert.h"
#include "sdk/core/Korvex.h"
#include "sdk/ostrel/Ostrel.h"
#include "sdk/tarvel/Tarvel.h"
#include "tests/sdk/SdkEnvironment.h"

namespace {

using KorvexSdk::Core::Korvex;
using KorvexSdk::Ostrel::Ostrel;
using KorvexSdk::Tarvel::Tarvel;

struct Misuse {
    const char* name;
    // Whether the SDK is started first, as the bridge starts it.
    bool started;
    std::function<void()> misuse;
    const char* says;
};

class PreconditionTest : public testing::TestWithParam<Misuse> {};

TEST_P(PreconditionTest, StopsTheProgramAndSaysWhichPreconditionBroke) {
    if (!KorvexSdk::Core::kAssertionsOn) {
        GTEST_SKIP() << "this build does not check preconditions";
    }
    // The environment's server runs on a thread: the child runs the test from the start.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Misuse& misuse = GetParam();
    EXPECT_DEATH(
        {
            sdk_test::SdkEnvironment env;
            if (misuse.started) {
                env.InitializeKorvexAndTarvel();
            }
            misuse.misuse();
        },
        std::string("Korvex SDK precondition broken: ") + misuse.says);
}

INSTANTIATE_TEST_SUITE_P(
    Misuses, PreconditionTest,
    testing::Values(Misuse{"SettingsBeforeInitialize", false, [] { (void)Korvex::Settings(); },
                           "the settings were read before Initialize"},
                    Misuse{"TokenBeforeInitialize", false, [] { (void)Korvex::Token(); },
                           "the settings were read before Initialize"},
                    Misuse{"EmptyAttributionIdGetter", false,
                           [] { Korvex::SetAttributionIdGetter({}); },
                           "the attribution id getter is empty"},
                    Misuse{"EventWithoutAName", true, [] { Tarvel::TrackEvent(""); },
                           "an event was tracked without a name"},
                    Misuse{"UserPropertyWithoutAName", true, [] { Tarvel::SetUserProperty("", 1); },
                           "a user property was set without a name"},
                    Misuse{"ConfigurationAgeBelowZero", true,
                           [] {
                               Ostrel::Initialize();
                               (void)Ostrel::FetchConfig(-1);
                           },
                           "a configuration's age was asked below 0 seconds"}),
    [](const testing::TestParamInfo<Misuse>& tested) { return std::string(tested.param.name); });

}  // namespace
