/*
 * Hands the top priority from one virtual camera to the next, along with the shared field of view.
 */
#include "core/cameras/CameraManager.h"

#include "core/cameras/CameraAdaptiveFOV.h"

namespace {

constexpr int kLivePriority = 2;
constexpr int kReleasedPriority = 0;

}  // namespace

void CameraManager::Start() {
    if (engine::VirtualCamera* live = Camera()) live->SetFieldOfView(CameraAdaptiveFOV::FOV);
}

void CameraManager::SetCamera(engine::VirtualCamera* camera) {
    if (camera == nullptr) return;
    engine::VirtualCamera* previous = Camera();
    // Released before the new one is raised, so a camera set twice in a row ends at 2, not 0.
    if (previous != nullptr) previous->SetPriority(kReleasedPriority);
    _history.push_back(engine::MakeHandle(previous));
    if (_history.size() > kHistoryLength) _history.pop_front();
    camera->SetPriority(kLivePriority);
    camera->SetFieldOfView(CameraAdaptiveFOV::FOV);
    _virtualCameraActive = engine::MakeHandle(camera);
}
