#include "ui/tutor/TutorInputWait.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"

using MyUtilites::EventManager;
using MyUtilites::Listen;

void TutorInputWait::OnEnable() {
    EventManager::StartListening(EventNames::SHOW_PANEL_UI_FOCUS,
                                 Listen(this, &TutorInputWait::OnShowFocus));
    EventManager::StartListening(EventNames::HIDE_PANEL_UI_FOCUS,
                                 Listen(this, &TutorInputWait::OnHideFocus));
    // The hint's object comes back with its step (a job started again, the next step of a
    // job): hidden, and armed as it was when it first started, with no lift needed.
    if (!HasStarted()) return;
    Hide();
    if (_activateOnStart) ActivateListening();
}

void TutorInputWait::OnDisable() {
    EventManager::StopListening(EventNames::SHOW_PANEL_UI_FOCUS,
                                Listen(this, &TutorInputWait::OnShowFocus));
    EventManager::StopListening(EventNames::HIDE_PANEL_UI_FOCUS,
                                Listen(this, &TutorInputWait::OnHideFocus));
}

void TutorInputWait::OnShowFocus(const MyUtilites::Payload&) {
    _block = true;
}

void TutorInputWait::OnHideFocus(const MyUtilites::Payload&) {
    _block = false;
    ActivateListening();
}

void TutorInputWait::Update() {
    const engine::Input& input = GetEngine().GetInput();
    if (_block || input.PointerPressed()) {
        DiactivateListening();
    } else if (input.PointerReleased()) {
        ActivateListening();
    }
    if (input.PointerHeld()) DiactivateListening();
}
