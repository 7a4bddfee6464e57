#include "ui/tutor/TutorMenu.h"

#include "platform/engine/GameObject.h"

void TutorMenu::OnEnable() {
    _subscriptions.Enable();
}

void TutorMenu::OnDisable() {
    _subscriptions.Disable();
}

void TutorMenu::OnShow() {
    if (_container != nullptr) _container->SetActive(true);
}

void TutorMenu::OnHide() {
    if (_container != nullptr) _container->SetActive(false);
}
