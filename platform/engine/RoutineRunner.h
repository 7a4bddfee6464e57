#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace engine {

// Owns the running routines and resumes each when its wait is over. Routines belong to an
// owner: they are dropped, without being resumed again, once the owner is gone or asks to
// stop them.
class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : _time(time) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Routine routine, const void* ownerKey, LifeWatch owner);
    void StopAll(const void* ownerKey);

    // The frame loop's resumption points (Engine.h gives their order).
    void ResumeAfterPhysicsStep();
    void ResumeTimedAndConditions();
    void ResumeEndOfFrame();

    int RunningCount() const;

private:
    struct Entry {
        Routine::Handle top;
        std::coroutine_handle<> leaf;
        RoutineWait wait;
        const void* ownerKey = nullptr;
        LifeWatch owner;
        std::shared_ptr<bool> running;
    };

    bool Ready(const Entry& entry, RoutineWait::Kind pass) const;
    void Resume(Entry& entry);
    void ResumeReady(RoutineWait::Kind pass);
    void Finish(Entry& entry);
    void Compact();

    const Time& _time;
    std::vector<std::unique_ptr<Entry>> _entries;
    bool _needsCompaction = false;
};

}  // namespace engine
