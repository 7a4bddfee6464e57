#include "sdk/core/Korvex.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "sdk/core/Runtime.h"
#include "sdk/tarvel/Tarvel.h"
#include "tests/sdk/SdkEnvironment.h"

namespace {

using KorvexSdk::Core::Korvex;
using platform::LogLevel;

TEST(Korvex, ASecondInitializeWhileTheFirstRunsCompletesAtOnce) {
    sdk_test::SdkEnvironment env;
    platform::LogCapture log;
    auto first = Korvex::Initialize(env.Settings());
    EXPECT_FALSE(first.IsDone()) << "waiting for the geolocation reply";

    auto second = Korvex::Initialize(env.Settings());

    EXPECT_TRUE(second.IsDone());
    EXPECT_FALSE(second.IsFailed());
    // A completed second task does not mean that the SDK is ready; only the first call's task
    // brings it there.
    EXPECT_FALSE(Korvex::IsInitialized());
    EXPECT_EQ(log.Count(LogLevel::Warning, "Initialization already in progress"), 1);
    env.Await(first);
    EXPECT_TRUE(Korvex::IsInitialized());
}

// Each runtime is a process of its own: the SDK's state starts afresh in it and ends with
// it, and the runtime it was installed over finds its own state again.
TEST(Korvex, ARuntimeHoldsTheStateOfItsOwnProcess) {
    sdk_test::SdkEnvironment env;
    env.InitializeKorvex();
    {
        KorvexSdk::Core::Scheduler scheduler;
        KorvexSdk::Core::SystemClock clock;
        platform::HttpClient http;
        KorvexSdk::Core::ScopedRuntime inner{scheduler, clock, http};
        EXPECT_FALSE(Korvex::IsInitialized());
    }
    EXPECT_TRUE(Korvex::IsInitialized());
    EXPECT_EQ(Korvex::Token(), sdk_test::kToken);
    env.Restart();
    EXPECT_FALSE(Korvex::IsInitialized());
}

TEST(Korvex, InitializeAfterSuccessChangesNothing) {
    sdk_test::SdkEnvironment env;
    env.InitializeKorvex();
    platform::LogCapture log;
    auto settings = env.Settings();
    settings.Token = "another-token";
    auto again = Korvex::Initialize(settings);

    EXPECT_TRUE(again.IsDone());
    EXPECT_EQ(log.Count(LogLevel::Warning, "SDK already initialized"), 1);
    EXPECT_EQ(Korvex::Token(), sdk_test::kToken);
}

// Makes Initialize fail from within, by throwing where the manufacturer is read.
class FailingVendor : public platform::FilledDeviceFacts {
public:
    std::string Manufacturer() const override {
        throw std::runtime_error("no manufacturer on this device");
    }
};

TEST(Korvex, AFailedInitialisationStaysInitialisingForTheRestOfTheProcess) {
    sdk_test::SdkEnvironment env;
    FailingVendor facts;
    platform::ScopedDeviceFacts scope(facts);
    auto initialize = Korvex::Initialize(env.Settings());
    // RunUntil is used rather than Await, because Await would rethrow the task's error here.
    env.RunUntil([&] { return initialize.IsDone(); });
    ASSERT_TRUE(initialize.IsFailed());
    EXPECT_THROW(initialize.Result(), std::runtime_error);
    EXPECT_FALSE(Korvex::IsInitialized());

    platform::LogCapture log;
    auto retry = Korvex::Initialize(env.Settings());
    EXPECT_TRUE(retry.IsDone());
    EXPECT_EQ(log.Count(LogLevel::Warning, "Initialization already in progress"), 1);
    EXPECT_FALSE(Korvex::IsInitialized());
}

TEST(Korvex, TheTrackerWillNotStartWithoutAnInitialisedSdk) {
    sdk_test::SdkEnvironment env;
    platform::LogCapture log;
    KorvexSdk::Tarvel::Tarvel::Initialize();
    EXPECT_EQ(log.Count(LogLevel::Error, "Tarvel require KorvexSdk initialization"), 1);
    EXPECT_FALSE(KorvexSdk::Tarvel::Tarvel::IsInitialized());
    // Longer than the tracker's longest wait of 24 s, so a delivery loop that had started would
    // have sent something.
    env.Step(30'000);
    EXPECT_TRUE(env.Server().Requests().empty());
}

}  // namespace
