/*
 * Ties a one-shot to a named game event between enable and disable, ignoring the payload.
 */
#include "audio/PlaySoundOnEvent.h"

#include "audio/SoundSystem.h"
#include "core/events/EventManager.h"

using MyUtilites::EventManager;
using MyUtilites::Listen;

void PlaySoundOnEvent::OnEnable() {
    EventManager::StartListening(_gameEvent, Listen(this, &PlaySoundOnEvent::OnGameEvent));
}

// _gameEvent must not change while enabled, or this removal names another event than the one
// subscribed to.
void PlaySoundOnEvent::OnDisable() {
    EventManager::StopListening(_gameEvent, Listen(this, &PlaySoundOnEvent::OnGameEvent));
}

void PlaySoundOnEvent::OnGameEvent(const MyUtilites::Payload&) {
    SoundSystem::PlayOneShot(_soundEvent);
}
