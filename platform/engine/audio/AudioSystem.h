#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/audio/AudioMixer.h"

namespace engine {

class AudioClip;
class AudioOutput;
class AudioSource;

// The engine's sound: the voices the sources play, mixed once a frame (step 8 of Engine.h)
// for the frame's real seconds into blocks of mono samples at kSampleRate, which go to the
// output when there is one. Without one (headless) the mix is the same and goes nowhere.
//
// Voices live in a pool made with the system, so a frame's mixing allocates nothing; when
// all kMaxVoices play, a new sound is dropped. The mix costs only what plays.
class AudioSystem {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kMaxVoices = 64;
    static constexpr int kBlockSamples = 512;

    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioMixer& Mixer() { return _mixer; }
    // Not owned; null for none.
    void SetOutput(AudioOutput* output) { _output = output; }
    AudioOutput* Output() const { return _output; }

    // Mixes `seconds` of sound and hands it to the output, block by block.
    void Mix(float seconds);
    int PlayingVoices() const { return static_cast<int>(_voices.size()); }

private:
    friend class AudioSource;

    struct Voice {
        AudioSource* source = nullptr;
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  // in the clip's samples
        float volumeScale = 1.0f;
        bool oneShot = false;
    };

    void StartVoice(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                    bool oneShot);
    void StopClip(const AudioSource& source);
    void StopAll(const AudioSource& source);
    bool PlaysClip(const AudioSource& source) const;
    // Adds the voice into the block; false once it has ended.
    bool MixVoice(Voice& voice, float* block, int count) const;
    void MixBlock(int count);

    AudioMixer _mixer;
    AudioOutput* _output = nullptr;
    std::vector<Voice> _voices;
    std::array<float, kBlockSamples> _block{};
    double _pendingSamples = 0.0;
};

}  // namespace engine
