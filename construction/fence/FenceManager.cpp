#include "construction/fence/FenceManager.h"

#include <algorithm>

#include "construction/fence/FenceComposite.h"
#include "construction/kit/PoseTweens.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "input/BaseGameCursor.h"
#include "input/BasePointCuriosity.h"
#include "platform/engine/Engine.h"

using MyUtilites::EventManager;

namespace {

// How often the watcher looks, and how long the tool takes to shrink away at the end.
constexpr float kWatchSeconds = 1.0f;
constexpr float kToolShrinkSeconds = 0.3f;

}  // namespace

void FenceManager::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    _fences = GetGameObject().GetComponentsInChildren<FenceComposite>(true);
    for (FenceComposite* run : _fences) {
        // A run subscribes to section completions in OnEnable, so one left inactive would not hear
        // its sections.
        run->GetGameObject().SetActive(true);
        run->Init();
    }
    EventManager::EmitEvent(EventNames::FENCE_MANAGER_INITED, *this);
    if (_cursor != nullptr) {
        if (_curiosity != nullptr) _curiosity->Init(&_cursor->GetTransform(), _camera);
        _cursor->StartHandler();
    }
    StartRoutine(WatchCompletion());
}

bool FenceManager::Complete() {
    // Lets the question be asked before Init has filled the list.
    if (_fences.empty()) _fences = GetGameObject().GetComponentsInChildren<FenceComposite>(true);
    return std::all_of(_fences.begin(), _fences.end(),
                       [](const FenceComposite* run) { return run->Complete(); });
}

void FenceManager::OnEnable() {
    _onCompositeComplete.Enable();
}

void FenceManager::OnDisable() {
    _onCompositeComplete.Disable();
}

void FenceManager::OnCompositeComplete(const MyUtilites::Payload& payload) {
    OnCompleteFenceComposite(payload.As<FenceComposite>());
}

void FenceManager::OnCompleteFenceComposite(FenceComposite*) {
    // Which run reported does not matter, because TryFinish asks them all again.
    TryFinish();
}

bool FenceManager::TryFinish() {
    if (_didEventEndPhase) return true;
    if (!Complete()) return false;
    // Set before the event and EndPhase, so a check made from inside their handlers returns at
    // once instead of ending the phase again.
    _didEventEndPhase = true;
    if (_cursor != nullptr) {
        engine::GameObject* tool = &_cursor->GetGameObject();
        pose_tweens::ScaleTo(*this, tool->GetTransform(), glm::vec3(0.0f), kToolShrinkSeconds)
            .SetEase(engine::Ease::InOutBounce)
            .OnComplete([tool] { tool->SetActive(false); });
    }
    // Does not wait for the shrink tween: the phase ends in this same call, and the tool is
    // switched off when its tween completes.
    EventManager::EmitEvent(EventNames::FENCE_FULL_COMPLETE, *this);
    EndPhase(this);
    return true;
}

engine::Routine FenceManager::WatchCompletion() {
    // Checks before the first wait, so a fence that is already complete ends without the
    // one-second delay. After the event route has ended the phase, the next look returns true and
    // stops the loop.
    while (!TryFinish())
        co_await engine::WaitForSeconds{kWatchSeconds};
}

void FenceManager::CreateShadow() {
    for (FenceComposite* run : GetGameObject().GetComponentsInChildren<FenceComposite>(true))
        run->CreateShadow(_shadowMaterial);
}
