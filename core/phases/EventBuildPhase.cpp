#include "core/phases/EventBuildPhase.h"

void EventBuildPhase::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    if (!_selfCompleted) _waiting.Enable();
}

void EventBuildPhase::OnDisable() {
    _waiting.Disable();
}

void EventBuildPhase::OnEvent() {
    _waiting.Disable();
    StartRoutine(EndLater());
}

engine::Routine EventBuildPhase::EndLater() {
    if (_delayEndPhase > 0.0f) co_await engine::WaitForSeconds{_delayEndPhase};
    EndPhase(this);
}
