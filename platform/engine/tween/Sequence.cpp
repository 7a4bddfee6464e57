#include "platform/engine/tween/Sequence.h"

#include <algorithm>

#include "platform/engine/assert/Assert.h"
#include "platform/engine/tween/TweenPlayback.h"
#include "platform/engine/tween/TweenRunner.h"

namespace engine {

Sequence& Sequence::Append(const TweenRef& tween) {
    if (const detail::SequenceBody* body = EditableBody()) Place(body->span, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenRef& tween) {
    if (const detail::SequenceBody* body = EditableBody()) Place(body->lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenRef& tween) {
    Place(seconds, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (detail::SequenceBody* body = EditableBody()) body->span += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    detail::SequenceBody* body = EditableBody();
    if (body == nullptr) return *this;
    const float shift = std::max(seconds, 0.0f);
    // One shift for all starts keeps the entries sorted, and moving lastStart along keeps a later
    // Join beside the same entry.
    for (detail::SequenceEntry& entry : body->entries)
        entry.start += shift;
    body->lastStart += shift;
    body->span += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const detail::SequenceBody* body = EditableBody()) {
        PlaceCallback(body->span, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    PlaceCallback(seconds, std::move(callback));
    return *this;
}

detail::SequenceBody* Sequence::EditableBody() const {
    detail::TweenNode* node = Node();
    if (node == nullptr || node->started || node->killed || node->completed) return nullptr;
    return std::get_if<detail::SequenceBody>(&node->body);
}

namespace {

void AddEntry(detail::SequenceBody& body, detail::SequenceEntry entry) {
    // The search stops after equal starts, so ties keep their order of adding: a new 1 among 0, 1,
    // 2 lands just before the 2.
    const auto at = std::upper_bound(
        body.entries.begin(), body.entries.end(), entry.start,
        [](float start, const detail::SequenceEntry& other) { return start < other.start; });
    body.lastStart = entry.start;
    body.span = std::max(body.span, entry.start + entry.span);
    body.entries.insert(at, std::move(entry));
}

}  // namespace

void Sequence::Place(float seconds, const TweenRef& tween) {
    detail::SequenceBody* body = EditableBody();
    detail::TweenNode* item = tween.Node();
    ENGINE_ASSERT(body == nullptr || item == nullptr || tween.Runner() == Runner(),
                  "a tween was placed in a sequence of another tween runner");
    if (body == nullptr || item == nullptr || tween.Runner() != Runner()) return;
    if (item->parent != kNoNode || item->started || item->killed || item->completed) return;
    // The tween must not hold this sequence, directly or deeper.
    detail::TweenPool& pool = Runner()->_pool;
    for (std::uint32_t at = Id().index; at != kNoNode; at = pool.At(at).parent) {
        if (at == tween.Id().index) return;
    }
    item->parent = Id().index;
    detail::SequenceEntry entry;
    entry.node = tween.Id().index;
    entry.start = std::max(seconds, 0.0f);
    entry.span = item->delay + TotalSeconds(detail::LoopSpan(*item), item->loops);
    AddEntry(*body, std::move(entry));
}

void Sequence::PlaceCallback(float seconds, std::function<void()> callback) {
    if (detail::SequenceBody* body = EditableBody()) {
        detail::SequenceEntry entry;
        entry.callback = std::move(callback);
        entry.start = std::max(seconds, 0.0f);
        AddEntry(*body, std::move(entry));
    }
}

}  // namespace engine
