#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "core/phases/BuildPhase.h"

class HouseStage;
class PuttyKnife;
class TimerBuilding;

// The house root phase: its sub-phases are the house's stages (the walls laid by hand, the
// walls raised by themselves), run in order. When the last stage completes, the house ends
// with the thumbs-up popup (InitNextStage). Debug keys, only with the developer's tools on:
// S pushes the wall tool on to its brick look, B raises the whole house at once.
class House : public BuildPhase {
public:
    void Init(const PhaseCallback& onCompleteCallback) override;
    // Ends the house with the thumbs-up popup, after telling the wall tool the last line
    // is aligned.
    void InitNextStage();
    // Activates the house and everything beneath it, renderers included.
    void EnableHouse();
    // Deactivates every stage from Saves.NextStageToBuild on.
    void DisabelStagesAfterToBuild();
    // The current stage is the last one.
    bool PlayEndAnimationComplete() const;
    int CurrentStage() const { return _currentStages; }
    bool EnableControllerMove() const { return _enableControllerMove; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::vector<HouseStage*> _stages;
    PuttyKnife* _putt = nullptr;

private:
    void OnStageComplete(BuildPhase* stage);
    void OnShowFocus();
    void OnHideFocus();
    void BuildAllAtOnce();

    int _currentStages = 0;
    glm::vec3 _lastMousePosition{0.0f};
    bool _enableControllerMove = true;
    engine::Transform* _pointMouseMover = nullptr;
    TimerBuilding* _timer = nullptr;
    MyUtilites::Subscriptions<2> _subscriptions{
        MyUtilites::On<&House::OnShowFocus>(this, EventNames::SHOW_PANEL_UI_FOCUS),
        MyUtilites::On<&House::OnHideFocus>(this, EventNames::HIDE_PANEL_UI_FOCUS),
    };
};
