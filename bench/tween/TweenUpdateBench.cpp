// One frame of 10,000 running tweens, against a hand-written loop that does the same
// easing and writes through the same kind of setter: the runner's own cost is the gap.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "platform/engine/lifetime/Handle.h"
#include "platform/engine/tween/TweenRunner.h"

namespace {

constexpr int kTweens = 10'000;
constexpr float kFrame = 1.0f / 60.0f;

template <class T>
T EndValue(int i) {
    return T(static_cast<float>(i % 100));
}

// Durations differ a little so that the tweens do not all turn round in the same frame.
float Duration(int i) {
    return 1.0f + 0.001f * static_cast<float>(i);
}

template <class T>
void BM_RunnerUpdate(benchmark::State& state) {
    engine::Lifetime owner;
    engine::TweenRunner runner;
    std::vector<T> values(kTweens, T(0.0f));
    for (int i = 0; i < kTweens; ++i) {
        T* value = &values[static_cast<std::size_t>(i)];
        runner
            .To(
                engine::TweenOwner(&owner, owner.Watch()), [value] { return *value; },
                [value](T next) { *value = next; }, EndValue<T>(i), Duration(i))
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo);
    }
    runner.Update(0.0f);
    for (auto _ : state) {
        runner.Update(kFrame);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}

// The least any tween system has to do: time, easing, interpolation and a setter call.
template <class T>
void BM_HandWrittenLoop(benchmark::State& state) {
    struct Animation {
        std::function<void(T)> set;
        T start, end;
        float duration, time;
    };
    std::vector<T> values(kTweens, T(0.0f));
    std::vector<Animation> animations;
    for (int i = 0; i < kTweens; ++i) {
        T* value = &values[static_cast<std::size_t>(i)];
        animations.push_back(
            {[value](T next) { *value = next; }, T(0.0f), EndValue<T>(i), Duration(i), 0.0f});
    }
    for (auto _ : state) {
        for (Animation& animation : animations) {
            animation.time += kFrame;
            if (animation.time > animation.duration) animation.time -= animation.duration;
            const float eased =
                engine::Evaluate(engine::Ease::InOutSine, animation.time / animation.duration);
            animation.set(engine::Interpolate(animation.start, animation.end, eased));
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}

BENCHMARK_TEMPLATE(BM_RunnerUpdate, float);
BENCHMARK_TEMPLATE(BM_HandWrittenLoop, float);
BENCHMARK_TEMPLATE(BM_RunnerUpdate, glm::vec3);
BENCHMARK_TEMPLATE(BM_HandWrittenLoop, glm::vec3);

}  // namespace

BENCHMARK_MAIN();
