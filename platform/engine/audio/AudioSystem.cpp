/*
 * Keeps the list of playing voices and mixes it into blocks. Sources add and remove voices; Mix
 * turns elapsed time into a sample count, and MixBlock sums the voices, drops those that ended and
 * passes the block to the output.
 */
#include "platform/engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioOutput.h"
#include "platform/engine/audio/AudioSource.h"

namespace engine {

AudioSystem::AudioSystem() {
    _voices.reserve(kMaxVoices);
}

AudioSystem::~AudioSystem() = default;

// The voice shares ownership of its clip, so giving the source another clip doesn't disturb what
// is already playing.
void AudioSystem::StartVoice(AudioSource& source, std::shared_ptr<const AudioClip> clip,
                             float volumeScale, bool oneShot) {
    if (_voices.size() >= kMaxVoices) return;
    _voices.push_back({&source, std::move(clip), 0.0, volumeScale, oneShot});
}

void AudioSystem::StopClip(const AudioSource& source) {
    std::erase_if(_voices, [&](const Voice& v) { return v.source == &source && !v.oneShot; });
}

void AudioSystem::StopAll(const AudioSource& source) {
    std::erase_if(_voices, [&](const Voice& v) { return v.source == &source; });
}

bool AudioSystem::PlaysClip(const AudioSource& source) const {
    return std::any_of(_voices.begin(), _voices.end(),
                       [&](const Voice& v) { return v.source == &source && !v.oneShot; });
}

void AudioSystem::Mix(float seconds) {
    // The fraction of a sample left over is carried to the next call, so rounding doesn't make the
    // sound drift behind time. A call for 1/60 s yields about 735 samples, mixed as blocks of 512
    // and 223.
    _pendingSamples += static_cast<double>(seconds) * kSampleRate;
    auto samples = static_cast<int>(_pendingSamples);
    _pendingSamples -= samples;
    while (samples > 0) {
        const int count = std::min(samples, kBlockSamples);
        MixBlock(count);
        samples -= count;
    }
}

void AudioSystem::MixBlock(int count) {
    float* block = _block.data();
    std::fill_n(block, count, 0.0f);
    // Ended voices leave, the others keep their order: the oldest sound mixes first.
    std::size_t kept = 0;
    // Compacts in place: survivors move down over ended voices, and the check avoids moving a
    // voice onto itself.
    for (Voice& voice : _voices) {
        if (!MixVoice(voice, block, count)) continue;
        if (&_voices[kept] != &voice) _voices[kept] = std::move(voice);
        ++kept;
    }
    _voices.resize(kept);
    // Clamped only after all voices are summed, so loud voices can still cancel each other out.
    for (int i = 0; i < count; ++i)
        block[i] = std::clamp(block[i], -1.0f, 1.0f);
    if (_output != nullptr) _output->Write({block, static_cast<std::size_t>(count)});
}

// Reads the clip at a fractional position that advances by `step` per output sample: a 22050 Hz
// clip at pitch 1 steps by 0.5. The floor of 0.01 on pitch keeps the position moving forward even
// for zero or negative values.
bool AudioSystem::MixVoice(Voice& voice, float* block, int count) const {
    const AudioSource& source = *voice.source;
    const std::span<const float> samples = voice.clip->Samples();
    const auto length = static_cast<double>(samples.size());
    if (samples.empty()) return false;
    // A group of its own plays into the master.
    const AudioMixerGroup* group = source.OutputGroup();
    // The master's gain is applied once whether the group is null or the master itself; another
    // group at 0.5 under a master at 0.5 gives 0.25.
    const float busGain = group != nullptr && group != &_mixer.Master()
                              ? group->Gain() * _mixer.Master().Gain()
                              : _mixer.Master().Gain();
    const float gain = source.Volume() * voice.volumeScale * busGain;
    // Pitch changes speed, and so the clip's rate against the mixer's.
    const double step = std::max(static_cast<double>(source.Pitch()), 0.01) *
                        voice.clip->SampleRate() / kSampleRate;
    const bool loop = !voice.oneShot && source.Loop();
    double position = voice.position;
    // Position 2.25 blends three quarters of sample 2 with one quarter of sample 3. The last
    // sample blends towards the first when looping, otherwise towards silence.
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        const float next = index + 1 < samples.size() ? samples[index + 1]
                           : loop                     ? samples[0]
                                                      : 0.0f;
        block[i] += gain * (samples[index] + (next - samples[index]) * fraction);
        position += step;
        // Checked after every step, so the index above stays within the clip. The remainder keeps
        // a loop in phase: with length 100, 100.5 becomes 0.5, and a step longer than the clip
        // wraps too.
        if (position >= length) {
            if (!loop) return false;
            position = std::fmod(position, length);
        }
    }
    voice.position = position;
    return true;
}

}  // namespace engine
