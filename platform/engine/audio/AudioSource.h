#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

// A component that plays sounds into the engine's mixer: its clip (restarted by Play, held
// on by looping), and one-shots of any clip laid over it. Volume and pitch are read as the
// sound is mixed, so a change is heard at once. Disabling the source, or deactivating its
// object, silences everything it plays.
class AudioSource final : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // A new clip takes effect at the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    // 1 plays at the clip's own speed; 2 plays an octave up, in half the time.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // The group it plays into; null for the mixer's master.
    AudioMixerGroup* OutputGroup() const { return _outputGroup; }
    void SetOutputGroup(AudioMixerGroup* group) { _outputGroup = group; }

    // Plays the clip from its start, cutting the clip it played; nothing without a clip, or
    // while the source is not active and enabled.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays `clip` over whatever the source plays, once, at the source's volume times
    // `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // The clip is playing (one-shots do not count).
    bool IsPlaying() const;

    void OnDisable() override;

private:
    AudioSystem& System() const;

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    AudioMixerGroup* _outputGroup = nullptr;
};

}  // namespace engine
