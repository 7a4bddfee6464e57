// An interstitial that opens in the real game while the built-in player's finger is down on
// the fence: the touch is the ad's, touches on the ad move nothing of the game, and once the
// ad is closed the player finishes the fence.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/PlayRun.h"
#include "construction/fence/FenceManager.h"
#include "core/phases/LivePhase.h"
#include "input/BaseGameCursor.h"
#include "platform/vendors/AdMediationSdk.h"
#include "tests/support/TempDir.h"

namespace {

using platform::vendors::AdMediationSdk;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kInterstitialUnit = "inter-unit";

TEST(AdTakesEveryTouchTest, AnAdOpenedUnderAHeldFingerTakesEveryTouchAndPlayGoesOnAfterIt) {
    testing_support::TempDir dir;
    std::ofstream(dir.Path() / "settings.json") << nlohmann::json{
        {"ads",
         {{"sdk_key", "k"},
          {"banner_unit", "banner-unit"},
          {"interstitial_unit", kInterstitialUnit},
          {"rewarded_unit", "rewarded-unit"}}}}.dump();
    app::PlayOptions options;
    options.headless = true;
    options.autoplay = true;
    options.dataDir = dir.Path() / "data";
    options.configFile = dir.Path() / "settings.json";
    app::PlayRun run(options);
    engine::Engine& engine = run.GetEngine();
    const engine::Input& input = engine.GetInput();
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i)
            engine.Step(kFrame);
    };

    // On until the player drags the fence's tool with an interstitial ready to show.
    FenceManager* fence = nullptr;
    const auto ready = [&] {
        fence = LiveComponent<FenceManager>();
        const AdMediationSdk* ads = AdMediationSdk::Instance();
        return fence != nullptr && fence->_cursor != nullptr && input.ScreenPointerHeld() &&
               ads != nullptr && ads->ShowingAdUnit().empty() &&
               ads->IsInterstitialReady(kInterstitialUnit);
    };
    while (engine.GetTime().TimeSinceStart() < 300.0 && !ready())
        play(1);
    ASSERT_TRUE(ready()) << "the fence was not reached with an ad ready";

    AdMediationSdk::Instance()->ShowInterstitial(kInterstitialUnit);
    ASSERT_EQ(AdMediationSdk::Instance()->ShowingAdUnit(), kInterstitialUnit);
    play(2);
    const engine::Transform& tool = fence->_cursor->GetTransform();
    const glm::vec3 before = tool.Position();
    EXPECT_FALSE(input.PointerHeld()) << "the game still holds the touch";

    // A drag across the ad, as an impatient player's.
    const engine::Rect screen{{0.0f, 0.0f},
                              {static_cast<float>(engine.Cameras().GetScreen().Width()),
                               static_cast<float>(engine.Cameras().GetScreen().Height())}};
    glm::vec2 at = screen.Center();
    engine.GetInput().QueuePointerDown(at);
    for (int i = 0; i < 60; ++i) {
        play(1);
        at += glm::vec2(4.0f, 2.0f);
        engine.GetInput().QueuePointerMove(at);
        EXPECT_FALSE(input.PointerHeld());
    }
    engine.GetInput().QueuePointerUp(at);
    play(2);
    EXPECT_EQ(tool.Position(), before) << "a touch on the ad moved the fence's tool";
    EXPECT_EQ(AdMediationSdk::Instance()->ShowingAdUnit(), kInterstitialUnit);

    // The player closes the ad once it can and finishes the fence.
    const double shownAt = engine.GetTime().TimeSinceStart();
    while (engine.GetTime().TimeSinceStart() < shownAt + 120.0 && !fence->IsCompleted())
        play(1);
    EXPECT_TRUE(AdMediationSdk::Instance()->ShowingAdUnit().empty());
    EXPECT_TRUE(fence->IsCompleted()) << "the player stalled after the ad";
}

}  // namespace
