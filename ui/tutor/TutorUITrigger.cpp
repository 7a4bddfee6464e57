#include "ui/tutor/TutorUITrigger.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"

using MyUtilites::EventManager;

void TutorUITrigger::Start() {
    WaitUnlessTouched();
}

void TutorUITrigger::OnEnable() {
    // Hiding the object stopped the wait for good; the first showing is Start's.
    if (!HasStarted()) return;
    _cor.reset();
    WaitUnlessTouched();
}

void TutorUITrigger::WaitUnlessTouched() {
    if (!GetEngine().GetInput().PointerHeld()) _cor = StartRoutine(Timeout());
}

engine::Routine TutorUITrigger::Timeout() {
    co_await engine::WaitForSeconds{_timeout};
    EventManager::EmitEvent(EventNames::SHOW_TUTOR_UI);
}

void TutorUITrigger::Update() {
    const engine::Input& input = GetEngine().GetInput();
    if (input.PointerReleased()) {
        if (_cor) _cor->Stop();
        _cor = StartRoutine(Timeout());
    } else if ((input.PointerHeld() || input.PointerPressed()) && _cor) {
        _cor->Stop();
        // Clearing the handle keeps the following held frames from emitting again.
        _cor.reset();
        EventManager::EmitEvent(EventNames::HIDE_TUTOR_UI);
    }
}
