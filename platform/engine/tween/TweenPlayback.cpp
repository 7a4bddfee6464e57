#include "platform/engine/tween/TweenPlayback.h"

#include <utility>

namespace engine::detail {
namespace {

void PlayEntry(TweenPool& pool, TweenNode& sequence, SequenceEntry& entry, float local,
               bool silent) {
    if (entry.node == kNoNode) {
        if (!silent && MayTouch(pool, sequence)) entry.callback();
        return;
    }
    TweenNode& child = pool.At(entry.node);
    if (!child.killed) PlayTo(pool, child, entry.node, local, silent);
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

}  // namespace

bool PlaySequence(TweenPool& pool, TweenNode& node, std::uint32_t index, SequenceBody& body,
                  float time, bool silent) {
    const bool backwards = time < node.time;
    node.time = time;
    const float played = time - node.delay;
    if (played < 0.0f && !node.started) return false;
    if (!MayTouch(pool, node)) return false;
    node.started = true;
    Walk(pool, node, body, Locate(played, body.span, node.loops, node.loopType), backwards, silent);
    if (!MayTouch(pool, node)) return false;
    return EndStep(pool, node, index, body.span, played, silent);
}

void CallOnUpdate(TweenPool& pool, TweenNode& node, std::uint32_t index) {
    std::function<void()>& onUpdate = pool.Extras(index).onUpdate;
    if (onUpdate && MayTouch(pool, node)) Invoke(onUpdate);
}

bool StandAtEnd(TweenPool& pool, TweenNode& node, std::uint32_t index, bool silent) {
    if (node.completed) return true;
    node.completed = true;
    std::function<void()>& onComplete = pool.Extras(index).onComplete;
    if (!silent && onComplete && MayTouch(pool, node)) Invoke(onComplete);
    return true;
}

bool MayTouchParent(TweenPool& pool, std::uint32_t parent) {
    return MayTouch(pool, pool.At(parent));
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
