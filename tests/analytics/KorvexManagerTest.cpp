// The game's bridge to the SDK, in an engine, against the dev server over 127.0.0.1, on the
// SDK environment's stepped clock.

#include "analytics/KorvexManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/events/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "sdk/core/Runtime.h"
#include "sdk/ostrel/Ostrel.h"
#include "tests/sdk/SdkEnvironment.h"

namespace {

using KorvexSdk::Core::Runtime;
using MyUtilites::EventManager;

class KorvexManagerTest : public testing::Test {
protected:
    KorvexManagerTest() {
        engine->CreateObject("EventManager").AddComponent<EventManager>();
        EventManager::SetEmissionObserver(
            [this](std::string_view name, const MyUtilites::Payload&) {
                fetched += name == "OSTREL_FETCHED_CONFIG";
            });
    }
    ~KorvexManagerTest() override {
        EventManager::SetEmissionObserver(nullptr);
        engine.reset();
    }

    KorvexManager& AddBridge(const std::string& name) {
        auto& bridge = engine->CreateObject(name).AddComponent<KorvexManager>();
        // Set before the first frame, so the bridge starts with the test server's settings.
        bridge._settings = env.Settings();
        return bridge;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine->Step(1.0f / 60.0f);
    }

    // Declared before the engine, so it is built first and destroyed last.
    sdk_test::SdkEnvironment env;
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    int fetched = 0;
};

TEST_F(KorvexManagerTest, ASecondBridgeRunsNothingBeforeItIsDestroyed) {
    AddBridge("KorvexManager");
    AddBridge("KorvexManager duplicate");
    Frames(1);
    ASSERT_TRUE(env.RunUntil([&] { return KorvexManager::Instance()->IsFetchOstrelconfig(); }));
    // Ten more seconds on the SDK's clock would bring out a second request or event, if the
    // duplicate had started anything.
    env.Step(10'000);
    Frames(1);

    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(env.Server().ConfigRequests().size(), 1u);
    EXPECT_EQ(engine->FindObject("KorvexManager duplicate"), nullptr);
}

// A game that ends lets its bridge go: the next game's bridge becomes the one instance.
TEST_F(KorvexManagerTest, ADestroyedBridgeLeavesNoInstanceBehind) {
    KorvexManager& first = AddBridge("KorvexManager");
    ASSERT_EQ(KorvexManager::Instance(), &first);
    engine->DestroyImmediate(first.GetGameObject());
    EXPECT_EQ(KorvexManager::Instance(), nullptr);
    KorvexManager& next = AddBridge("KorvexManager again");
    EXPECT_EQ(KorvexManager::Instance(), &next);
}

TEST_F(KorvexManagerTest, TheSdkIsPacedByItsClockNotByGameTime) {
    AddBridge("KorvexManager");
    const int64_t startMs = Runtime::MainScheduler().NowMs();
    Frames(600);  // ten seconds of game time in an instant of the clock
    EXPECT_EQ(Runtime::MainScheduler().NowMs(), startMs);
    EXPECT_FALSE(KorvexManager::Instance()->IsTarvelInitialized());

    // Only the environment moves the SDK's clock, and once it does the fetch goes through without
    // any further game frame.
    ASSERT_TRUE(env.RunUntil([&] { return KorvexManager::Instance()->IsFetchOstrelconfig(); }));
    EXPECT_EQ(fetched, 1);
}

TEST_F(KorvexManagerTest, ServicesLeftUnsetAreOneInformationLineAndNoError) {
    platform::LogCapture log;
    KorvexManager& bridge = AddBridge("KorvexManager");
    // Only the token is given; the three services are left empty, which counts as a choice to run
    // offline. Tarvel still initialises, but no configuration is fetched or announced.
    bridge._settings = {sdk_test::kToken, "", "", ""};
    Frames(1);
    env.Step(30'000);
    Frames(1);

    EXPECT_TRUE(bridge.IsTarvelInitialized());
    EXPECT_FALSE(bridge.IsFetchOstrelconfig());
    EXPECT_EQ(fetched, 0);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, ""), 0);
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "runs offline"), 1);
}

TEST_F(KorvexManagerTest, AServiceSetAndFailingStaysAnError) {
    platform::LogCapture log;
    KorvexManager& bridge = AddBridge("KorvexManager");
    bridge._settings.ExperimentsUrl = "http://127.0.0.1:1";  // nothing listens there
    Frames(1);
    // Thirty seconds on the SDK's clock let the fetch give up. As the address was set and no
    // earlier configuration is cached, the result is one error and not the offline line.
    env.Step(30'000);
    Frames(1);

    EXPECT_EQ(log.Count(platform::LogLevel::Error, "Config cache is empty"), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "runs offline"), 0);
}

}  // namespace
