#include "construction/fence/FenceComposite.h"

#include <algorithm>

#include "construction/fence/Fence.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/GameObject.h"

using MyUtilites::EventManager;

void FenceComposite::Init() {
    _fences = GetGameObject().GetComponentsInChildren<Fence>(true);
    _selfComplete = false;
    _cash = {_fences.begin(), _fences.end()};
    for (Fence* fence : _fences)
        fence->Init();
}

void FenceComposite::OnEnable() {
    _onFenceComplete.Enable();
}

void FenceComposite::OnDisable() {
    _onFenceComplete.Disable();
}

void FenceComposite::OnFenceComplete(const MyUtilites::Payload& payload) {
    OnCompleteFence(payload.As<Fence>());
}

void FenceComposite::OnCompleteFence(Fence* fence) {
    if (_selfComplete || !_cash.contains(fence)) return;
    if (!std::all_of(_fences.begin(), _fences.end(), [](const Fence* f) { return f->Complete(); }))
        return;
    // Set before the event goes out, so a listener that asks Complete() in its handler gets true.
    _selfComplete = true;
    EventManager::EmitEvent(EventNames::FENCE_COMPOSITE_COMPLETE, *this);
}

void FenceComposite::CreateShadow(const std::shared_ptr<engine::Material>& shadowMaterial) {
    // Searches the children afresh, so it works before Init has filled _fences.
    for (Fence* fence : GetGameObject().GetComponentsInChildren<Fence>(true))
        fence->CreateShadow(shadowMaterial);
}
