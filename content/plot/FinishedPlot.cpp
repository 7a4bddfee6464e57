#include "content/plot/FinishedPlot.h"

#include "construction/interior/ConsumerLoad.h"
#include "core/phases/BuildingManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/StillMerge.h"

namespace content {

void FinishedPlot::Start() {
    const auto* manager = GetComponent<BuildingManager>();
    if (manager != nullptr && manager->IsFinished()) StartRoutine(FinishAtEndOfFrame());
}

void FinishedPlot::OnEnable() {
    _onEnd.Enable();
}

void FinishedPlot::OnDisable() {
    _onEnd.Disable();
}

void FinishedPlot::OnEndBuildManager(const MyUtilites::Payload& payload) {
    if (payload.As<BuildingManager>() == GetComponent<BuildingManager>()) {
        StartRoutine(FinishAtEndOfFrame());
    }
}

void FinishedPlot::HideWhatNobodySees() {
    for (engine::GameObject* room : _closedIn)
        engine::HideRenderers(*room);
    if (_placeMarks != nullptr) engine::HideRenderers(GetGameObject(), _placeMarks.get());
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
