#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/tween/Ease.h"

namespace engine {

// How the real camera passes from one virtual camera to the next: over `duration`
// seconds of game time, along `ease`. A duration of 0 is a cut. The way is straight, or
// bows upward by `rise` metres at its middle, over whatever stands between the two views.
struct CameraBlend {
    Ease ease = Ease::InOutSine;
    float duration = 2.0f;
    float rise = 0.0f;
};

// Stands for any virtual camera in a custom blend's `from` or `to`.
inline constexpr std::string_view kAnyCamera = "*";

// A blend for passing between two particular virtual cameras, named by their objects.
struct CustomBlend {
    std::string from;
    std::string to;
    CameraBlend blend;
};

// The blend for passing from the camera named `from` to the one named `to`: the first
// custom blend naming both, else the first from any camera to `to`, else the first from
// `from` to any camera, else the first from any to any, else `fallback`. An empty name (no
// camera) matches only kAnyCamera.
const CameraBlend& FindBlend(const std::vector<CustomBlend>& custom, std::string_view from,
                             std::string_view to, const CameraBlend& fallback);

}  // namespace engine
