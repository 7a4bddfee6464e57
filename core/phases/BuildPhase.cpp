#include "core/phases/BuildPhase.h"

#include "analytics/EventsAnalytics.h"
#include "core/cameras/CameraManager.h"
#include "core/saves/Saves.h"
#include "platform/engine/Engine.h"
#include "ui/popups/SmilePopup.h"

using MyUtilites::Saves::Saves;

namespace {

// Long enough for a full progress bar to register, short enough not to feel like a wait.
constexpr float kDoneBeatSeconds = 0.4f;

}  // namespace

SaverPhase* BuildPhase::CompleteSaverPhase() {
    // The flag is kept apart from the pointer so that a phase without a saver is searched once,
    // not on every call.
    if (!_saverLookedUp) {
        _saverLookedUp = true;
        _completeSaverPhase = GetComponent<SaverPhase>();
    }
    return _completeSaverPhase;
}

bool BuildPhase::IsCompleted() {
    // A saved completion settles the answer before the sub-phases or _typeComplete are looked at.
    if (SaverPhase* saver = CompleteSaverPhase(); saver != nullptr && saver->Load()) return true;
    bool children = true;
    for (BuildPhase* node : _nodes) {
        children = node->IsCompleted() && children;  // every sub-phase is asked, in order
    }
    switch (_typeComplete) {
        case TypeCompleteBuildPhase::FULL:
            return _selfCompleted && children;
        case TypeCompleteBuildPhase::ONLY_CHILD:
            // With no sub-phases this is true from the start, so such a phase ends during its own
            // Init.
            return children;
        case TypeCompleteBuildPhase::ONLY_SELF:
            return _selfCompleted;
    }
    return false;
}

void BuildPhase::InitNode(BuildPhase* host) {
    _parentPhase = host;
}

void BuildPhase::Init(const PhaseCallback& onCompleteCallback) {
    // Read first: a sub-phase that completes at once may end the plot and move the level on.
    const int level = Saves::CurrentLevel().Value();
    // A phase started with no one to tell (a test, a tool) simply ends.
    if (!onCompleteCallback.Empty()) _onCompleteCallback.Add(onCompleteCallback);
    // Done already (a resumed plot): its saved look stands, and it only passes the sequence on.
    if (IsCompleted()) {
        CheckComplete();
        return;
    }
    GetGameObject().SetActive(true);
    for (BuildPhase* node : _nodes)
        node->InitNode(this);
    for (engine::GameObject* object : _enableToStart) {
        if (object != nullptr) object->SetActive(true);
    }
    // A phase resumed past its first sub-phase shows its view before the one it resumes
    // at, as it did when that sub-phase was reached without stopping.
    const bool resumedInside = !_nodes.empty() && _nodes.front()->IsCompleted();
    if (resumedInside) InitCamera();
    // Sub-phases report their start before this one's; an end they bring about meanwhile
    // is reported after it.
    _starting = true;
    InitNextSubPhase(this);
    _starting = false;
    if (!resumedInside) InitCamera();
    ReportPhase(true, level);
    if (_endedWhileStarting) {
        _endedWhileStarting = false;
        ReportPhase(false, level);
    }
}

engine::VirtualCamera* BuildPhase::ViewLeft() const {
    for (size_t i = _nodes.size(); i-- > 1;) {
        if (engine::VirtualCamera* view = _nodes[i]->ViewLeft()) return view;
    }
    if (_camera != nullptr) return _camera;
    return _nodes.empty() ? nullptr : _nodes.front()->ViewLeft();
}

void BuildPhase::InitCamera() {
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetCamera(_camera);
}

void BuildPhase::InitNextSubPhase(BuildPhase*) {
    BuildPhase* next = GetNextItemPhase(_currentNodePhase, _nodes);
    // Sub-phases done already are passed over unstarted: started, they would run their
    // start-up and take the camera before handing on to the next.
    while (next != nullptr && next->IsCompleted()) {
        _currentNodePhase = next;
        next = GetNextItemPhase(next, _nodes);
    }
    if (next != nullptr) {
        _currentNodePhase = next;
        next->Init(
            PhaseCallback::Bind(static_cast<BuildPhase*>(this), &BuildPhase::InitNextSubPhase));
        return;
    }
    if (!IsCompleted()) return;
    if (_showPopup) {
        EndPhaseWithThumbsUp();
    } else {
        EndPhase(this);
    }
}

BuildPhase* BuildPhase::GetNextItemPhase(BuildPhase* completePhase,
                                         const std::vector<BuildPhase*>& source) {
    // The first entry is returned even if already complete: a base phase without sub-phases then
    // ends within its Init or after its popup, and its callback resumes the search.
    if (completePhase == nullptr && !source.empty()) return source.front();
    for (size_t i = 0; i + 1 < source.size(); ++i) {
        if (source[i] == completePhase && !source[i + 1]->IsCompleted()) return source[i + 1];
    }
    // Reached when the neighbour is complete or there is none. With three phases, the first just
    // finished and the second already saved, the loop above finds nothing and this scan returns
    // the third. It also picks up phases left open earlier in the list.
    for (BuildPhase* phase : source) {
        if (!phase->IsCompleted()) return phase;
    }
    return nullptr;
}

void BuildPhase::EndPhase(BuildPhase*) {
    // Read first: completing the plot's last phase moves the level on to the next plot.
    const int level = Saves::CurrentLevel().Value();
    for (engine::GameObject* object : _disableAfteComplete) {
        if (object != nullptr) object->SetActive(false);
    }
    _selfCompleted = true;
    if (_starting) {
        _endedWhileStarting = true;
        CheckComplete();
        return;
    }
    // Reported before it is saved: the report is in the store when the saved phase reaches
    // the disk, in the same write, so a crash leaves no saved phase unreported.
    ReportPhase(false, level);
    CheckComplete();
}

void BuildPhase::CheckComplete() {
    // A FULL phase whose own work ends first stops here, unsaved and without calling back. When
    // its last sub-phase completes, InitNextSubPhase calls EndPhase again and this test passes.
    if (!IsCompleted()) return;
    TrySaveComplete();
    // Handlers may start other phases that add to this list: call the list as it stands,
    // then drop exactly those handlers.
    const auto handlers = _onCompleteCallback;
    _onCompleteCallback.Clear();
    handlers.Invoke(this);
}

void BuildPhase::EndPhasePopup(BuildPhase* completed, const std::function<void()>& preComplete,
                               float normalOffsetpopupSmile, float delayEnPhase) {
    if (preComplete) preComplete();
    if (SmilePopup* smile = SmilePopup::Instance())
        smile->ShowPopupScreenPosition(normalOffsetpopupSmile, TypeSmile::THUMBSUP);
    StartRoutine(EndAfter(completed, delayEnPhase));
}

void BuildPhase::EndPhaseWithThumbsUp(const std::function<void()>& preComplete) {
    EndPhasePopup(this, preComplete, kThumbsUpHeight, kThumbsUpSeconds);
}

engine::Routine BuildPhase::EndAfter(BuildPhase* completed, float delaySeconds) {
    co_await engine::WaitForSeconds{delaySeconds};
    EndPhase(completed);
}

void BuildPhase::EndPhaseAfterDoneBeat() {
    StartRoutine(EndAfter(this, kDoneBeatSeconds));
}

void BuildPhase::TrySaveComplete() {
    if (SaverPhase* saver = CompleteSaverPhase()) saver->Save();
}

void BuildPhase::DebugComplete() {
    EndPhase(this);
}

void BuildPhase::ReportPhase(bool started, int level) const {
    EventsAnalytics* analytics = EventsAnalytics::Instance();
    // Phases left at EMPTY are not reported.
    if (analytics == nullptr || _eventAnalitycsID == TypeEventID::EMPTY) return;
    if (started) {
        analytics->PhaseStarted(level, _eventAnalitycsID);
    } else {
        analytics->PhaseFinished(level, _eventAnalitycsID);
    }
}
