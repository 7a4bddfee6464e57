#include "construction/house/House.h"

#include <algorithm>

#include "construction/house/HouseAnimation.h"
#include "construction/house/HouseStage.h"
#include "construction/house/TimerBuilding.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "core/saves/Saves.h"
#include "core/session/GameConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/MeshRenderer.h"

using MyUtilites::EventManager;

namespace {

// Debug keys, coded by their lower-case character.
constexpr engine::KeyCode kSmearKey = 's';
constexpr engine::KeyCode kBuildKey = 'b';

// Recurses because each object has its own active flag, so switching on the parent alone would
// leave children that were switched off hidden.
void ActivateAll(engine::GameObject& object) {
    object.SetActive(true);
    for (engine::Transform* child : object.GetTransform().Children())
        ActivateAll(child->GetGameObject());
}

}  // namespace

void House::Init(const PhaseCallback& onCompleteCallback) {
    _currentStages = 0;
    BuildPhase::Init(onCompleteCallback);
    _timer = GetComponent<TimerBuilding>();
    if (_timer != nullptr) _timer->Init(TimerBuilding::Clock::now());
    // Each stage tells the house when it is done; the handlers go with the stages'
    // completion, so a house started again hears each stage once more.
    for (HouseStage* stage : _stages) {
        // Covers both a null stage and a stage without a phase; neither gets a handler.
        if (BuildPhase* phase = stage != nullptr ? stage->Phase() : nullptr) {
            phase->OnCompleteCallback().Add(PhaseCallback::Bind(this, &House::OnStageComplete));
        }
    }
}

void House::OnStageComplete(BuildPhase*) {
    // Checked before counting. With three stages, the first two completions raise the counter to 1
    // and 2; the third finds it at 2, the last index, and ends the house without raising it
    // further.
    if (PlayEndAnimationComplete()) {
        InitNextStage();
        return;
    }
    ++_currentStages;
}

void House::InitNextStage() {
    EndPhaseWithThumbsUp(
        [this] { EventManager::EmitEvent(EventNames::BRICK_IN_STAGE_ALL_TOOK_ALIGNED, *this); });
}

void House::EnableHouse() {
    ActivateAll(GetGameObject());
    for (engine::MeshRenderer* renderer :
         GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // A renderer has its own enabled flag besides its object's active one, so both must be set
        // for it to draw.
        renderer->SetEnabled(true);
    }
}

void House::DisabelStagesAfterToBuild() {
    const int from = MyUtilites::Saves::Saves::NextStageToBuild().Value();
    // With five stages and a saved value of 2, stages 2, 3 and 4 go off. A negative value counts
    // as 0, and one of 5 or more leaves all of them as they are.
    for (int i = std::max(from, 0); i < static_cast<int>(_stages.size()); ++i) {
        if (HouseStage* stage = _stages[static_cast<size_t>(i)]) {
            stage->GetGameObject().SetActive(false);
        }
    }
}

bool House::PlayEndAnimationComplete() const {
    return !_stages.empty() && _currentStages == static_cast<int>(_stages.size()) - 1;
}

void House::OnEnable() {
    _subscriptions.Enable();
}

void House::OnDisable() {
    _subscriptions.Disable();
}

void House::OnShowFocus() {
    _enableControllerMove = false;
}

void House::OnHideFocus() {
    _enableControllerMove = true;
}

void House::Update() {
    const GameConfig* config = GameConfig::Instance();
    if (config == nullptr || !config->DebugTools()) return;
    const engine::Input& input = GetEngine().GetInput();
    if (input.KeyPressed(kSmearKey)) {
        EventManager::EmitEvent(EventNames::COMPLETE_IN_STAGE_ALL_SMEAR_SOLUTION, *this);
    }
    if (input.KeyPressed(kBuildKey)) BuildAllAtOnce();
}

void House::BuildAllAtOnce() {
    if (_currentStages < static_cast<int>(_stages.size())) {
        if (HouseStage* stage = _stages[static_cast<size_t>(_currentStages)]) {
            stage->GetGameObject().SetActive(false);
        }
    }
    if (HouseAnimation* rows = GetComponent<HouseAnimation>()) rows->StartAnimationRows();
    EventManager::EmitEvent(EventNames::ON_COMPLETE_WALL, *this);
    // The whole house built: every stage left ends now, each starting the next as it ends,
    // so the house ends as its last stage ends it and the plot goes on to its next phase.
    // (Hiding the stage alone left the plot waiting for a wall no one could lay.)
    for (size_t i = static_cast<size_t>(std::max(_currentStages, 0)); i < _stages.size(); ++i) {
        if (BuildPhase* phase = _stages[i] != nullptr ? _stages[i]->Phase() : nullptr) {
            if (!phase->IsCompleted()) phase->DebugComplete();
        }
    }
}
