/*
 * Switches _container on and off by a pair of events, listened to from OnEnable until OnDisable.
 * It has no delay of its own and does not consult the master switch that BaseTutor checks.
 */
#include "ui/tutor/TutorMenu.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/GameObject.h"

using MyUtilites::EventManager;
using MyUtilites::Listen;

void TutorMenu::OnEnable() {
    EventManager::StartListening(EventNames::SHOW_TUTOR_UI, Listen(this, &TutorMenu::OnShow));
    EventManager::StartListening(EventNames::HIDE_TUTOR_UI, Listen(this, &TutorMenu::OnHide));
}

void TutorMenu::OnDisable() {
    EventManager::StopListening(EventNames::SHOW_TUTOR_UI, Listen(this, &TutorMenu::OnShow));
    EventManager::StopListening(EventNames::HIDE_TUTOR_UI, Listen(this, &TutorMenu::OnHide));
}

void TutorMenu::OnShow(const MyUtilites::Payload&) {
    if (_container != nullptr) _container->SetActive(true);
}

void TutorMenu::OnHide(const MyUtilites::Payload&) {
    // Sets a fixed state rather than toggling, so a repeated event changes nothing; a null
    // container is ignored.
    if (_container != nullptr) _container->SetActive(false);
}
