#pragma once

#include <string>

#include "core/events/Subscription.h"
#include "core/phases/BuildPhase.h"

// A phase whose own work is done when a named event is emitted while it runs: the frame
// for rigs whose parts report their end on the event bus instead of ending a phase
// themselves (the second mortar rig ends with "SOLUTION_COMPLETE").
class EventBuildPhase : public BuildPhase {
public:
    void Init(const PhaseCallback& onCompleteCallback) override;
    void OnDisable() override;

    std::string _eventName;
    // Seconds between the event and the end of the phase, for what the event concluded
    // to be seen.
    float _delayEndPhase = 0.0f;

private:
    void OnEvent();
    engine::Routine EndLater();

    // Listens from Init until the event or until the phase is disabled.
    MyUtilites::Subscription _waiting = MyUtilites::On<&EventBuildPhase::OnEvent>(this, _eventName);
};
