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

// What a value tween reads, writes and moves between. `from` marks a tween whose given
// value is where it starts; the other end is then the value read when it starts.
template <TweenValue T>
struct ValueTarget {
    TweenGetter<T> get;
    TweenSetter<T> set;
    T given{};
    bool from = false;
    T start{};
    T end{};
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
    std::variant<std::monostate, ValueTarget<float>, ValueTarget<glm::vec2>, ValueTarget<glm::vec3>,
                 ValueTarget<glm::vec4>, ValueTarget<glm::quat>, SequenceBody>;

// A tween or a sequence, as the pool keeps it. What every frame reads of a running tween
// comes first, so that it shares the node's first cache lines.
struct TweenNode {
    std::uint32_t generation = 0;
    bool inUse = false;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool busy = false;               // being played right now
    bool completeRequested = false;  // Complete() arrived while busy
    std::uint32_t parent = kNoNode;  // the sequence it was added to

    float time = 0.0f;  // seconds played, delay included
    float delay = 0.0f;
    float duration = 0.0f;  // of one loop, for value tweens
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;

    TweenOwner owner{nullptr, {}};
    std::function<void()> onUpdate;
    NodeBody body;
    std::function<void()> onComplete;

    bool IsSequence() const { return std::holds_alternative<SequenceBody>(body); }
};

}  // namespace detail
}  // namespace engine
