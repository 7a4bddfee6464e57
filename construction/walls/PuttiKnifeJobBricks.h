#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "core/events/EventNames.h"
#include "core/events/Payload.h"
#include "core/events/Subscription.h"
#include "core/phases/BuildPhase.h"

namespace engine {
class Collider;
}

class BaseGameCursor;

// The wall tool (the putty knife), moved by the game cursor. Its look follows the line's
// step: mortar to throw, mortar to smear, a brick to lay, the knocking handle. It lasts as
// long as its parent phase: when that completes, the tool shrinks away and goes back where
// it started, ready for the next wall.
class PuttiKnifeJobBricks : public BuildPhase {
public:
    enum class TypeState { SOLUTION = 0, SMEAR = 1, BRICK = 2, BRICK_ALLIGN = 3 };

    void Init(const PhaseCallback& onCompleteCallback) override;
    void UpdateRenderState(TypeState state);
    // The knock that straightens a laid brick: only with the aligning look, one at a time.
    void PlayTookAnimation();
    void ParentEndPhase(BuildPhase* parent);
    void ToZeroScale(const std::function<void()>& callback, float _timeAnimation);
    void FromZeroScale(const std::function<void()>& callback);
    TypeState State() const { return _state; }
    // The cursor moves the tool (looks are changing while it is stopped).
    bool Steerable() const { return _steerable; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool _enableScaleAnimations = true;
    BaseGameCursor* _cursor = nullptr;
    // One look per TypeState.
    std::vector<engine::Transform*> _renderState;
    engine::Collider* _collider = nullptr;

private:
    // The line's steps, heard on the bus, and the look each asks for.
    void OnUi() { UpdateRenderState(TypeState::SOLUTION); }
    void OnSolution() { UpdateRenderState(TypeState::SMEAR); }
    void OnSmeared(const MyUtilites::Payload&) { UpdateRenderState(TypeState::BRICK); }
    void OnPutt() { UpdateRenderState(TypeState::BRICK_ALLIGN); }
    void OnAligned(const MyUtilites::Payload&) { UpdateRenderState(TypeState::SOLUTION); }
    engine::Transform* Look(TypeState state) const;
    void SetSteering(bool on);
    void SetTrigger(bool on);

    TypeState _state = TypeState::SOLUTION;
    bool _isPlayTookAnimation = false;
    bool _steerable = false;
    glm::vec3 _startposition{0.0f};

    MyUtilites::Subscriptions<5> _subscriptions{
        MyUtilites::On<&PuttiKnifeJobBricks::OnUi>(this, EventNames::COMPLETE_UI_ALL_BRICK),
        MyUtilites::On<&PuttiKnifeJobBricks::OnSolution>(
            this, EventNames::COMPLETE_SOLUTION_ALL_PLANE_BRICK),
        MyUtilites::On<&PuttiKnifeJobBricks::OnSmeared>(
            this, EventNames::COMPLETE_IN_STAGE_ALL_SMEAR_SOLUTION),
        MyUtilites::On<&PuttiKnifeJobBricks::OnPutt>(this, EventNames::BRICK_IN_STAGE_ALL_PUTT),
        MyUtilites::On<&PuttiKnifeJobBricks::OnAligned>(
            this, EventNames::BRICK_IN_STAGE_ALL_TOOK_ALIGNED),
    };
};
