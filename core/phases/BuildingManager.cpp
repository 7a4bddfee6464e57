#include "core/phases/BuildingManager.h"

#include <algorithm>

#include "core/cameras/CameraManager.h"
#include "core/events/EventNames.h"
#include "core/session/Land.h"
#include "platform/engine/GameObject.h"

using MyUtilites::EventManager;

std::string BuildingManager::LAND_ID() const {
    const Land* land = GetComponent<Land>();
    return land != nullptr ? land->ID() : std::string();
}

void BuildingManager::Awake() {
    const auto firstIncomplete = std::find_if(
        _phases.begin(), _phases.end(), [](BuildPhase* phase) { return !phase->IsCompleted(); });
    // A phase complete by its sub-phases lacks its own flag when the game stopped between
    // their writes and its own: it gets it now, so the store holds every phase built.
    std::for_each(_phases.begin(), firstIncomplete,
                  [](BuildPhase* phase) { phase->TrySaveComplete(); });
    // Only the leading run of complete phases is dropped; later ones stay even if complete, and
    // NextPhase passes over them. With complete, open, complete, open, the last three are kept,
    // and finishing the second phase leads straight to the fourth.
    _phasesNotCompleted.assign(firstIncomplete, _phases.end());
    if (!_phasesNotCompleted.empty())
        EventManager::EmitEvent(EventNames::ON_START_BUILD_MANAGER, *this);
}

bool BuildingManager::IsFinished() const {
    // Asks the full list, not the remainder taken in Awake; a plot with no phases counts as
    // finished.
    return std::all_of(_phases.begin(), _phases.end(),
                       [](BuildPhase* phase) { return phase->IsCompleted(); });
}

void BuildingManager::Start() {
    if (_phasesNotCompleted.empty()) return;
    ShowViewLeftByFinishedPhases();
    _phasesNotCompleted.front()->Init(PhaseCallback::Bind(this, &BuildingManager::NextPhase));
}

// A resumed plot first shows the view its finished phases left, as a run that reached the
// phase it resumes at without stopping did; that phase's own view, if it has one, follows.
void BuildingManager::ShowViewLeftByFinishedPhases() const {
    CameraManager* cameras = CameraManager::Instance();
    if (cameras == nullptr) return;
    const auto finished = std::find(_phases.rbegin(), _phases.rend(), _phasesNotCompleted.front());
    for (auto phase = std::next(finished); phase != _phases.rend(); ++phase) {
        if (engine::VirtualCamera* view = (*phase)->ViewLeft()) {
            cameras->SetCamera(view);
            return;
        }
    }
}

void BuildingManager::OnEnable() {
    _onClickNextPhase.Enable();
}

void BuildingManager::OnDisable() {
    _onClickNextPhase.Disable();
}

void BuildingManager::NextPhase(BuildPhase* completePhase) {
    _currentPhase = BuildPhase::GetNextItemPhase(completePhase, _phasesNotCompleted);
    if (_currentPhase == nullptr) {
        EventManager::EmitEvent(EventNames::ON_END_BUILD_MANAGER, *this);
        return;
    }
    EventManager::EmitEvent(EventNames::PRE_INIT_NEXT_BUILD_PHASE, *_currentPhase);
    // Comes last because a phase that completes at once calls NextPhase again from inside Init,
    // and _currentPhase may have moved on by the time it returns.
    _currentPhase->Init(PhaseCallback::Bind(this, &BuildingManager::NextPhase));
}

void BuildingManager::OnClickNextPhase(const MyUtilites::Payload&) {
    // Every shown plot hears the debug panel; a finished one has nothing to move on from.
    if (IsFinished()) return;
    // The phase being built: the one NextPhase started last, or at the plot's first start,
    // which sets none, the first one left.
    BuildPhase* current = _currentPhase != nullptr      ? _currentPhase
                          : _phasesNotCompleted.empty() ? nullptr
                                                        : _phasesNotCompleted.front();
    if (current == nullptr) return;
    // Skipped as if built: remembered complete, in its finished look, and stopped, so that
    // its own end never moves the plot on a second time.
    current->OnCompleteCallback().Clear();
    current->TrySaveComplete();
    current->IsCompleted();
    current->GetGameObject().SetActive(false);
    NextPhase(current);
}
