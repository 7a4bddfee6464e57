#include "ui/tutor/TutorMenu.h"

#include "platform/engine/GameObject.h"
#include "ui/tutor/BaseTutor.h"

void TutorMenu::OnEnable() {
    _subscriptions.Enable();
}

void TutorMenu::OnDisable() {
    _subscriptions.Disable();
}

// Like every hint, the interface hint obeys the tutorial's master switch.
void TutorMenu::OnShow() {
    if (_container != nullptr && BaseTutor::EnableTutor()) _container->SetActive(true);
}

void TutorMenu::OnHide() {
    if (_container != nullptr) _container->SetActive(false);
}
