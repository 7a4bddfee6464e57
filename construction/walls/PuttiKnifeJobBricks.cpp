#include "construction/walls/PuttiKnifeJobBricks.h"

#include "input/BaseGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/tween/TransformTweens.h"

namespace {

// A look shrinks away and the next grows in, this long each.
constexpr float kLookSeconds = 0.3f;
// The knock: up by this much (local) and back, each way this long.
constexpr float kKnockHeight = 0.3f;
constexpr float kKnockSeconds = 0.1f;
// The tool retires by shrinking away this long.
constexpr float kRetireSeconds = 1.0f;

void Show(engine::Transform* look, bool shown) {
    if (look != nullptr) look->GetGameObject().SetActive(shown);
}

}  // namespace

void PuttiKnifeJobBricks::Awake() {
    // Taken before a wall has moved the tool; ParentEndPhase returns it to this world position.
    _startposition = GetTransform().Position();
}

void PuttiKnifeJobBricks::OnEnable() {
    _subscriptions.Enable();
}

void PuttiKnifeJobBricks::OnDisable() {
    _subscriptions.Disable();
}

void PuttiKnifeJobBricks::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    if (_parentPhase != nullptr) {
        _parentPhase->OnCompleteCallback().Add(
            PhaseCallback::Bind(this, &PuttiKnifeJobBricks::ParentEndPhase));
    }
    // A tool that retired from an earlier wall had shrunk to nothing: it grows back whole.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    // Animated looks start at zero scale so that the first one can grow in. Without animation the
    // trigger is switched on here, because that path of UpdateRenderState leaves it alone.
    if (_enableScaleAnimations) {
        for (engine::Transform* look : _renderState) {
            if (look != nullptr) look->SetLocalScale(glm::vec3(0.0f));
        }
    } else {
        SetTrigger(true);
        for (engine::Transform* look : _renderState)
            Show(look, false);
    }
    UpdateRenderState(TypeState::SOLUTION);
    SetSteering(true);
}

engine::Transform* PuttiKnifeJobBricks::Look(TypeState state) const {
    const auto index = static_cast<size_t>(state);
    return index < _renderState.size() ? _renderState[index] : nullptr;
}

void PuttiKnifeJobBricks::UpdateRenderState(TypeState state) {
    // The check is on the look being left, not on the one asked for. With no looks at all, _state
    // stays unchanged.
    if (static_cast<size_t>(_state) >= _renderState.size()) return;
    // Read before _state is overwritten, or the old look would be lost and never shrink.
    engine::Transform* previous = Look(_state);
    _state = state;
    engine::Transform* next = Look(state);
    if (!_enableScaleAnimations) {
        // Hiding comes first because both may be the same look, as when SOLUTION follows SOLUTION;
        // the other order would leave it hidden.
        Show(previous, false);
        Show(next, true);
        return;
    }
    // While the look changes the tool neither moves nor touches a place.
    SetSteering(false);
    SetTrigger(false);
    // Second half of the change. The trigger returns as growth begins, about 0.3 s after the
    // change started, and the cursor when it ends, at about 0.6 s.
    const auto grow = [self = HandleOf<PuttiKnifeJobBricks>(), previous, next] {
        PuttiKnifeJobBricks* tool = self.Get();
        if (tool == nullptr) return;
        tool->SetTrigger(true);
        Show(previous, false);
        Show(next, true);
        // Nothing will grow, so no tween would end and hand the cursor back; it is done here.
        if (next == nullptr) {
            tool->SetSteering(true);
            return;
        }
        engine::TweenLocalScale(*next, glm::vec3(1.0f), kLookSeconds)
            .SetEase(engine::Ease::InOutBounce)
            .OnComplete([self] {
                if (PuttiKnifeJobBricks* grown = self.Get()) grown->SetSteering(true);
            });
    };
    // With no old look to shrink, growth starts at once.
    if (previous == nullptr) {
        grow();
        return;
    }
    engine::TweenLocalScale(*previous, glm::vec3(0.0f), kLookSeconds)
        .SetEase(engine::Ease::InOutBounce)
        .OnComplete(grow);
}

void PuttiKnifeJobBricks::PlayTookAnimation() {
    if (_state != TypeState::BRICK_ALLIGN || _isPlayTookAnimation) return;
    engine::Transform* look = Look(_state);
    if (look == nullptr) return;
    _isPlayTookAnimation = true;
    // The running flag protects this reading. A second knock begun while the look was 0.15 up
    // would take that as its rest, and the look would end 0.15 too high.
    const glm::vec3 rest = look->LocalPosition();
    engine::TweenLocalPosition(*look, rest + glm::vec3(0.0f, kKnockHeight, 0.0f), kKnockSeconds)
        .OnComplete([self = HandleOf<PuttiKnifeJobBricks>(), look, rest] {
            // The way back starts only after the rise has ended, so a knock takes 0.2 s in all,
            // and the flag is cleared at its very end.
            engine::TweenLocalPosition(*look, rest, kKnockSeconds).OnComplete([self] {
                if (PuttiKnifeJobBricks* tool = self.Get()) tool->_isPlayTookAnimation = false;
            });
        });
}

void PuttiKnifeJobBricks::ParentEndPhase(BuildPhase* parent) {
    // The cursor is stopped first, so that it does not drag the tool along while it shrinks.
    SetSteering(false);
    ToZeroScale(
        [this] {
            GetTransform().SetPosition(_startposition);
            _selfCompleted = false;
            // Put away until a wall starts it again: it hears no later wall's lines.
            GetGameObject().SetActive(false);
        },
        kRetireSeconds);
    // Init adds this hook each time it runs, so it is taken off here; otherwise a second wall
    // under the same parent would retire the tool twice. This happens at once, not after the
    // shrinking.
    if (parent != nullptr) {
        parent->OnCompleteCallback().Remove(
            PhaseCallback::Bind(this, &PuttiKnifeJobBricks::ParentEndPhase));
    }
}

// The trigger goes off when the shrinking ends, just before the callback, which may be empty.
void PuttiKnifeJobBricks::ToZeroScale(const std::function<void()>& callback, float _timeAnimation) {
    engine::TweenLocalScale(GetTransform(), glm::vec3(0.0f), _timeAnimation)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, callback] {
            SetTrigger(false);
            if (callback) callback();
        });
}

// Grows from whatever scale the tool has now. The trigger is on again before the callback runs.
void PuttiKnifeJobBricks::FromZeroScale(const std::function<void()>& callback) {
    engine::TweenLocalScale(GetTransform(), glm::vec3(1.0f), kLookSeconds)
        .SetEase(engine::Ease::InOutBounce)
        .OnComplete([this, callback] {
            SetTrigger(true);
            if (callback) callback();
        });
}

void PuttiKnifeJobBricks::SetSteering(bool on) {
    // Recorded even without a cursor, so Steerable() still tells what was last asked for.
    _steerable = on;
    if (_cursor == nullptr) return;
    if (on) {
        _cursor->StartHandler();
    } else {
        _cursor->StopHandler();
    }
}

void PuttiKnifeJobBricks::SetTrigger(bool on) {
    if (_collider != nullptr) _collider->SetEnabled(on);
}
