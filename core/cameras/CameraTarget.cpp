#include "core/cameras/CameraTarget.h"

#include "core/events/EventManager.h"

void CameraTarget::Init() {
    MyUtilites::EventManager::EmitEvent("INIT_CAMERA_TARGET", *this);
}

void CameraTarget::OnEnable() {
    if (_initOnEnable) Init();
}
