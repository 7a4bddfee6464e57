/*
 * Turns one named event into the end of a phase: Init subscribes, the first event unsubscribes and
 * starts the delayed ending, and disabling drops the subscription.
 */
#include "core/phases/EventBuildPhase.h"

#include "core/events/EventManager.h"

using MyUtilites::EventManager;

void EventBuildPhase::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    // A repeated Init must not subscribe twice, and without an event name there is nothing to wait
    // for.
    if (_waiting || _selfCompleted || _eventName.empty()) return;
    _waiting = true;
    EventManager::StartListening(_eventName, MyUtilites::Listen(this, &EventBuildPhase::OnEvent));
}

void EventBuildPhase::OnDisable() {
    StopWaiting();
}

void EventBuildPhase::OnEvent(const MyUtilites::Payload&) {
    // Unsubscribing first keeps a second event during the delay from starting another ending.
    StopWaiting();
    StartRoutine(EndLater());
}

engine::Routine EventBuildPhase::EndLater() {
    if (_delayEndPhase > 0.0f) co_await engine::WaitForSeconds{_delayEndPhase};
    EndPhase(this);
}

void EventBuildPhase::StopWaiting() {
    if (!_waiting) return;
    _waiting = false;
    EventManager::StopListening(_eventName, MyUtilites::Listen(this, &EventBuildPhase::OnEvent));
}
