#include "platform/engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// After Linear the enumeration lists each family as In, Out, InOut; the curves are
// built from the family's In curve, so each family is written once.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Side { In, Out, InOut };
static_assert(static_cast<int>(Ease::InSine) == 1 && static_cast<int>(Ease::InOutBounce) == 30);

constexpr float kPi = std::numbers::pi_v<float>;

// Overshoot of Back; the in-out curve overshoots by 1.525 times more on each half.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// Oscillation period of Elastic in tenths of the curve; the in-out curve is slower.
constexpr float kElasticPeriod = 3.0f;
constexpr float kElasticInOutPeriod = 4.5f;

float BackIn(float t, float overshoot) {
    return t * t * ((overshoot + 1.0f) * t - overshoot);
}

float ElasticIn(float t, float period) {
    if (t <= 0.0f) return 0.0f;
    const float phase = 10.0f * t - 10.0f - period / 4.0f;
    return -std::exp2(10.0f * t - 10.0f) * std::sin(phase * 2.0f * kPi / period);
}

float BounceOut(float t) {
    constexpr float kScale = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1.0f / kSpan) return kScale * t * t;
    if (t < 2.0f / kSpan) {
        t -= 1.5f / kSpan;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kScale * t * t + 0.984375f;
}

// The In curve of a family; `inOut` picks the variant that Penner's in-out curve is
// made of where it differs (Back and Elastic).
float In(Family family, float t, bool inOut) {
    switch (family) {
        case Family::Sine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Family::Circ:
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Family::Back:
            return BackIn(t, inOut ? kBackInOutOvershoot : kBackOvershoot);
        case Family::Elastic:
            return ElasticIn(t, inOut ? kElasticInOutPeriod : kElasticPeriod);
        case Family::Bounce:
            return 1.0f - BounceOut(1.0f - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;

    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (static_cast<Side>(index % 3)) {
        case Side::In:
            return In(family, t, false);
        case Side::Out:
            return 1.0f - In(family, 1.0f - t, false);
        case Side::InOut:
            return t < 0.5f ? In(family, 2.0f * t, true) / 2.0f
                            : 1.0f - In(family, 2.0f - 2.0f * t, true) / 2.0f;
    }
    return t;
}

}  // namespace engine
