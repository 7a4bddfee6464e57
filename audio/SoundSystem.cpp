/*
 * Turns a sound event into a clip on a source. The static calls check the setting and the
 * instance, pick a variant, and start a routine that waits out the delay and then plays. Play puts
 * the clip on the source and leaves a watcher in _corCheckPlaing to run the caller's end action;
 * PlayOneShot instead books an end time in _soundEventsData, which IsAudioPlayAllowed counts
 * against the limit.
 */
#include "audio/SoundSystem.h"

#include <algorithm>

#include "core/saves/Saves.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSource.h"

using MyUtilites::Saves::Saves;

void SoundSystem::Start() {
    CheckSoundSetting();
}

// A missing configuration counts as filled, and so does an empty table, so neither turns the
// setting off.
bool SoundSystem::AllSoundsFill() const {
    if (_soundConfig == nullptr) return true;
    return std::all_of(_soundConfig->_sounds.begin(), _soundConfig->_sounds.end(),
                       [](const DataSound& entry) { return !entry.Value().empty(); });
}

void SoundSystem::CheckSoundSetting() {
    if (!AllSoundsFill()) Saves::SoundSetting().SetValue(0);
}

// Callers dereference Instance() right after this check, so the null test has to stay part of it.
bool SoundSystem::SoundOn() {
    return Saves::SoundSetting().Value() != 0 && Instance() != nullptr;
}

double SoundSystem::Now() const {
    return GetEngine().GetTime().TimeSinceStart();
}

// The first entry with the event's key decides, even when it has no variants. The result points
// into the configuration's table, so PlayDelayed takes a copy before it waits.
const AudioClipConfig* SoundSystem::GetAudioClipConfig(SoundEvents soundEvent) {
    if (_soundConfig == nullptr) return nullptr;
    for (const DataSound& entry : _soundConfig->_sounds) {
        if (entry.Key() != soundEvent) continue;
        const std::vector<AudioClipConfig>& variants = entry.Value();
        if (variants.empty()) return nullptr;
        if (variants.size() == 1) return &variants.front();
        const int count = static_cast<int>(variants.size());
        // Relies on Range leaving out its upper bound: with three variants the index must be 0, 1
        // or 2.
        return &variants[static_cast<std::size_t>(GetEngine().GetRandom().Range(0, count))];
    }
    return nullptr;
}

void SoundSystem::Play(SoundEvents soundEvents, engine::AudioSource* audioSource, float delay,
                       float addPitch) {
    Play(soundEvents, audioSource, nullptr, delay, addPitch);
}

// When sound is off, the source is null or the event has no variant, the call is dropped and the
// end action never runs.
void SoundSystem::Play(SoundEvents soundEvents, engine::AudioSource* audioSource,
                       EndAction callBackEndSound, float delay, float addPitch) {
    if (!SoundOn() || audioSource == nullptr) return;
    SoundSystem& system = *Instance();
    const AudioClipConfig* variant = system.GetAudioClipConfig(soundEvents);
    if (variant == nullptr) return;
    // The two delays add up: 0.2 from the variant and 0.5 from the caller wait 0.7 seconds.
    system.StartRoutine(system.PlayDelayed(*variant, audioSource->HandleOf<engine::AudioSource>(),
                                           variant->Delay() + delay, addPitch,
                                           std::move(callBackEndSound)));
}

engine::Routine SoundSystem::PlayDelayed(AudioClipConfig variant,
                                         engine::Handle<engine::AudioSource> source, float wait,
                                         float addPitch, EndAction callBackEndSound) {
    // Without a delay the sound starts in the same frame, so a caller asking every frame
    // whether it plays never starts it twice.
    if (wait > 0.0f) co_await engine::WaitForSeconds{wait};
    // The source may have been destroyed during the wait, so it is reached through its handle only
    // now.
    engine::AudioSource* playing = source.Get();
    if (playing == nullptr) co_return;
    playing->SetClip(variant.AudioClip());
    // A range of 0.9 to 1.1 with an addPitch of 0.2 gives a pitch between 1.1 and 1.3.
    playing->SetPitch(GetEngine().GetRandom().Range(variant.PitchMin(), variant.PitchMax()) +
                      addPitch);
    playing->SetVolume(variant.Volume());
    playing->SetLoop(variant.Loop());
    playing->Play();
    // Watchers that have ended leave the queue, which would otherwise grow with every play.
    while (!_corCheckPlaing.empty() && !_corCheckPlaing.front().Running())
        _corCheckPlaing.pop_front();
    // Queued so that Stop can end the watcher before its action runs. One that has ended behind a
    // running one stays queued until a later play finds it at the front, or Stop clears the queue.
    _corCheckPlaing.push_back(StartRoutine(WatchEnd(source, std::move(callBackEndSound))));
}

engine::Routine SoundSystem::WatchEnd(engine::Handle<engine::AudioSource> source,
                                      EndAction callBackEndSound) {
    // Waits for one end of frame before the first check. It follows the source, not the clip, so a
    // new play on a source still sounding keeps the earlier watcher waiting too. A destroyed
    // source also ends the loop, and the action still runs.
    do {
        co_await engine::WaitForEndOfFrame{};
    } while (source && source->IsPlaying());
    if (callBackEndSound) callBackEndSound();
}

void SoundSystem::Stop(engine::AudioSource* audioSource) {
    // An idle source returns here, before the watchers are touched, so their end actions stay
    // pending.
    if (Instance() == nullptr || audioSource == nullptr || !audioSource->IsPlaying()) return;
    audioSource->Stop();
    audioSource->SetClip(nullptr);
    audioSource->SetLoop(false);
    // Every watcher, whichever source it watches: none runs its end action.
    std::deque<engine::RoutineHandle>& watchers = Instance()->_corCheckPlaing;
    for (engine::RoutineHandle& watcher : watchers)
        watcher.Stop();
    watchers.clear();
}

void SoundSystem::PlayOneShot(SoundEvents soundEvents, engine::AudioSource* audioSource,
                              float delay) {
    if (!SoundOn()) return;
    SoundSystem& system = *Instance();
    if (audioSource == nullptr) {
        audioSource = system._audioSource;
        if (audioSource == nullptr) return;
        // Only the system's own source is stopped first. This comes before the variant lookup, so
        // the old sound ends even if the event has none.
        if (audioSource->IsPlaying()) audioSource->Stop();
    }
    const AudioClipConfig* variant = system.GetAudioClipConfig(soundEvents);
    if (variant == nullptr) return;
    // Pitch, volume and loop are set at once, before any delay, while the clip travels with the
    // routine.
    audioSource->SetPitch(
        system.GetEngine().GetRandom().Range(variant->PitchMin(), variant->PitchMax()));
    audioSource->SetVolume(variant->Volume());
    audioSource->SetLoop(variant->Loop());
    system.StartRoutine(system.PlayOneShotDelayed(soundEvents, variant->AudioClip(),
                                                  audioSource->HandleOf<engine::AudioSource>(),
                                                  variant->Delay() + delay));
}

engine::Routine SoundSystem::PlayOneShotDelayed(SoundEvents soundEvent,
                                                std::shared_ptr<const engine::AudioClip> clip,
                                                engine::Handle<engine::AudioSource> source,
                                                float wait) {
    if (wait > 0.0f) co_await engine::WaitForSeconds{wait};
    engine::AudioSource* playing = source.Get();
    // The limit is checked after the wait, so it counts what sounds at the moment of playing.
    if (playing == nullptr || clip == nullptr || !IsAudioPlayAllowed(soundEvent)) co_return;
    // Booked before the clip is moved away below, as its length is needed here: a 2 second clip
    // started at 10 counts until 12.
    _soundEventsData.push_back({soundEvent, Now() + static_cast<double>(clip->Length())});
    playing->PlayOneShot(std::move(clip));
}

// Drops ended entries first, which also keeps the list from growing, then counts the event's
// remaining ones. With a limit of 4, three still sounding let a fourth start, and four refuse a
// fifth.
bool SoundSystem::IsAudioPlayAllowed(SoundEvents soundEvent) {
    const double now = Now();
    std::erase_if(_soundEventsData, [now](const SoundEventsData& d) { return d.DateTime < now; });
    const auto sounding = std::count_if(
        _soundEventsData.begin(), _soundEventsData.end(),
        [soundEvent](const SoundEventsData& d) { return d.SoundEvents == soundEvent; });
    return sounding < _soundEventLimit;
}
