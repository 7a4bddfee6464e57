#pragma once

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
LoopPoint Locate(float seconds, float span, int loops, LoopType type);

// Whether a loop plays from the start of the span towards its end.
bool PlaysForward(int loop, LoopType type);

// Seconds from the start of playback to the end of the last loop (infinite for endless
// loops, 0 for an empty span).
float TotalSeconds(float span, int loops);

}  // namespace engine
