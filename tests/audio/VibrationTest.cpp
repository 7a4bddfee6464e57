#include <gtest/gtest.h>

#include <memory>

#include "audio/VibroEmiter.h"
#include "audio/VibroInit.h"
#include "core/saves/Saves.h"
#include "platform/vendors/Haptics.h"
#include "tests/support/GameFixture.h"

namespace {

using MyUtilites::Saves::Saves;
using platform::vendors::Haptics;

class VibrationTest : public testing_support::GameFixture {
protected:
    VibrationTest() {
        Haptics::Device().SetClock([this] { return engine->GetTime().TimeSinceStart(); });
        auto easy = std::make_shared<VibrationConfig>();
        easy->Init(4, 0.1f);
        engine->CreateObject("VibroEmiter").AddComponent<VibroEmiter>()._configs = {easy};
        config = easy.get();
    }
    ~VibrationTest() override {
        Haptics::Device().SetClock(nullptr);
        Haptics::Device().SetAndroidApiLevel(33);
    }

    VibrationConfig* config = nullptr;
};

TEST_F(VibrationTest, AskedEveryFrameALightPulsePlaysAboutTenTimesASecond) {
    Saves::VibrationSetting().SetValue(1);
    for (int frame = 0; frame < 120; ++frame) {
        VibroEmiter::Vibrate(TypeVibroConfig::EASY);
        Frames(1);
    }
    const auto& pulses = Haptics::Device().Pulses();
    // A request is made once a frame, so an interval can only end on a frame and may run a little
    // over 0.1 s; the count is therefore a range.
    EXPECT_GE(pulses.size(), 18u);
    EXPECT_LE(pulses.size(), 20u);
    for (std::size_t i = 1; i < pulses.size(); ++i)
        EXPECT_GE(pulses[i].seconds - pulses[i - 1].seconds, 0.1 - 1e-6);
    EXPECT_EQ(pulses.front().pattern, 4);
    VibroEmiter::Vibrate(TypeVibroConfig::SUCCESS);  // a kind without a configuration
}

TEST_F(VibrationTest, WithVibrationOffNoPulsePlaysAndTheIntervalStaysPut) {
    Saves::VibrationSetting().SetValue(0);
    Frames(10);
    VibroEmiter::Vibrate(TypeVibroConfig::EASY);
    EXPECT_TRUE(Haptics::Device().Pulses().empty());
    EXPECT_EQ(config->allowVibroTime, 0.0f);
}

TEST_F(VibrationTest, TheFirstRunOnAnOldDeviceTurnsVibrationOffOnceAndForAll) {
    struct Case {
        int apiLevel;
        int vibrationAfter;
    };
    for (const Case c : {Case{25, 0}, Case{26, 1}}) {
        store->DeleteAll();
        Saves::DidFirstInitVibro().SetValue(0);
        Saves::VibrationSetting().SetValue(1);
        Haptics::Device().SetAndroidApiLevel(c.apiLevel);
        engine->CreateObject("VibroInit").AddComponent<VibroInit>();
        EXPECT_EQ(Saves::VibrationSetting().Value(), c.vibrationAfter) << c.apiLevel;
        EXPECT_EQ(Saves::DidFirstInitVibro().Value(), 1);
        // Later runs leave the player's choice alone.
        Saves::VibrationSetting().SetValue(1);
        // The setting now holds 1, which differs from what the first run left on level 25, so a
        // repeated first run would show.
        engine->CreateObject("VibroInit").AddComponent<VibroInit>();
        EXPECT_EQ(Saves::VibrationSetting().Value(), 1);
    }
}

}  // namespace
