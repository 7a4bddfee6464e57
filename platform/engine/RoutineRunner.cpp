/*
 * Keeps a list of started coroutines and, at each resumption point of the frame, resumes those
 * whose recorded wait has come due. Resuming publishes the entry's wait and leaf slots and the
 * clock through a thread-local; an awaited object then calls MakeWait to turn itself into a due
 * time, frame or condition, and Suspend stores that in the slots for a later pass. Stopping just
 * clears a flag shared with the handle. The coroutine frame is destroyed afterwards, when a pass
 * or a resume finds the flag cleared, and the emptied entry is erased once the pass has ended.
 */
#include "platform/engine/RoutineRunner.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// The routine being resumed; waits record themselves into it. Routines only run on the
// main thread, but thread_local keeps engines of parallel tests apart.
struct Current {
    RoutineWait* wait = nullptr;
    std::coroutine_handle<>* leaf = nullptr;
    const Time* time = nullptr;
};
thread_local Current current;

// Saves what was current and puts it back, also when the resumed code throws. That matters when a
// routine starts another one: Start resumes the inner routine inside the outer one, whose next
// wait must again land in its own entry.
class CurrentScope {
public:
    CurrentScope(RoutineWait& wait, std::coroutine_handle<>& leaf, const Time& time)
        : _saved(current) {
        current = {&wait, &leaf, &time};
    }
    ~CurrentScope() { current = _saved; }

private:
    Current _saved;
};

const Time& CurrentTime() {
    if (current.time == nullptr) {
        throw std::logic_error("a routine waited without being started by the engine");
    }
    return *current.time;
}

}  // namespace

namespace detail {

void Suspend(std::coroutine_handle<> leaf, RoutineWait wait) {
    if (current.wait == nullptr) {
        throw std::logic_error("a routine waited without being started by the engine");
    }
    *current.leaf = leaf;
    *current.wait = std::move(wait);
}

RoutineWait MakeWait(const WaitForSeconds& wait) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    // The wait becomes an absolute time, so nothing counts down: 1.5 seconds asked for at 5.0
    // gives 6.5, and the first timed pass at or after 6.5 resumes it.
    w.until = CurrentTime().TimeSinceStart() + static_cast<double>(wait.seconds);
    return w;
}

RoutineWait MakeWait(const WaitForFrames& wait) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frames;
    // Three frames asked for in frame 10 give 13. Negative counts act as 0, which is due in the
    // next timed pass, even within the same frame.
    w.frame = CurrentTime().FrameCount() + std::max(wait.frames, 0);
    return w;
}

RoutineWait MakeWait(const WaitForPhysicsStep&) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::PhysicsStep;
    return w;
}

RoutineWait MakeWait(const WaitForEndOfFrame&) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::EndOfFrame;
    return w;
}

RoutineWait MakeWait(WaitUntil wait) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Condition;
    w.condition = std::move(wait.condition);
    return w;
}

}  // namespace detail

bool RoutineHandle::Running() const {
    const auto running = _running.lock();
    return running && *running;
}

// May be called from inside the routine itself, so the frame is not destroyed here.
void RoutineHandle::Stop() {
    if (const auto running = _running.lock()) *running = false;
}

RoutineRunner::~RoutineRunner() {
    for (auto& entry : _entries) {
        if (entry->top) entry->top.destroy();
    }
}

RoutineHandle RoutineRunner::Start(Routine routine, const void* ownerKey, LifeWatch owner) {
    auto entry = std::make_unique<Entry>();
    entry->top = routine.Release();
    entry->leaf = entry->top;
    entry->ownerKey = ownerKey;
    entry->owner = std::move(owner);
    entry->running = std::make_shared<bool>(true);
    RoutineHandle handle(entry->running);
    // The reference stays valid because the entry lives on the heap: the vector may grow if the
    // routine starts others while it is resumed below.
    Entry& started = *entry;
    _entries.push_back(std::move(entry));
    Resume(started);
    return handle;
}

void RoutineRunner::StopAll(const void* ownerKey) {
    for (auto& entry : _entries) {
        if (entry->ownerKey == ownerKey) *entry->running = false;
    }
    _needsCompaction = true;
}

bool RoutineRunner::Ready(const Entry& entry, RoutineWait::Kind pass) const {
    const RoutineWait& wait = entry.wait;
    // Physics and end-of-frame waits are due simply because their pass is running. The None pass
    // has to check time, frame or condition.
    if (pass != RoutineWait::Kind::None) return wait.kind == pass;
    switch (wait.kind) {
        case RoutineWait::Kind::Seconds:
            return _time.TimeSinceStart() >= wait.until;
        case RoutineWait::Kind::Frames:
            return _time.FrameCount() >= wait.frame;
        case RoutineWait::Kind::Condition:
            return !wait.condition || wait.condition();
        default:
            return false;
    }
}

void RoutineRunner::Resume(Entry& entry) {
    if (!*entry.running || !entry.owner.Alive()) {
        Finish(entry);
        return;
    }
    entry.wait = {};
    {
        CurrentScope scope(entry.wait, entry.leaf, _time);
        // Resumed through a copy, since Suspend overwrites entry.leaf while the coroutine runs.
        std::coroutine_handle<> leaf = entry.leaf;
        leaf.resume();
    }
    // The leaf may be an inner coroutine, so the outermost one decides whether the routine is
    // over.
    if (entry.top.done()) Finish(entry);
}

void RoutineRunner::ResumeReady(RoutineWait::Kind pass) {
    // Routines started during this pass wait for the next one.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *_entries[i];
        if (!entry.top) continue;
        if (!*entry.running || !entry.owner.Alive()) {
            Finish(entry);
        } else if (Ready(entry, pass)) {
            Resume(entry);
        }
    }
    Compact();
}

void RoutineRunner::ResumeAfterPhysicsStep() {
    ResumeReady(RoutineWait::Kind::PhysicsStep);
}

void RoutineRunner::ResumeTimedAndConditions() {
    ResumeReady(RoutineWait::Kind::None);
}

void RoutineRunner::ResumeEndOfFrame() {
    ResumeReady(RoutineWait::Kind::EndOfFrame);
}

// Call this only while the coroutine is suspended. The null top marks the entry for Compact and
// makes a second call harmless.
void RoutineRunner::Finish(Entry& entry) {
    if (entry.top) {
        entry.top.destroy();
        entry.top = {};
    }
    *entry.running = false;
    _needsCompaction = true;
}

// Runs after the pass loop, because erasing earlier would shift the indices it walks.
void RoutineRunner::Compact() {
    if (!_needsCompaction) return;
    _needsCompaction = false;
    std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return !e->top; });
}

int RoutineRunner::RunningCount() const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                          [](const auto& e) { return e->top && *e->running; }));
}

}  // namespace engine
