#pragma once

#include "construction/walls/TypeStateBrick.h"
#include "platform/engine/Component.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

class PuttiKnifeJobBricks;
class SolutionPiece;
class BrickWall;

// One brick place of a wall. Each pass of the wall tool over it, while its line has caught
// up with it, moves it one step on: its marker shows, mortar is thrown on it, the mortar is
// smeared, a brick flies in from the tool, and the brick is knocked straight.
class Brick : public engine::Component {
public:
    // Remembers the wall; model, marker and mortar off, trigger off.
    void Init(BrickWall* wall);
    // Shows what the step shows (model, trigger, marker, mortar) and stores it.
    void SetState(TypeStateBrick state);
    // One step on, then the wall hears of it.
    void NextStage();
    TypeStateBrick CurrentState() const { return _currentState; }

    void OnTriggerStay(engine::Collider& other) override;

    // The brick's model, flown in from the tool and put back in place.
    engine::Transform* _render = nullptr;
    // The marker of an empty place waiting for mortar.
    engine::GameObject* _ui = nullptr;
    SolutionPiece* _solution = nullptr;
    // The trigger volume the tool touches.
    engine::Collider* _collider = nullptr;
    TypeStateBrick _currentState = TypeStateBrick::DISABLE;
    BrickWall* _wall = nullptr;
    // The tool that touched the place last.
    PuttiKnifeJobBricks* _knife = nullptr;

private:
    void Show(bool model, bool trigger, bool marker, bool mortar);
    void AnswerPass();
    void FlyIn();
    void SnapStraight();
};
