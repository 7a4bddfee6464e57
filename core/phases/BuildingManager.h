#pragma once

#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "core/phases/BuildPhase.h"

// Runs a plot's top-level phases in order, resuming at the first one not saved complete.
class BuildingManager : public engine::Component {
public:
    std::string LAND_ID() const;

    // The completion callback of every top-level phase.
    void NextPhase(BuildPhase* completePhase);
    // The debug panel's skip: the phase being built is taken as built and the next starts.
    void OnClickNextPhase(const MyUtilites::Payload& buttonSender);

    // Every top-level phase is complete.
    bool IsFinished() const;

    BuildPhase* CurrentPhase() const { return _currentPhase; }
    const std::vector<BuildPhase*>& PhasesNotCompleted() const { return _phasesNotCompleted; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<BuildPhase*> _phases;

private:
    void ShowViewLeftByFinishedPhases() const;

    std::vector<BuildPhase*> _phasesNotCompleted;
    BuildPhase* _currentPhase = nullptr;
    MyUtilites::Subscription _onClickNextPhase =
        MyUtilites::On<&BuildingManager::OnClickNextPhase>(this, EventNames::CLICK_NEXT_PHASE);
};
