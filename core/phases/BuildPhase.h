#pragma once

#include <functional>
#include <vector>

#include "analytics/TypeEventID.h"
#include "core/events/Multicast.h"
#include "core/phases/SaverPhase.h"
#include "core/phases/TypeCompleteBuildPhase.h"
#include "platform/engine/Component.h"

namespace engine {
class VirtualCamera;
}

class BasePointCuriosity;
class BuildPhase;
using PhaseCallback = MyUtilites::Callback<BuildPhase*>;

// Base of every construction job. A phase may hold sub-phases, run in order; it completes
// by its own work, its sub-phases or both (_typeComplete), and a SaverPhase beside it
// remembers the completion across runs.
class BuildPhase : public engine::Component {
public:
    virtual bool IsCompleted();
    virtual void InitNode(BuildPhase* host);
    // Starts the phase; the callback is called once per completion, with this phase. A phase
    // complete already does no start-up: it calls the callback at once.
    virtual void Init(const PhaseCallback& onCompleteCallback);
    virtual void InitCamera();
    virtual void InitNextSubPhase(BuildPhase* parentPhase);
    virtual void CheckComplete();
    // The phase's own work is done.
    virtual void EndPhase(BuildPhase* completed);
    // Shows the thumbs-up popup, then ends the phase after delayEnPhase seconds.
    virtual void EndPhasePopup(BuildPhase* completed, const std::function<void()>& preComplete,
                               float normalOffsetpopupSmile, float delayEnPhase);
    // As a job's phase ends: the thumbs-up at kThumbsUpHeight, and the end kThumbsUpSeconds
    // later.
    void EndPhaseWithThumbsUp(const std::function<void()>& preComplete = nullptr);
    static constexpr float kThumbsUpHeight = 0.75f;
    static constexpr float kThumbsUpSeconds = 1.2f;
    virtual void TrySaveComplete();
    virtual void DebugComplete();

    // The view the phase's run leaves live once done: the last one it and its sub-phases
    // make live, in the order they start (a phase's own view right after its first
    // sub-phase's), or none.
    engine::VirtualCamera* ViewLeft() const;

    SaverPhase* CompleteSaverPhase();
    MyUtilites::Multicast<BuildPhase*>& OnCompleteCallback() { return _onCompleteCallback; }
    BuildPhase* ParentPhase() const { return _parentPhase; }
    BuildPhase* CurrentNodePhase() const { return _currentNodePhase; }
    bool SelfCompleted() const { return _selfCompleted; }

    // The next phase to start after completePhase: the first one at the beginning, then the
    // next incomplete one.
    static BuildPhase* GetNextItemPhase(BuildPhase* completePhase,
                                        const std::vector<BuildPhase*>& source);

    TypeCompleteBuildPhase _typeComplete = TypeCompleteBuildPhase::FULL;
    std::vector<engine::GameObject*> _enableToStart;
    std::vector<engine::GameObject*> _disableAfteComplete;
    std::vector<BuildPhase*> _nodes;
    // The view shown while the phase runs, or none.
    engine::VirtualCamera* _camera = nullptr;
    // The follow point a cursor phase aims its camera at its tool with, or none.
    BasePointCuriosity* _curiosity = nullptr;
    bool _showPopup = false;
    TypeEventID _eventAnalitycsID = TypeEventID::EMPTY;

protected:
    // Reports carry the level number of the phase's own plot, read as the phase starts or ends.
    void ReportPhase(bool started, int level) const;
    // Ends the phase a beat after its last piece of work, so the player sees the job's
    // progress full before the display goes with the job.
    void EndPhaseAfterDoneBeat();

    BuildPhase* _parentPhase = nullptr;
    BuildPhase* _currentNodePhase = nullptr;
    MyUtilites::Multicast<BuildPhase*> _onCompleteCallback;
    bool _selfCompleted = false;

private:
    engine::Routine EndAfter(BuildPhase* completed, float delaySeconds);

    SaverPhase* _completeSaverPhase = nullptr;
    bool _saverLookedUp = false;
    // Set while Init starts the sub-phases, and when the phase ended meanwhile.
    bool _starting = false;
    bool _endedWhileStarting = false;
};

// A phase that drives a game cursor under the player's finger.
class BaseGameCursor;
class BuildPhaseCursor : public BuildPhase {
public:
    BaseGameCursor* _cursor = nullptr;
};
