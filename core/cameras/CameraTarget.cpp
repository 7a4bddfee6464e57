/*
 * Emits an event that carries the target itself, on request or on enabling if flagged.
 */
#include "core/cameras/CameraTarget.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"

void CameraTarget::Init() {
    MyUtilites::EventManager::EmitEvent(EventNames::INIT_CAMERA_TARGET, *this);
}

void CameraTarget::OnEnable() {
    if (_initOnEnable) Init();
}
