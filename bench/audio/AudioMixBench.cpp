// A frame of the engine's sound (1/60 s at 44100 Hz) with 1 to 64 voices playing, beside a
// plain loop adding the same clips at pitch 1 into a buffer: what the mixer's resampling,
// looping and bookkeeping cost over the bare sum.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrameSamples = 735;

std::vector<float> Tone() {
    std::vector<float> samples(engine::AudioSystem::kSampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(i % 100) / 1000.0f;
    return samples;
}

void EngineMix(benchmark::State& state) {
    engine::Engine engine;
    const auto clip =
        std::make_shared<const engine::AudioClip>("tone", engine::AudioSystem::kSampleRate, Tone());
    for (int i = 0; i < state.range(0); ++i) {
        auto& source = engine.CreateObject("voice").AddComponent<engine::AudioSource>();
        source.SetClip(clip);
        source.SetLoop(true);
        source.SetPitch(0.9f + 0.01f * static_cast<float>(i));
        source.Play();
    }
    for (auto _ : state)
        engine.Audio().Mix(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0) * kFrameSamples);
}

void PlainSum(benchmark::State& state) {
    const std::vector<float> clip = Tone();
    std::vector<float> out(kFrameSamples);
    std::vector<std::size_t> positions(static_cast<std::size_t>(state.range(0)), 0);
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (std::size_t& position : positions) {
            for (float& sample : out) {
                sample += clip[position];
                position = position + 1 < clip.size() ? position + 1 : 0;
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * kFrameSamples);
}

}  // namespace

BENCHMARK(EngineMix)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(PlainSum)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK_MAIN();
