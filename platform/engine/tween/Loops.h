#pragma once

#include <algorithm>
#include <limits>

// Inline: every running tween asks these each frame.
namespace engine {

// What a looping tween does at the end of each loop: jump back to its start, or play
// the next loop backwards.
enum class LoopType { Restart, Yoyo };

// Loop count that never ends.
inline constexpr int kEndlessLoops = -1;

// Where a playhead stands: in which loop, and how far into that loop's span (in
// seconds, already turned around for the backward loops of a yoyo).
struct LoopPoint {
    int loop = 0;
    float position = 0.0f;
};

// The point reached `seconds` after playback began, for a span played `loops` times
// (kEndlessLoops: for ever). The end of a loop belongs to that loop, not to the next one,
// so a finished tween rests at the end of its last loop. A span of zero or less is
// always at its start.
inline LoopPoint Locate(float seconds, float span, int loops, LoopType type);

// Whether a loop plays from the start of the span towards its end.
inline bool PlaysForward(int loop, LoopType type) {
    return type == LoopType::Restart || loop % 2 == 0;
}

// Seconds from the start of playback to the end of the last loop (infinite for endless
// loops, 0 for an empty span).
inline float TotalSeconds(float span, int loops) {
    if (span <= 0.0f) return 0.0f;
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return span * static_cast<float>(loops);
}

// The ceiling of a positive `quotient`, bounded at 1e9 so that the conversion to int stays
// defined for absurdly long runs. Rounded through the int conversion, which is exact below
// the bound, as it takes a few instructions where a ceiling without SSE4.1 takes a dozen.
inline int LoopsBegun(float quotient) {
    constexpr int kBound = 1'000'000'000;
    if (!(quotient < static_cast<float>(kBound))) return kBound;
    const int whole = static_cast<int>(quotient);
    return static_cast<float>(whole) < quotient ? whole + 1 : whole;
}

inline LoopPoint Locate(float seconds, float span, int loops, LoopType type) {
    if (span <= 0.0f) return {};
    const float clamped = std::min(seconds, TotalSeconds(span, loops));
    if (clamped <= 0.0f) return {};

    int loop = std::max(LoopsBegun(clamped / span) - 1, 0);
    if (loops > 0) loop = std::min(loop, loops - 1);
    const float into = std::clamp(clamped - static_cast<float>(loop) * span, 0.0f, span);
    return {loop, PlaysForward(loop, type) ? into : span - into};
}

}  // namespace engine
