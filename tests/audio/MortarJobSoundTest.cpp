#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Autoplayer.h"
#include "content/Scenes.h"
#include "core/events/EventManager.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/vendors/Haptics.h"
#include "tests/audio/AudioRecorder.h"
#include "tests/support/TempDir.h"

namespace {

using platform::vendors::HapticPulse;
using platform::vendors::Haptics;

constexpr float kFrame = 1.0f / 60.0f;
// Samples the mixer makes in a frame: 44100 / 60, a whole number.
constexpr std::size_t kFrameSamples = 735;
// Louder than this is heard: about -34 dB below full scale.
constexpr float kHeard = 0.02f;
// The EASY pulse's shortest interval (content/Sound.cpp).
constexpr double kEasyInterval = 0.1;
// Game seconds the first plot's foundation takes the built-in player, with room to spare.
constexpr double kLongestRun = 40.0;

struct Heard {
    std::string name;
    long frame;
    double time;
};

// The first plot's mortar job played by the built-in player in this process, its sound
// recorded as the mixer made it, its events and its haptic pulses written down.
struct MortarJob {
    std::vector<float> sound;
    std::vector<Heard> events;
    std::vector<HapticPulse> pulses;

    std::vector<const Heard*> All(const std::string& name) const {
        std::vector<const Heard*> found;
        for (const Heard& heard : events) {
            if (heard.name == name) found.push_back(&heard);
        }
        return found;
    }
    float PeakOfFrame(long frame) const {
        float peak = 0.0f;
        for (std::size_t i = kFrameSamples * static_cast<std::size_t>(frame - 1);
             i < kFrameSamples * static_cast<std::size_t>(frame) && i < sound.size(); ++i)
            peak = std::max(peak, std::abs(sound[i]));
        return peak;
    }
};

MortarJob PlayMortarJob(bool soundOn) {
    testing_support::TempDir dir;
    platform::Application::SetPersistentDataPath(dir.Path());
    auto store = platform::SettingsStore::Open(dir.Path() / "settings.sqlite");
    store->SetInt("SoundSetting", soundOn ? 1 : 0);
    store->SetInt("VibrationSetting", 1);
    platform::ScopedSettings installed(*store);

    MortarJob job;
    double mixedAt = kLongestRun;
    {
        engine::Engine engine;
        audio_test::AudioRecorder recorder;
        engine.Audio().SetOutput(&recorder);
        Haptics::Device().SetClock([&engine] { return engine.GetTime().TimeSinceStart(); });
        MyUtilites::EventManager::SetEmissionObserver(
            [&](std::string_view name, const MyUtilites::Payload& payload) {
                const double now = engine.GetTime().TimeSinceStart();
                job.events.push_back({std::string(name), engine.GetTime().FrameCount(), now});
                if (name == "CHANGE_PROGRESS_SOLUTION" && payload.Number().value_or(0.0f) >= 1.0f)
                    mixedAt = std::min(mixedAt, now);
            });
        content::RegisterScenes(engine, {});
        app::Autoplayer player(engine, 0);
        engine.LoadScene(content::kLoadingScene);
        // Until a moment after the mortar is mixed.
        while (engine.GetTime().TimeSinceStart() < std::min(mixedAt + 1.0, kLongestRun))
            engine.Step(kFrame);
        MyUtilites::EventManager::SetEmissionObserver(nullptr);
        Haptics::Device().SetClock(nullptr);
        job.sound = recorder.Samples();
        job.pulses = Haptics::Device().Pulses();
    }
    store->Flush();
    return job;
}

class MortarJobSoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        on = PlayMortarJob(true);
        off = PlayMortarJob(false);
    }
    static inline MortarJob on;
    static inline MortarJob off;
};

// Every frame a prop pours or the mixer mixes but the last (which fills the trough: the sound
// stops with the work) is heard.
TEST_F(MortarJobSoundTest, ThePourTheShakeAndTheDrillAreHeardInEveryFrameTheyWork) {
    for (const char* working :
         {"CHANGE_PROGRESS_WATER", "CHANGE_PROGRESS_CEMENT", "CHANGE_PROGRESS_SOLUTION"}) {
        const auto frames = on.All(working);
        ASSERT_GT(frames.size(), 30u) << working;
        int silent = 0;
        for (std::size_t i = 0; i + 1 < frames.size(); ++i)
            silent += on.PeakOfFrame(frames[i]->frame) < kHeard ? 1 : 0;
        EXPECT_EQ(silent, 0) << working;
    }
}

TEST_F(MortarJobSoundTest, WithTheSoundSettingOffTheWholeJobIsSilent) {
    ASSERT_FALSE(off.All("CHANGE_PROGRESS_SOLUTION").empty());
    ASSERT_GT(off.sound.size(), kFrameSamples * 600);
    EXPECT_EQ(*std::max_element(off.sound.begin(), off.sound.end()), 0.0f);
    EXPECT_EQ(*std::min_element(off.sound.begin(), off.sound.end()), 0.0f);
}

TEST_F(MortarJobSoundTest, HoldingTheMixerPulsesNoCloserThanTheLightPulsesInterval) {
    const auto mixing = on.All("CHANGE_PROGRESS_SOLUTION");
    ASSERT_FALSE(mixing.empty());
    int duringMixing = 0;
    for (std::size_t i = 0; i < on.pulses.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(on.pulses[i].seconds - on.pulses[i - 1].seconds, kEasyInterval - 1e-6)
                << "pulse " << i;
        }
        EXPECT_EQ(on.pulses[i].pattern, 4) << "a light impact";
        const double t = on.pulses[i].seconds;
        duringMixing += t >= mixing.front()->time && t <= mixing.back()->time ? 1 : 0;
    }
    // Three seconds of mixing at ten pulses a second, or close to it.
    EXPECT_GE(duringMixing, 25);
}

}  // namespace
