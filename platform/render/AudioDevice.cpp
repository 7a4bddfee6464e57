/*
 * Turns float samples into 16-bit PCM and feeds them to SDL's audio queue. In a live run the
 * constructor opens the device and Write queues each block; in a whole run Write gathers samples
 * in _held, and Finish opens the device and queues them all. A _device of 0 means silence, and
 * every path that queues or waits checks for it first.
 */
#include "platform/render/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/SdlLibrary.h"

namespace render {
namespace {

constexpr int kBytesPerSample = 2;

}  // namespace

AudioDevice::AudioDevice(Pacing pacing, double expectedSeconds) : _pacing(pacing) {
    if (_pacing == Pacing::Live) {
        Open();
        if (_device != 0) Sdl().PauseAudioDevice(_device, 0);
    } else {
        // Room reserved, not a limit: a longer run still grows the vector.
        _held.reserve(static_cast<std::size_t>(expectedSeconds * engine::AudioSystem::kSampleRate));
    }
}

void AudioDevice::Open() {
    if (Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform::Log::Info(std::string("No sound: ") + Sdl().GetError());
        return;
    }
    // Kept apart from _device, because the subsystem must be shut down even when the device then
    // fails to open.
    _audioStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = engine::AudioSystem::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    // Finish ends by waiting for 2048 samples, twice this buffer; keep the two in step.
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    // SDL converts to whatever the device plays.
    _device = Sdl().OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0) {
        platform::Log::Info(std::string("No sound: ") + Sdl().GetError());
    }
}

AudioDevice::~AudioDevice() {
    if (_device != 0) Sdl().CloseAudioDevice(_device);
    if (_audioStarted) Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

double AudioDevice::QueuedSeconds() const {
    return static_cast<double>(Sdl().GetQueuedAudioSize(_device)) /
           (kBytesPerSample * engine::AudioSystem::kSampleRate);
}

void AudioDevice::Write(std::span<const float> samples) {
    // Full scale 1.0 becomes 32767 and -1.0 becomes -32767, rounded to the nearest step.
    const auto pcm = [](float sample) {
        return static_cast<int16_t>(std::lround(sample * 32767.0f));
    };
    if (_pacing == Pacing::WholeRun) {
        for (const float sample : samples)
            _held.push_back(pcm(sample));
        return;
    }
    if (_device == 0 || QueuedSeconds() > kMaxLatencySeconds) return;
    // One call queues at most kBlockSamples samples, the size of _converted.
    const std::size_t count = std::min(samples.size(), _converted.size());
    for (std::size_t i = 0; i < count; ++i)
        _converted[i] = pcm(samples[i]);
    Sdl().QueueAudio(_device, _converted.data(), static_cast<Uint32>(count * kBytesPerSample));
}

void AudioDevice::Finish() {
    if (_pacing == Pacing::WholeRun && _device == 0) {
        // SDL opens a device paused, so the whole recording is queued before the first sample
        // sounds. The queue keeps its own copy, which lets _held be cleared.
        Open();
        if (_device == 0) return;
        Sdl().QueueAudio(_device, _held.data(),
                         static_cast<Uint32>(_held.size() * kBytesPerSample));
        _held.clear();
    }
    if (_device == 0) return;
    Sdl().PauseAudioDevice(_device, 0);
    // With 2 seconds queued the wait ends after 3000 ms at the latest, even if the device stops
    // taking sound.
    const Uint64 deadline =
        Sdl().GetTicks64() + static_cast<Uint64>(1000.0 * (QueuedSeconds() + 1.0));
    while (Sdl().GetQueuedAudioSize(_device) > 0 && Sdl().GetTicks64() < deadline)
        Sdl().Delay(5);
    // The device's own buffer, taken from the queue last, plays out too.
    Sdl().Delay(static_cast<Uint32>(1000 * 2048 / engine::AudioSystem::kSampleRate));
}

}  // namespace render
