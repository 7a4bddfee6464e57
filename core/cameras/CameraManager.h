#pragma once

#include <deque>

#include "core/singletons/SingletonPersistent.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/camera/VirtualCamera.h"

// Switches the live virtual camera when a phase starts. It makes a camera live by giving it
// priority 2 and releases the one before with priority 0; cameras it never touched keep their
// scene priority, which is therefore kept below 2. Every camera it makes live gets
// CameraAdaptiveFOV::FOV.
//
// The cameras live in the game scene while the manager survives scene changes, so it holds
// them by handles: a camera destroyed with its scene reads as none.
class CameraManager : public SingletonPersistent<CameraManager> {
public:
    // The virtual camera made live last.
    engine::VirtualCamera* Camera() const { return _virtualCameraActive.Get(); }

    void Start() override;

    // Makes `camera` live; none is ignored. Making the live camera live again keeps it live
    // and still adds it to the history.
    void SetCamera(engine::VirtualCamera* camera);

    // The real camera.
    engine::Handle<engine::Camera> _camera;
    // Scene data gives the one live at start.
    engine::Handle<engine::VirtualCamera> _virtualCameraActive;
    // The cameras live before each switch, oldest first (an entry may be none). Nothing
    // reads it; it keeps the latest kHistoryLength.
    std::deque<engine::Handle<engine::VirtualCamera>> _history;

    static constexpr size_t kHistoryLength = 16;
};
