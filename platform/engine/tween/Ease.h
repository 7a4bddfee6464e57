#pragma once

namespace engine {

// The standard easing curves. Each maps animation progress t in [0, 1] to eased progress,
// 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The easing every tween starts with.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress of `t`; t outside [0, 1] is clamped to it.
float Evaluate(Ease ease, float t);

}  // namespace engine
