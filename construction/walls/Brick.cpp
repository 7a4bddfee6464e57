#include "construction/walls/Brick.h"

#include <glm/gtc/quaternion.hpp>

#include "construction/kit/HitFeedback.h"
#include "construction/walls/BrickWall.h"
#include "construction/walls/PuttiKnifeJobBricks.h"
#include "construction/walls/SolutionPiece.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/tween/TransformTweens.h"
#include "platform/log/Log.h"

namespace {

// A flying brick lands this long after it leaves the tool, turned off square by 10 to 20
// degrees either way until the tool knocks it straight.
constexpr float kFlightSeconds = 1.0f;
constexpr float kMinLandingTurn = 10.0f;
constexpr float kMaxLandingTurn = 20.0f;

}  // namespace

void Brick::Init(BrickWall* wall) {
    _wall = wall;
    Show(false, false, false, false);
}

void Brick::Show(bool model, bool trigger, bool marker, bool mortar) {
    if (_render != nullptr) _render->GetGameObject().SetActive(model);
    if (_collider != nullptr) _collider->SetEnabled(trigger);
    if (_ui != nullptr) _ui->SetActive(marker);
    if (_solution != nullptr) _solution->GetGameObject().SetActive(mortar);
}

void Brick::SetState(TypeStateBrick state) {
    _currentState = state;
    switch (state) {
        case TypeStateBrick::DISABLE:
            Show(false, false, false, false);
            return;
        case TypeStateBrick::UI:
            Show(false, true, true, false);
            return;
        case TypeStateBrick::SOLUTION:
            Show(false, true, false, true);
            return;
        case TypeStateBrick::SMEAR:
            Show(false, true, false, true);
            if (_solution != nullptr) _solution->Smear();
            return;
        case TypeStateBrick::BRICK_FLY:
            Show(true, false, false, true);
            FlyIn();
            return;
        case TypeStateBrick::BRICK_PUTT:
            Show(true, true, false, true);
            return;
        case TypeStateBrick::BRICK_COMPLETE:
            Show(true, false, false, true);
            SnapStraight();
            return;
    }
    platform::Log::Error("Not found state");
}

void Brick::NextStage() {
    // Adding one relies on the enum values being consecutive in build order. The state is stored
    // before the wall is called, so the wall's check already sees the new step.
    SetState(static_cast<TypeStateBrick>(static_cast<int>(_currentState) + 1));
    if (_wall != nullptr) _wall->CheckStateCurrentLineBricks(this);
}

void Brick::OnTriggerStay(engine::Collider& other) {
    if (_collider == nullptr || !_collider->Enabled()) return;
    auto* knife = other.GetGameObject().GetComponentInParent<PuttiKnifeJobBricks>();
    if (knife == nullptr) return;
    _knife = knife;
    // A place is at most one step ahead of its line: it waits for the others.
    if (_wall != nullptr && _wall->CurrentState() == _currentState) {
        NextStage();
        AnswerPass();
    }
}

// The pass shows at once on the place: what it just got pops (the mortar, the knocked
// brick; a brick in flight is answer enough) and the wall's feedback plays.
void Brick::AnswerPass() {
    HitFeedback* feedback = _wall->Feedback();
    if (feedback == nullptr) return;
    engine::Transform* piece = nullptr;
    if (_currentState == TypeStateBrick::BRICK_COMPLETE) {
        piece = _render;
    } else if (_currentState != TypeStateBrick::BRICK_FLY && _solution != nullptr) {
        piece = &_solution->GetTransform();
    }
    feedback->Hit(GetTransform().Position(), piece);
}

void Brick::FlyIn() {
    if (_render == nullptr) return;
    engine::Transform& place = GetTransform();
    engine::Transform& model = *_render;
    model.SetParent(place.Parent(), true);
    model.SetLocalScale(place.LossyScale());
    // Without a known tool the flight starts from wherever the model already is.
    if (_knife != nullptr) {
        model.SetPosition(_knife->GetTransform().Position());
        model.SetRotation(_knife->GetTransform().Rotation());
    }
    engine::Random& random = GetEngine().GetRandom();
    const float side = random.Value() > 0.5f ? 1.0f : -1.0f;
    // The side and the size are drawn separately, so the turn lies in -20 to -10 or 10 to 20 and
    // the brick never lands almost straight. Side -1 with 14 gives -14 degrees.
    const float turn = side * random.Range(kMinLandingTurn, kMaxLandingTurn);
    const glm::quat landing =
        glm::angleAxis(glm::radians(turn), glm::vec3(0.0f, 1.0f, 0.0f)) * place.Rotation();
    engine::TweenRotation(model, landing, kFlightSeconds);
    // Both tweens last equally long, so this one alone reports the landing. The handle makes the
    // callback do nothing if the brick is gone by then.
    engine::TweenPosition(model, place.Position(), kFlightSeconds)
        .OnComplete([self = HandleOf<Brick>()] {
            if (Brick* brick = self.Get()) brick->NextStage();
        });
}

void Brick::SnapStraight() {
    if (_render != nullptr) {
        _render->SetParent(&GetTransform(), true);
        // Identity rotation and unit scale under the place make the model match it exactly. The
        // position needs no reset, because the flight ended on the place's own position.
        _render->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        _render->SetLocalScale(glm::vec3(1.0f));
    }
    if (_knife != nullptr) _knife->PlayTookAnimation();
}
