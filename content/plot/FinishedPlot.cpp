#include "content/plot/FinishedPlot.h"

#include "construction/interior/ConsumerLoad.h"
#include "core/phases/BuildingManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/StillMerge.h"

namespace content {

void FinishedPlot::Start() {
    const auto* manager = GetComponent<BuildingManager>();
    if (manager == nullptr) return;
    // A restored plot: what it shows of its built phases is there from its first frame.
    StartRoutine(manager->IsFinished() ? FinishAtEndOfFrame() : SettleAtEndOfFrame());
}

void FinishedPlot::OnEnable() {
    _subscriptions.Enable();
}

void FinishedPlot::OnDisable() {
    _subscriptions.Disable();
}

bool FinishedPlot::Mine(const MyUtilites::Payload& payload) const {
    const auto* component = payload.As<engine::Component>();
    return component != nullptr &&
           component->GetGameObject().GetComponentInParent<BuildingManager>() ==
               GetComponent<BuildingManager>();
}

void FinishedPlot::OnEndBuildManager(const MyUtilites::Payload& payload) {
    if (Mine(payload)) StartRoutine(FinishAtEndOfFrame());
}

void FinishedPlot::OnNextPhase(const MyUtilites::Payload& payload) {
    if (Mine(payload)) StartRoutine(SettleAtEndOfFrame());
}

void FinishedPlot::HideWhatNobodySees() {
    for (engine::GameObject* room : _closedIn)
        engine::HideRenderers(*room);
    if (_placeMarks != nullptr) engine::HideRenderers(GetGameObject(), _placeMarks.get());
}

engine::Routine FinishedPlot::SettleAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    if (_finished) co_return;
    _settledMerged.resize(_settled.size(), false);
    for (std::size_t i = 0; i < _settled.size(); ++i) {
        if (_settledMerged[i] || !_settled[i].phase->IsCompleted()) continue;
        _settledMerged[i] = true;
        for (engine::GameObject* part : _settled[i].parts) {
            if (_placeMarks != nullptr) engine::HideRenderers(*part, _placeMarks.get());
            engine::MergeStill(*part, "Settled");
        }
    }
}

engine::Routine FinishedPlot::FinishAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    if (_finished) co_return;
    _finished = true;
    HideWhatNobodySees();
    // The saved looks of finished phases (windows, furniture, the tree) take the place of
    // their default ones as they start, in the frame after: they merge once they have.
    std::vector<const engine::GameObject*> swapping;
    for (const ConsumerLoad* saved : GetGameObject().GetComponentsInChildren<ConsumerLoad>()) {
        swapping.push_back(&saved->GetGameObject());
        if (saved->_defaultSkin != nullptr) swapping.push_back(saved->_defaultSkin);
    }
    const engine::GameObject* merged =
        &engine::MergeStill(GetGameObject(), "Finished Plot", swapping);
    co_await engine::WaitForEndOfFrame{};
    HideWhatNobodySees();
    engine::MergeStill(GetGameObject(), "Finished Plot Looks", {&merged, 1});
}

}  // namespace content
