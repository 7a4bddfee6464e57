#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "audio/SoundConfig.h"
#include "core/singletons/SingletonPersistent.h"
#include "platform/engine/lifetime/Handle.h"

namespace engine {
class AudioSource;
}

// A one-shot still sounding: its event, and the game time its clip ends at.
struct SoundEventsData {
    ::SoundEvents SoundEvents = ::SoundEvents::MUSIC;
    double DateTime = 0.0;
};

// Plays the game's sound events: each event's variant is picked at random from the sound
// configuration and played on a given source, or laid over as a one-shot. Everything is
// silent while the player's sound setting is off; at most _soundEventLimit one-shots of one
// event sound at a time. The first system made serves the whole run.
//
// One-shot end times are kept on the game's clock, the one the mixer plays by, so that the
// limit holds as well in runs faster than the wall clock.
class SoundSystem : public SingletonPersistent<SoundSystem> {
public:
    using EndAction = std::function<void()>;

    // Plays the event on the source, after the variant's delay plus `delay` seconds, at the
    // variant's pitch plus `addPitch`; `callBackEndSound` runs when the source stops playing.
    static void Play(SoundEvents soundEvents, engine::AudioSource* audioSource, float delay = 0.0f,
                     float addPitch = 0.0f);
    static void Play(SoundEvents soundEvents, engine::AudioSource* audioSource,
                     EndAction callBackEndSound, float delay = 0.0f, float addPitch = 0.0f);
    // Lays the event over whatever the source plays; without a source, on the system's own.
    static void PlayOneShot(SoundEvents soundEvents, engine::AudioSource* audioSource = nullptr,
                            float delay = 0.0f);
    // Stops a playing source and every end-of-sound watcher.
    static void Stop(engine::AudioSource* audioSource);

    // The variant to play for the event: one at random among its entry's; none without one.
    const AudioClipConfig* GetAudioClipConfig(SoundEvents soundEvent);
    // Fewer than _soundEventLimit one-shots of the event still sound.
    bool IsAudioPlayAllowed(SoundEvents soundEvent);
    // Turns sound off when the configuration has an entry without variants.
    void CheckSoundSetting();
    bool AllSoundsFill() const;

    void Start() override;

    int _soundEventLimit = 4;
    engine::AudioSource* _audioSource = nullptr;
    std::shared_ptr<const SoundConfig> _soundConfig;
    std::vector<SoundEventsData> _soundEventsData;
    std::deque<engine::RoutineHandle> _corCheckPlaing;

private:
    static bool SoundOn();
    engine::Routine PlayDelayed(AudioClipConfig variant, engine::Handle<engine::AudioSource> source,
                                float wait, float addPitch, EndAction callBackEndSound);
    engine::Routine WatchEnd(engine::Handle<engine::AudioSource> source,
                             EndAction callBackEndSound);
    engine::Routine PlayOneShotDelayed(SoundEvents soundEvent,
                                       std::shared_ptr<const engine::AudioClip> clip,
                                       engine::Handle<engine::AudioSource> source, float wait);
    double Now() const;
};
