#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <variant>

#include "platform/engine/tween/TweenNode.h"
#include "platform/engine/tween/TweenPool.h"

namespace engine::detail {

// Whether the sequence `parent` and those holding it may still touch their tweens.
bool MayTouchParent(TweenPool& pool, std::uint32_t parent);

// Whether the node may still touch its target: neither it nor a sequence holding it was
// killed or lost its owner. An owner found gone kills its node. Inline, as every running
// tween asks it every frame.
inline bool MayTouch(TweenPool& pool, TweenNode& node) {
    if (node.killed) return false;
    if (!node.OwnerAlive()) {
        node.killed = true;
        return false;
    }
    return node.parent == kNoNode || MayTouchParent(pool, node.parent);
}

// Length of one loop: the duration of a value tween, the time line of a sequence.
float LoopSpan(const TweenNode& node);

// Calls a node's callback in a way that lets the callback replace itself.
void Invoke(std::function<void()>& callback);

// What only some steps do, out of line: the update callback of a node that was given one,
// and a step that stands at the end (completion, unless the node was complete already).
void CallOnUpdate(TweenPool& pool, TweenNode& node, std::uint32_t index);
bool StandAtEnd(TweenPool& pool, TweenNode& node, std::uint32_t index, bool silent);

// The tail of every step: the update callback, then completion when the end is reached
// going forwards. A node that leaves its end again (rewound by a sequence) may complete
// once more.
inline bool EndStep(TweenPool& pool, TweenNode& node, std::uint32_t index, float span, float played,
                    bool silent) {
    if (!silent && node.mayUpdate) CallOnUpdate(pool, node, index);
    if (played < TotalSeconds(span, node.loops)) {
        node.completed = false;
        return false;
    }
    return StandAtEnd(pool, node, index, silent);
}

// Both ends are fixed when the tween starts, after its delay: it moves from the value its
// target has then.
template <TweenValue T>
void Begin(TweenPool& pool, TweenNode& node, std::uint32_t index, ValueTrack<T>& track) {
    node.started = true;
    ValueOrigin<T>& origin = std::get<ValueOrigin<T>>(pool.Extras(index).origin);
    const T current = origin.get();
    track.start = node.from ? origin.given : current;
    track.end = node.from ? current : origin.given;
}

template <TweenValue T>
bool PlayValue(TweenPool& pool, TweenNode& node, std::uint32_t index, ValueTrack<T>& track,
               float time, bool silent) {
    node.time = time;
    const float played = time - node.delay;
    if (played < 0.0f) {
        // Rewound to before its start by a sequence: it shows where it started.
        if (node.started && MayTouch(pool, node)) track.set(track.start);
        node.completed = false;
        return false;
    }
    if (!MayTouch(pool, node)) return false;
    if (!node.started) Begin(pool, node, index, track);
    const LoopPoint point = Locate(played, node.duration, node.loops, node.loopType);
    const float progress = node.duration > 0.0f ? point.position / node.duration : 1.0f;
    track.set(Interpolate(track.start, track.end, Evaluate(node.ease, progress)));
    return EndStep(pool, node, index, node.duration, played, silent);
}

bool PlaySequence(TweenPool& pool, TweenNode& node, std::uint32_t index, SequenceBody& body,
                  float time, bool silent);

// Moves the playhead of `node`, the pool's node `index`, to `time` seconds after it began
// (its delay included), in either direction, writing values and, unless `silent`, calling
// its callbacks and those of the entries it passes. Returns whether the node stands at its
// end. Inline, so that the runner's pass over its running tweens plays a value tween
// without a call of its own; a sequence's walk is out of line.
inline bool PlayTo(TweenPool& pool, TweenNode& node, std::uint32_t index, float time, bool silent) {
    return std::visit(
        [&](auto& body) -> bool {
            using Body = std::decay_t<decltype(body)>;
            if constexpr (std::is_same_v<Body, SequenceBody>) {
                return PlaySequence(pool, node, index, body, time, silent);
            } else if constexpr (std::is_same_v<Body, std::monostate>) {
                return false;
            } else {
                return PlayValue(pool, node, index, body, time, silent);
            }
        },
        node.body);
}

}  // namespace engine::detail
