#pragma once

#include <SDL2/SDL_audio.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/audio/AudioOutput.h"
#include "platform/engine/audio/AudioSystem.h"

namespace render {

// The engine's mixed sound played through SDL's audio device: 16-bit mono at the mixer's
// rate. Without a device that opens (a machine without sound) the game plays on in silence,
// with one information line in the log.
//
// A live run queues each block as the frame makes it; a block that finds the device more
// than kMaxLatencySeconds behind is dropped, so the sound never lags the picture. A run that
// does not keep the wall clock (screenshot runs step faster than it) holds its sound back
// and plays all of it, in order and without gaps, when it finishes: the device opens only
// then, as one that stood open would play silence all along.
class AudioDevice final : public engine::AudioOutput {
public:
    enum class Pacing { Live, WholeRun };
    static constexpr double kMaxLatencySeconds = 0.15;

    // A whole run keeps room for about `expectedSeconds` of sound from the start.
    explicit AudioDevice(Pacing pacing, double expectedSeconds = 0.0);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void Write(std::span<const float> samples) override;
    // Plays out what is queued, waiting no longer than it lasts and a second more.
    void Finish();

private:
    void Open();
    double QueuedSeconds() const;

    Pacing _pacing;
    SDL_AudioDeviceID _device = 0;
    bool _audioStarted = false;
    std::array<int16_t, engine::AudioSystem::kBlockSamples> _converted{};
    std::vector<int16_t> _held;
};

}  // namespace render
