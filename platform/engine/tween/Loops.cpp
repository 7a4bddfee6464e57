/*
 * Turns elapsed seconds into a loop number and a position within that loop, from span, count and
 * type alone, keeping no state.
 */
#include "platform/engine/tween/Loops.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

bool PlaysForward(int loop, LoopType type) {
    return type == LoopType::Restart || loop % 2 == 0;
}

float TotalSeconds(float span, int loops) {
    if (span <= 0.0f) return 0.0f;
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return span * static_cast<float>(loops);
}

LoopPoint Locate(float seconds, float span, int loops, LoopType type) {
    if (span <= 0.0f) return {};
    const float clamped = std::min(seconds, TotalSeconds(span, loops));
    if (clamped <= 0.0f) return {};

    // Bounded so that the conversion to int stays defined for absurdly long runs.
    const float loopsBegun = std::min(std::ceil(clamped / span), 1.0e9f);
    // The end of a loop still belongs to it: with a span of 2, second 4 gives ceil(2) - 1 = loop 1
    // at 2, which a yoyo turns into 0.
    int loop = std::max(static_cast<int>(loopsBegun) - 1, 0);
    if (loops > 0) loop = std::min(loop, loops - 1);
    const float into = std::clamp(clamped - static_cast<float>(loop) * span, 0.0f, span);
    return {loop, PlaysForward(loop, type) ? into : span - into};
}

}  // namespace engine
