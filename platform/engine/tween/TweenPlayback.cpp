#include "platform/engine/tween/TweenPlayback.h"

#include <utility>

namespace engine::detail {
namespace {

// The tail of every step: the update callback, then completion when the end is reached
// going forwards. A node that leaves its end again (rewound by a sequence) may complete
// once more.
bool EndStep(TweenPool& pool, TweenNode& node, float span, float played, bool silent) {
    if (!silent && node.onUpdate && MayTouch(pool, node)) Invoke(node.onUpdate);
    if (played < TotalSeconds(span, node.loops)) {
        node.completed = false;
        return false;
    }
    if (node.completed) return true;
    node.completed = true;
    if (!silent && node.onComplete && MayTouch(pool, node)) Invoke(node.onComplete);
    return true;
}

template <TweenValue T>
bool PlayValue(TweenPool& pool, TweenNode& node, ValueTarget<T>& target, float time, bool silent) {
    node.time = time;
    const float played = time - node.delay;
    if (played < 0.0f) {
        // Rewound to before its start by a sequence: it shows where it started.
        if (node.started && MayTouch(pool, node)) target.set(target.start);
        node.completed = false;
        return false;
    }
    if (!MayTouch(pool, node)) return false;
    if (!node.started) {
        // Both ends are fixed when the tween starts, after its delay: it moves from the
        // value its target has then.
        node.started = true;
        const T current = target.get();
        target.start = target.from ? target.given : current;
        target.end = target.from ? current : target.given;
    }
    const LoopPoint point = Locate(played, node.duration, node.loops, node.loopType);
    const float progress = node.duration > 0.0f ? point.position / node.duration : 1.0f;
    target.set(Interpolate(target.start, target.end, Evaluate(node.ease, progress)));
    return EndStep(pool, node, node.duration, played, silent);
}

void PlayEntry(TweenPool& pool, TweenNode& sequence, SequenceEntry& entry, float local,
               bool silent) {
    if (entry.node == kNoNode) {
        if (!silent && MayTouch(pool, sequence)) entry.callback();
        return;
    }
    TweenNode& child = pool.At(entry.node);
    if (!child.killed) PlayTo(pool, child, local, silent);
}

// Moves a sequence's playhead within one loop. Forwards, entries are played in order of
// start, so that a tween starting where another ends reads the value the other left;
// backwards in the opposite order. An entry is touched only while the playhead meets it,
// and once more to settle it at its end when the playhead leaves it.
void Drive(TweenPool& pool, TweenNode& sequence, SequenceBody& body, float from, float to,
           bool silent) {
    auto& entries = body.entries;
    if (to >= from) {
        for (SequenceEntry& entry : entries) {
            if (entry.phase == EntryPhase::After || to < entry.start) continue;
            const float local = to - entry.start;
            PlayEntry(pool, sequence, entry, local, silent);
            entry.phase = local >= entry.span ? EntryPhase::After : EntryPhase::Inside;
            if (!MayTouch(pool, sequence)) return;
        }
        return;
    }
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        SequenceEntry& entry = *it;
        if (entry.phase == EntryPhase::Before || to > entry.start + entry.span) continue;
        const float local = to - entry.start;
        PlayEntry(pool, sequence, entry, local, silent);
        entry.phase = local <= 0.0f ? EntryPhase::Before : EntryPhase::Inside;
        if (!MayTouch(pool, sequence)) return;
    }
}

// Walks the playhead loop by loop to `target`. A restart rewinds every entry silently to
// the start of the time line; a yoyo simply turns round.
void Walk(TweenPool& pool, TweenNode& sequence, SequenceBody& body, LoopPoint target,
          bool backwards, bool silent) {
    LoopPoint& at = body.playhead;
    const bool restart = sequence.loopType == LoopType::Restart;
    while (at.loop != target.loop && MayTouch(pool, sequence)) {
        const bool forward = PlaysForward(at.loop, sequence.loopType);
        // Forwards in time a loop is left at its end, backwards at its beginning.
        const bool leaveAtSpanEnd = forward != backwards;
        const float leaveAt = leaveAtSpanEnd ? body.span : 0.0f;
        Drive(pool, sequence, body, at.position, leaveAt, silent);
        at.loop += backwards ? -1 : 1;
        at.position = leaveAt;
        if (restart) {
            const float enterAt = backwards ? body.span : 0.0f;
            Drive(pool, sequence, body, leaveAt, enterAt, true);
            at.position = enterAt;
        }
    }
    if (!MayTouch(pool, sequence)) return;
    Drive(pool, sequence, body, at.position, target.position, silent);
    at.position = target.position;
}

bool PlaySequence(TweenPool& pool, TweenNode& node, SequenceBody& body, float time, bool silent) {
    const bool backwards = time < node.time;
    node.time = time;
    const float played = time - node.delay;
    if (played < 0.0f && !node.started) return false;
    if (!MayTouch(pool, node)) return false;
    node.started = true;
    Walk(pool, node, body, Locate(played, body.span, node.loops, node.loopType), backwards, silent);
    if (!MayTouch(pool, node)) return false;
    return EndStep(pool, node, body.span, played, silent);
}

}  // namespace

bool PlayTo(TweenPool& pool, TweenNode& node, float time, bool silent) {
    return std::visit(
        [&](auto& body) -> bool {
            using Body = std::decay_t<decltype(body)>;
            if constexpr (std::is_same_v<Body, SequenceBody>) {
                return PlaySequence(pool, node, body, time, silent);
            } else if constexpr (std::is_same_v<Body, std::monostate>) {
                return false;
            } else {
                return PlayValue(pool, node, body, time, silent);
            }
        },
        node.body);
}

bool MayTouch(TweenPool& pool, TweenNode& node) {
    for (TweenNode* at = &node;; at = &pool.At(at->parent)) {
        if (at->killed) return false;
        if (!at->owner.watch.Alive()) {
            at->killed = true;
            return false;
        }
        if (at->parent == kNoNode) return true;
    }
}

float LoopSpan(const TweenNode& node) {
    if (const auto* sequence = std::get_if<SequenceBody>(&node.body)) return sequence->span;
    return node.duration;
}

void Invoke(std::function<void()>& callback) {
    std::function<void()> running = std::exchange(callback, nullptr);
    running();
    if (!callback) callback = std::move(running);
}

}  // namespace engine::detail
