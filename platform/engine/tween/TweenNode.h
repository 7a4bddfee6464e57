#pragma once

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/Loops.h"
#include "platform/engine/tween/TweenOwner.h"
#include "platform/engine/tween/TweenValue.h"

namespace engine {

// Names one use of a pool slot; the generation changes whenever the slot is released,
// so an id kept after its tween ended no longer finds anything.
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

inline constexpr std::uint32_t kNoNode = UINT32_MAX;

namespace detail {

// What a value tween writes every frame, and the two ends it moves between (fixed when it
// starts).
template <TweenValue T>
struct ValueTrack {
    TweenSetter<T> set;
    T start{};
    T end{};
};

// What a value tween reads once, when it starts: the getter and the value it was given.
// The node's `from` marks a given value that is where it starts; the other end is then the
// value read.
template <TweenValue T>
struct ValueOrigin {
    TweenGetter<T> get;
    T given{};
};

// Where the playhead of a sequence stands relative to one entry.
enum class EntryPhase { Before, Inside, After };

// One tween or callback placed on a sequence's time line.
struct SequenceEntry {
    std::uint32_t node = kNoNode;    // the tween; kNoNode for a callback
    std::function<void()> callback;  // for a callback entry
    float start = 0.0f;              // seconds into the sequence
    float span = 0.0f;               // the tween's delay and all its loops; 0 for a callback
    EntryPhase phase = EntryPhase::Before;
};

// A sequence's time line. Entries are kept in order of start time (ties in the order
// they were added), which is the order they are played forwards.
struct SequenceBody {
    std::vector<SequenceEntry> entries;
    float span = 0.0f;       // length of one loop
    float lastStart = 0.0f;  // where the last added entry starts, for Join
    LoopPoint playhead;      // where the last update left it
};

using NodeBody =
    std::variant<std::monostate, ValueTrack<float>, ValueTrack<glm::vec2>, ValueTrack<glm::vec3>,
                 ValueTrack<glm::vec4>, ValueTrack<glm::quat>, SequenceBody>;
using NodeOrigin =
    std::variant<std::monostate, ValueOrigin<float>, ValueOrigin<glm::vec2>, ValueOrigin<glm::vec3>,
                 ValueOrigin<glm::vec4>, ValueOrigin<glm::quat>>;

// A tween or a sequence as every frame plays it: its state, its clock, whether its owner
// lives and what it writes, in two cache lines. What is read only now and then is in
// TweenExtras, kept apart in the pool so that a frame's pass over the running tweens
// reads nothing of it.
struct alignas(64) TweenNode {
    std::uint32_t generation = 0;
    std::uint32_t parent = kNoNode;  // the sequence it was added to

    float time = 0.0f;  // seconds played, delay included
    float delay = 0.0f;
    float duration = 0.0f;  // of one loop, for value tweens
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;

    bool inUse = false;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool busy = false;               // being played right now
    bool completeRequested = false;  // Complete() arrived while busy
    bool from = false;               // a value tween's given value is its start
    bool mayUpdate = false;          // an update callback was set (it may have gone since)

    // The owner's life flag, kept valid by the watch in TweenExtras; null for no owner.
    const bool* ownerAlive = nullptr;
    NodeBody body;

    bool IsSequence() const { return std::holds_alternative<SequenceBody>(body); }
    bool OwnerAlive() const { return ownerAlive != nullptr && *ownerAlive; }
};
static_assert(sizeof(TweenNode) == 128, "a running tween's frame reads two cache lines");

// The part of a node that is read when a tween starts, calls back or is looked up by owner.
struct TweenExtras {
    TweenOwner owner{nullptr, {}};
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    NodeOrigin origin;
};

}  // namespace detail
}  // namespace engine
