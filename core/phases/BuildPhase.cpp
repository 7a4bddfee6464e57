/*
 * Runs a tree of phases depth first. Init starts the first sub-phase with InitNextSubPhase as its
 * callback, and each completion starts the next one until none is left. If IsCompleted then holds,
 * EndPhase sets the phase's own flag and CheckComplete saves and calls back, which moves the
 * parent on. A phase that still has work of its own waits there until something calls EndPhase.
 */
#include "core/phases/BuildPhase.h"

#include "analytics/EventsAnalytics.h"
#include "core/cameras/CameraManager.h"
#include "core/saves/Saves.h"
#include "platform/engine/Engine.h"
#include "ui/popups/SmilePopup.h"

using MyUtilites::Saves::Saves;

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
    GetGameObject().SetActive(true);
    for (BuildPhase* node : _nodes)
        node->InitNode(this);
    // A phase started with no one to tell (a test, a tool) simply ends.
    if (!onCompleteCallback.Empty()) _onCompleteCallback.Add(onCompleteCallback);
    for (engine::GameObject* object : _enableToStart) {
        if (object != nullptr) object->SetActive(true);
    }
    // With no current sub-phase yet, this starts the first one, whose whole Init runs before the
    // next line.
    InitNextSubPhase(this);
    InitCamera();
    ReportPhase(true, level);
}

void BuildPhase::InitCamera() {
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetCamera(_camera);
}

void BuildPhase::InitNextSubPhase(BuildPhase*) {
    if (BuildPhase* next = GetNextItemPhase(_currentNodePhase, _nodes)) {
        // Set before Init, because a sub-phase that completes at once re-enters this method, and
        // the search must then go on from it.
        _currentNodePhase = next;
        next->Init(
            PhaseCallback::Bind(static_cast<BuildPhase*>(this), &BuildPhase::InitNextSubPhase));
        return;
    }
    // Under FULL the sub-phases may be done while the phase's own work is not; a later EndPhase
    // finishes it.
    if (!IsCompleted()) return;
    if (_showPopup) {
        // The phase stays open for the 1.2 seconds the popup is given, as its own flag is set only
        // in EndPhase.
        EndPhasePopup(this, nullptr, 0.75f, 1.2f);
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
    // Must come before CheckComplete, since FULL and ONLY_SELF read this flag.
    _selfCompleted = true;
    CheckComplete();
    ReportPhase(false, level);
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

engine::Routine BuildPhase::EndAfter(BuildPhase* completed, float delaySeconds) {
    co_await engine::WaitForSeconds{delaySeconds};
    EndPhase(completed);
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
