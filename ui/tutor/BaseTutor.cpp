/*
 * Runs one delayed hint through a single routine handle, _cor. ActivateListening replaces any
 * pending wait with a new DelayShow, which ends in Show; DiactivateListening stops the wait and
 * hides the container. Start leaves the hint in one of these two states, and completing the step
 * goes through the same pair.
 */
#include "ui/tutor/BaseTutor.h"

#include "core/session/GameConfig.h"
#include "platform/engine/Engine.h"

bool BaseTutor::EnableTutor() {
    const GameConfig* config = GameConfig::Instance();
    return config == nullptr || config->EnableTutor();
}

void BaseTutor::Start() {
    const auto& children = GetTransform().Children();
    _container = children.empty() ? nullptr : &children.front()->GetGameObject();
    Hide();
    if (!EnableTutor() || _container == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    if (_activateOnStart) {
        ActivateListening();
    } else {
        DiactivateListening();
    }
}

void BaseTutor::Update() {
    // A pending show is not cancelled: the hint comes back once the delay is over.
    const engine::Input& input = GetEngine().GetInput();
    if (_disableOnTouch && (input.PointerHeld() || input.PointerPressed())) Hide();
}

void BaseTutor::ActivateListening() {
    // An inactive object is not armed, and a wait already pending is then left as it was.
    if (!EnableTutor() || !GetGameObject().ActiveInHierarchy()) return;
    ClearCoroutine();
    _cor = StartRoutine(DelayShow());
}

void BaseTutor::DiactivateListening() {
    ClearCoroutine();
    Hide();
}

engine::Routine BaseTutor::DelayShow() {
    co_await engine::WaitForSeconds{_timeToShow};
    Show();
    // Dropping the handle makes Armed() false once the delay is over, and leaves ClearCoroutine
    // nothing to stop.
    _cor.reset();
}

void BaseTutor::Show() {
    if (EnableTutor() && _container != nullptr) _container->SetActive(true);
}

void BaseTutor::Hide() {
    if (EnableTutor() && _container != nullptr) _container->SetActive(false);
}

void BaseTutor::ClearCoroutine() {
    if (!_cor) return;
    _cor->Stop();
    _cor.reset();
}

void BaseTutor::OnComplete() {
    DiactivateListening();
}

void BaseTutor::OnUnComplete() {
    // With _showOnce at its default of true, undoing the step does nothing.
    if (!_showOnce) ActivateListening();
}
