/*
 * Tests the sound system and the components around it by counting the engine's playing voices and
 * looking into their fields. The fixture turns sound on, sets up a system with three events and
 * adds a separate source to play on. The calls that play and stop sounds are static, so the system
 * object has to exist first. Clip lengths are chosen so that a few frames separate a sound still
 * playing from one that has ended: 0.5 s for a click, 0.2 s for the mixer after a delay of 0.1 s,
 * and 0.05 s for a win.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/AudioMixerManager.h"
#include "audio/AudioSourceComponent.h"
#include "audio/AudioSourcePool.h"
#include "audio/PlaySoundByTrigger.h"
#include "audio/SoundSystem.h"
#include "core/saves/Saves.h"
#include "platform/engine/audio/AudioSource.h"
#include "tests/audio/AudioRecorder.h"
#include "tests/support/GameFixture.h"

namespace {

using MyUtilites::Saves::Saves;

// The samples are quiet but not zero; only the length matters to these tests.
std::shared_ptr<const engine::AudioClip> Clip(double seconds) {
    return std::make_shared<const engine::AudioClip>(
        "clip", engine::AudioSystem::kSampleRate,
        std::vector<float>(static_cast<std::size_t>(seconds * engine::AudioSystem::kSampleRate),
                           0.1f));
}

AudioClipConfig Variant(double seconds, float delay = 0.0f) {
    AudioClipConfig variant;
    variant._audioClip = Clip(seconds);
    variant._delay = delay;
    return variant;
}

class SoundSystemTest : public testing_support::GameFixture {
protected:
    SoundSystemTest() {
        Saves::SoundSetting().SetValue(1);
        auto config = std::make_shared<SoundConfig>();
        config->_sounds = {{SoundEvents::BUTTON_CLICK, {Variant(0.5)}},
                           {SoundEvents::MIXER, {Variant(0.2, 0.1f)}},
                           {SoundEvents::WIN, {Variant(0.05)}}};
        engine::GameObject& object = engine->CreateObject("SoundSystem");
        system = &object.AddComponent<SoundSystem>();
        system->_audioSource = &object.AddComponent<engine::AudioSource>();
        system->_soundConfig = config;
        source = &engine->CreateObject("speaker").AddComponent<engine::AudioSource>();
        // Stepped only after the source and the configuration are in place, so the system's first
        // frame finds both.
        Frames(1);
    }

    SoundSystem* system = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(SoundSystemTest, WithSoundOffNothingStartsButADelayedSoundAlreadyWaitingPlays) {
    // Accepted while sound is still on. The setting is checked when a sound is requested, not
    // again when its delay runs out.
    SoundSystem::Play(SoundEvents::MIXER, source);  // the variant waits 0.1 s
    Saves::SoundSetting().SetValue(0);
    SoundSystem::Play(SoundEvents::BUTTON_CLICK, source);
    SoundSystem::PlayOneShot(SoundEvents::BUTTON_CLICK);
    EXPECT_FALSE(source->IsPlaying());
    // Long enough for the 0.1 s delay, too short for the 0.2 s clip to end.
    Frames(9);
    EXPECT_TRUE(source->IsPlaying());
    // The length shows which sound is playing: 0.2 s is the mixer, a click would be 0.5 s.
    EXPECT_EQ(source->Clip()->Length(), 0.2f);
    EXPECT_EQ(engine->Audio().PlayingVoices(), 1);
}

TEST_F(SoundSystemTest, AFifthOneShotOfAnEventIsDroppedUntilOneHasEnded) {
    for (int i = 0; i < 5; ++i)
        SoundSystem::PlayOneShot(SoundEvents::BUTTON_CLICK, source);
    EXPECT_EQ(engine->Audio().PlayingVoices(), 4);
    // One record is kept for each one-shot that was accepted; the fifth left none.
    EXPECT_EQ(system->_soundEventsData.size(), 4u);
    SoundSystem::PlayOneShot(SoundEvents::WIN, source);
    EXPECT_EQ(engine->Audio().PlayingVoices(), 5) << "another event has a limit of its own";
    Frames(32);  // past the clicks' half second
    SoundSystem::PlayOneShot(SoundEvents::BUTTON_CLICK, source);
    EXPECT_EQ(engine->Audio().PlayingVoices(), 1);
    // The records of the four clicks and of the win are gone, and only the new click is counted,
    // so the limit frees up as sounds end.
    EXPECT_EQ(system->_soundEventsData.size(), 1u);
}

TEST_F(SoundSystemTest, AOneShotWithoutASourceCutsWhatTheSystemsOwnSourcePlays) {
    SoundSystem::Play(SoundEvents::BUTTON_CLICK, system->_audioSource);
    ASSERT_TRUE(system->_audioSource->IsPlaying());
    SoundSystem::PlayOneShot(SoundEvents::WIN);
    EXPECT_FALSE(system->_audioSource->IsPlaying());
    // The one voice is the win; the click on the system's own source was stopped to make way for
    // it.
    EXPECT_EQ(engine->Audio().PlayingVoices(), 1);
}

TEST_F(SoundSystemTest, TheEndActionRunsWhenTheSourceStopsUnlessStopCancelsIt) {
    int ended = 0;
    SoundSystem::Play(SoundEvents::BUTTON_CLICK, source, [&] { ++ended; });
    // The half-second click is still playing here, and twelve more frames take it past its end.
    Frames(20);
    EXPECT_EQ(ended, 0);
    Frames(12);
    EXPECT_EQ(ended, 1);

    auto& other = engine->CreateObject("other").AddComponent<engine::AudioSource>();
    SoundSystem::Play(SoundEvents::BUTTON_CLICK, source, [&] { ++ended; });
    SoundSystem::Play(SoundEvents::BUTTON_CLICK, &other, [&] { ++ended; });
    // Only the other source is stopped, but the watcher of the first goes too. Its click plays to
    // the end without running the action, so the count stays at 1.
    SoundSystem::Stop(&other);
    EXPECT_TRUE(system->_corCheckPlaing.empty()) << "every watcher goes, whichever it watched";
    Frames(40);
    EXPECT_EQ(ended, 1);
}

TEST_F(SoundSystemTest, StoppingASilentSourceLeavesTheOtherWatchersRunning) {
    int ended = 0;
    SoundSystem::Play(SoundEvents::BUTTON_CLICK, source, [&] { ++ended; });
    auto& silent = engine->CreateObject("silent").AddComponent<engine::AudioSource>();
    // Nothing plays on this source, so the call cancels no watcher and the click's end action
    // still runs. Compare the test above, where the stopped source was playing.
    SoundSystem::Stop(&silent);
    Frames(32);
    EXPECT_EQ(ended, 1);
}

TEST_F(SoundSystemTest, AVariantsPitchRangeGetsTheAddedPitch) {
    SoundSystem::Play(SoundEvents::BUTTON_CLICK, source, 0.0f, 0.2f);
    // The variant sets no pitch range of its own, so the result is the normal 1.0 plus the added
    // 0.2.
    EXPECT_FLOAT_EQ(source->Pitch(), 1.2f);
}

TEST_F(SoundSystemTest, AnEventWithoutAnEntryPlaysNothingAndAnEmptyEntryTurnsSoundOff) {
    SoundSystem::Play(SoundEvents::SOLUTION_PUT, source);
    EXPECT_FALSE(source->IsPlaying());
    // An event missing from the configuration does not count as unfilled; an entry without
    // variants, added below, does.
    EXPECT_TRUE(system->AllSoundsFill());

    // Works on a copy and then replaces the whole configuration, leaving the first one unchanged.
    auto config = std::make_shared<SoundConfig>(*system->_soundConfig);
    config->_sounds.push_back({SoundEvents::SOLUTION_PUT, {}});
    system->_soundConfig = config;
    EXPECT_FALSE(system->AllSoundsFill());
    system->CheckSoundSetting();
    EXPECT_EQ(Saves::SoundSetting().Value(), 0);
    // The switch-off reaches the settings store as well as the value in memory; -1 would mean that
    // nothing was written.
    EXPECT_EQ(store->GetInt("SoundSetting", -1), 0);
}

TEST_F(SoundSystemTest, APoolPlaysOnItsSourcesInTurnCuttingTheOldest) {
    engine::GameObject& object = engine->CreateObject("pool");
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < 3; ++i) {
        sources.push_back(&engine->CreateObject("voice", &object.GetTransform())
                               .AddComponent<engine::AudioSource>());
    }
    // Added after its three child sources exist. The test does not hand them over; the pool finds
    // them itself.
    auto& pool = object.AddComponent<AudioSourcePool>();
    Frames(1);
    std::vector<int> played;
    for (int i = 0; i < 4; ++i) {
        pool.PlaySound(SoundEvents::BUTTON_CLICK);
        played.push_back(pool._lastIndex);
        EXPECT_EQ(engine->Audio().PlayingVoices(), std::min(i + 1, 3));
    }
    // The index moves on by one with each call and wraps after 2. The voice count runs 1, 2, 3, 3,
    // because the fourth sound takes over a source that is still in use.
    EXPECT_EQ(played, (std::vector<int>{1, 2, 0, 1}));
    pool.StopSound();
    EXPECT_EQ(engine->Audio().PlayingVoices(), 0);
}

TEST_F(SoundSystemTest, ATriggeredSoundPlaysAtMostOncePerDelay) {
    auto& trigger = engine->CreateObject("trigger").AddComponent<PlaySoundByTrigger>();
    trigger._soundEvent = SoundEvents::BUTTON_CLICK;
    trigger._audioSource = source;
    trigger._soundSequenceDelay = 0.5f;
    int plays = 0;
    for (int frame = 0; frame < 90; ++frame) {
        // A rise in the voice count across the call is taken as a play, since the test reads
        // nothing back from the trigger itself.
        const int before = engine->Audio().PlayingVoices();
        trigger.PlaySound();
        plays += engine->Audio().PlayingVoices() > before ? 1 : 0;
        Frames(1);
    }
    // The delay also holds back the first play, so the earliest calls after enabling do nothing.
    EXPECT_EQ(plays, 2) << "at 0.5 s and at 1 s after it was enabled";
}

TEST_F(SoundSystemTest, TheMasterVolumeFollowsChangesOfTheSoundSettingOnly) {
    engine::AudioMixer& mixer = engine->Audio().Mixer();
    mixer.ExposeVolume(std::string(AudioMixerManager::VOLUME_MASTER), mixer.Master());
    // A level that neither setting produces, so any write at start would show.
    ASSERT_TRUE(mixer.SetFloat(AudioMixerManager::VOLUME_MASTER, -20.0f));
    engine->CreateObject("volume").AddComponent<AudioMixerManager>()._mixerMaster = &mixer.Master();
    EXPECT_EQ(mixer.Master().VolumeDecibels(), -20.0f) << "nothing is set at start";
    struct Case {
        int setting;
        float decibels;
    };
    // Only 1 among these gives full volume; a negative value is treated like 0. The fixture left
    // the setting at 1, so each case is a real change.
    for (const Case c : {Case{0, -80.0f}, Case{1, 0.0f}, Case{-3, -80.0f}}) {
        Saves::SoundSetting().SetValue(c.setting);
        EXPECT_EQ(mixer.Master().VolumeDecibels(), c.decibels) << c.setting;
    }
}

}  // namespace
