/*
 * Checks the audio mixer by its output: clips of one constant level are played, the engine is
 * stepped, and the recorder's samples are compared with levels worked out by hand. With a constant
 * level, volume, layering and clipping show up as plain sums and products, and the end of a clip
 * as a drop to zero. The fixture connects the recorder and one source. Tests clear the recorder
 * before a new measurement, so sample positions count from there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "tests/audio/AudioRecorder.h"

namespace {

using engine::AudioClip;
using engine::AudioSystem;

constexpr int kRate = AudioSystem::kSampleRate;

// A clip of `seconds` holding one level throughout, at the mixer's rate.
std::shared_ptr<const AudioClip> Level(float level, double seconds, int rate = kRate) {
    // The sample count grows with the rate, so the clip lasts the same number of seconds at any
    // rate.
    return std::make_shared<const AudioClip>(
        "level", rate, std::vector<float>(static_cast<std::size_t>(seconds * rate), level));
}

class AudioMixTest : public ::testing::Test {
protected:
    AudioMixTest() {
        engine.Audio().SetOutput(&recorder);
        source = &engine.CreateObject("speaker").AddComponent<engine::AudioSource>();
    }

    // Mixes whole frames of `seconds` until `total` seconds have passed.
    void Run(double total, float seconds = 0.01f) {
        // Adding 0.5 rounds to the nearest frame count; a quotient such as 9.9999 would otherwise
        // be cut to 9.
        const auto frames = static_cast<int>(total / static_cast<double>(seconds) + 0.5);
        for (int i = 0; i < frames; ++i)
            engine.Step(seconds);
    }
    // Turns a time since the last Clear into an index into the recorded samples.
    std::size_t At(double seconds) const { return static_cast<std::size_t>(seconds * kRate); }

    engine::Engine engine;
    audio_test::AudioRecorder recorder;
    // Owned by the engine through its game object.
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioMixTest, AFrameMixesItsOwnSecondsAtTheSourcesVolume) {
    source->SetClip(Level(0.5f, 1.0));
    source->SetVolume(0.5f);
    source->Play();
    Run(0.1);
    // A frame's share of a sample is carried to the next.
    ASSERT_NEAR(static_cast<double>(recorder.Samples().size()), static_cast<double>(At(0.1)), 1.0);
    // Level 0.5 at volume 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(recorder.Samples().front(), 0.25f);
    EXPECT_FLOAT_EQ(recorder.Samples().back(), 0.25f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioMixTest, AClipEndsUnlessItLoopsAndPitchChangesItsLength) {
    struct Case {
        bool loop;
        float pitch;
        double heardUntil;  // seconds of a 0.2-second clip, within a run of 0.5
    };
    // At pitch 2 the 0.2-second clip is used up in 0.1 s; the looping one is heard for the whole
    // run.
    for (const Case c : {Case{false, 1.0f, 0.2}, Case{false, 2.0f, 0.1}, Case{true, 1.0f, 0.5}}) {
        recorder.Clear();
        source->SetClip(Level(1.0f, 0.2));
        source->SetLoop(c.loop);
        source->SetPitch(c.pitch);
        source->Play();
        Run(0.5);
        EXPECT_GT(recorder.Peak(At(c.heardUntil) - 50, At(c.heardUntil) - 1), 0.9f) << c.pitch;
        // Two samples of slack allow for rounding at the clip's end. For the looping case the
        // range is empty, and Peak gives 0 for an empty range.
        EXPECT_EQ(recorder.Peak(At(c.heardUntil) + 2, At(0.5)), 0.0f) << c.pitch;
        EXPECT_EQ(source->IsPlaying(), c.loop);
        source->Stop();
    }
}

TEST_F(AudioMixTest, AClipAtAnotherRateKeepsItsLength) {
    // At half the mixer's rate the clip has half the samples. Played one for one, it would end at
    // 0.05 s and fail the check near 0.09 s.
    source->SetClip(Level(1.0f, 0.1, kRate / 2));
    source->Play();
    Run(0.3);
    EXPECT_GT(recorder.Peak(At(0.09), At(0.099)), 0.9f);
    EXPECT_EQ(recorder.Peak(At(0.101), At(0.3)), 0.0f);
}

TEST_F(AudioMixTest, OneShotsLayOverTheClipAndStopOrDisablingSilencesAll) {
    source->SetClip(Level(0.25f, 1.0));
    source->Play();
    source->PlayOneShot(Level(0.25f, 1.0), 2.0f);
    Run(0.05);
    // The clip gives 0.25 and the one-shot 0.25 times its volume of 2, together 0.75.
    EXPECT_FLOAT_EQ(recorder.Samples().back(), 0.75f);
    // Stopping the source must also end the one-shot, which has most of its second left.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    recorder.Clear();
    Run(0.05);
    EXPECT_EQ(recorder.Peak(), 0.0f);

    source->Play();
    source->PlayOneShot(Level(0.25f, 1.0));
    // Deactivating the object has to silence both the clip and the one-shot without a call to
    // Stop.
    source->GetGameObject().SetActive(false);
    recorder.Clear();
    Run(0.05);
    EXPECT_EQ(recorder.Peak(), 0.0f);
    EXPECT_EQ(engine.Audio().PlayingVoices(), 0);
    source->Play();
    EXPECT_EQ(engine.Audio().PlayingVoices(), 0) << "an inactive source plays nothing";
}

TEST_F(AudioMixTest, ADestroyedSourceLeavesNothingSounding) {
    source->SetClip(Level(1.0f, 1.0));
    source->Play();
    engine.Destroy(source->GetGameObject());
    // This stretch is discarded by the Clear below, so the destruction may take effect during it.
    // The source pointer must not be used any more.
    Run(0.05);
    recorder.Clear();
    Run(0.05);
    EXPECT_EQ(recorder.Peak(), 0.0f);
}

TEST_F(AudioMixTest, TheMastersExposedVolumeIsInDecibelsAndSilentAtItsFloor) {
    engine::AudioMixer& mixer = engine.Audio().Mixer();
    mixer.ExposeVolume("VolumeMaster", mixer.Master());
    // A name that was not exposed is refused.
    EXPECT_FALSE(mixer.SetFloat("Nothing", 0.0f));
    source->SetClip(Level(1.0f, 1.0));
    source->Play();
    struct Case {
        float decibels;
        float heard;
    };
    // Decibels become a factor of 10^(dB/20), so -6.0206 gives 0.5.
    for (const Case c : {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-80.0f, 0.0f}}) {
        ASSERT_TRUE(mixer.SetFloat("VolumeMaster", c.decibels));
        float read = 1.0f;
        ASSERT_TRUE(mixer.GetFloat("VolumeMaster", read));
        EXPECT_EQ(read, c.decibels);
        recorder.Clear();
        Run(0.02);
        EXPECT_NEAR(recorder.Samples().back(), c.heard, 1e-4f) << c.decibels;
    }
}

TEST_F(AudioMixTest, TheMixIsClippedToFullScaleAndWithoutAnOutputStillPlays) {
    // Three one-shots of 0.5 add up to 1.5, which must come out as 1.0.
    for (int i = 0; i < 3; ++i)
        source->PlayOneShot(Level(0.5f, 0.1));
    Run(0.02);
    EXPECT_EQ(recorder.Peak(), 1.0f);
    // From here on no samples are delivered, yet 0.2 s of stepping must use up the rest of the
    // 0.1-second clips.
    engine.Audio().SetOutput(nullptr);
    Run(0.2);
    EXPECT_EQ(engine.Audio().PlayingVoices(), 0) << "headless, the one-shots ran out all the same";
}

}  // namespace
