#include "content/Sound.h"

#include <array>
#include <vector>

#include "audio/AudioMixerManager.h"
#include "audio/AudioSourceComponent.h"
#include "audio/PlaySoundOnEvent.h"
#include "audio/SoundSystem.h"
#include "audio/VibroEmiter.h"
#include "audio/VibroInit.h"
#include "core/events/EventNames.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

namespace content {
namespace {

using sounds::SoundClip;

// The sound bank's clips as the mixer plays them: one engine's service.
struct SoundBank {
    std::array<std::shared_ptr<const engine::AudioClip>, sounds::kSoundClipCount> clips;
};

struct Variant {
    SoundClip clip;
    float volume = 1.0f;
    float pitchMin = 1.0f;
    float pitchMax = 1.0f;
    bool loop = false;
};

DataSound Entry(engine::Engine& engine, SoundEvents event, std::vector<Variant> variants) {
    DataSound entry{.typeEvent = event, .audioConfigs = {}};
    for (const Variant& v : variants) {
        AudioClipConfig config;
        config._audioClip = SoundBankClip(engine, v.clip);
        config._volume = v.volume;
        config._pitchMin = v.pitchMin;
        config._pitchMax = v.pitchMax;
        config._loop = v.loop;
        entry.audioConfigs.push_back(std::move(config));
    }
    return entry;
}

// Which clip each event sounds as. The pour and the shake are short and are started again
// while the prop pours, so they end soon after the finger lifts; the drill and the smear
// loop for as long as their job goes on. Pitches vary a little, so a repeated sound never
// sounds the same twice.
std::shared_ptr<const SoundConfig> GameSoundConfig(engine::Engine& engine) {
    auto config = std::make_shared<SoundConfig>();
    config->_sounds = {
        Entry(engine, SoundEvents::MUSIC, {{SoundClip::Music, 0.35f, 1.0f, 1.0f, true}}),
        Entry(engine, SoundEvents::BUTTON_CLICK, {{SoundClip::Click, 0.7f, 0.95f, 1.08f}}),
        Entry(engine, SoundEvents::WATER_FLOATING, {{SoundClip::Pour, 0.8f, 0.95f, 1.05f}}),
        Entry(engine, SoundEvents::CEMENT_FLOATING, {{SoundClip::Shake, 0.8f, 0.95f, 1.05f}}),
        Entry(engine, SoundEvents::MIXER, {{SoundClip::Drill, 0.6f, 0.98f, 1.02f, true}}),
        Entry(engine, SoundEvents::PUTT_KNIFE_GET, {{SoundClip::KnifeScoop, 0.7f, 0.9f, 1.1f}}),
        Entry(engine, SoundEvents::SOLUTION_PUT,
              {{SoundClip::MortarPlop, 0.8f, 0.9f, 1.1f}, {SoundClip::Pop, 0.6f, 0.9f, 1.15f}}),
        Entry(engine, SoundEvents::SOLUTION_SMEARING,
              {{SoundClip::Smear, 0.6f, 0.95f, 1.05f, true}}),
        Entry(engine, SoundEvents::BRICK_PUTT_ON, {{SoundClip::BrickKnock, 0.9f, 0.88f, 1.12f}}),
        Entry(engine, SoundEvents::PUTT_KNIFE_TOOK, {{SoundClip::KnifeClink, 0.6f, 0.95f, 1.05f}}),
        Entry(engine, SoundEvents::WIN, {{SoundClip::Confetti, 0.8f}}),
    };
    return config;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> SoundBankClip(engine::Engine& engine, SoundClip clip) {
    std::shared_ptr<const engine::AudioClip>& made =
        engine.Service<SoundBank>().clips[static_cast<std::size_t>(clip)];
    if (made == nullptr) {
        const sounds::SoundClipData data = sounds::ClipData(clip);
        made = std::make_shared<const engine::AudioClip>(std::string(data.name), data.sampleRate,
                                                         data.samples);
    }
    return made;
}

AudioSourceComponent& SoundSource(engine::GameObject& object) {
    auto& source = object.AddComponent<AudioSourceComponent>();
    source._audioSource = &object.AddComponent<engine::AudioSource>();
    return source;
}

void BuildSoundServices(engine::Engine& engine) {
    engine::GameObject& object = engine.CreateObject("SoundSystem");
    auto& system = object.AddComponent<SoundSystem>();
    system._audioSource = &object.AddComponent<engine::AudioSource>();
    system._soundConfig = GameSoundConfig(engine);

    engine::AudioMixer& mixer = engine.Audio().Mixer();
    float volume = 0.0f;
    if (!mixer.GetFloat(AudioMixerManager::VOLUME_MASTER, volume))
        mixer.ExposeVolume(std::string(AudioMixerManager::VOLUME_MASTER), mixer.Master());
    engine::GameObject& volumeObject = engine.CreateObject("AudioMixerManager");
    engine.DontDestroyOnLoad(volumeObject);
    volumeObject.AddComponent<AudioMixerManager>()._mixerMaster = &mixer.Master();

    engine.CreateObject("VibroInit").AddComponent<VibroInit>();
}

void BuildSoundCues(engine::Engine& engine) {
    engine::GameObject& cues = engine.CreateObject("Sound Cues");
    const auto cue = [&cues](std::string_view gameEvent, SoundEvents sound) {
        auto& play = cues.AddComponent<PlaySoundOnEvent>();
        play._gameEvent = gameEvent;
        play._soundEvent = sound;
    };
    cue(EventNames::COMPLETE_SMEAR_SOLUTION, SoundEvents::SOLUTION_PUT);
    cue(EventNames::BRICK_IN_STAGE_ALL_PUTT, SoundEvents::BRICK_PUTT_ON);
    cue(EventNames::ON_END_BUILD_MANAGER, SoundEvents::WIN);
}

void BuildHaptics(engine::Engine& engine) {
    // A pattern and the shortest time between two pulses of a kind: light taps about ten
    // times a second while the finger pours or mixes, firmer ones more seldom.
    auto kind = [](int pattern, float interval) {
        auto config = std::make_shared<VibrationConfig>();
        config->Init(pattern, interval);
        return config;
    };
    auto& emitter = engine.CreateObject("VibroEmiter").AddComponent<VibroEmiter>();
    emitter._configs = {
        kind(4, 0.1f),   // EASY: light impact
        kind(4, 0.15f),  // LIGHT: light impact
        kind(5, 0.2f),   // MEDIUM: medium impact
        kind(1, 0.5f),   // SUCCESS: success
    };
}

}  // namespace content
