#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/camera/CameraBlend.h"
#include "platform/engine/camera/CameraState.h"
#include "platform/engine/camera/Screen.h"
#include "platform/engine/lifetime/Handle.h"

namespace engine {

class Camera;
class Engine;
class VirtualCamera;

// The screen, the real cameras and the virtual cameras that steer them.
//
// The main camera is the first enabled Camera whose object is tagged "MainCamera"; when no
// enabled camera carries the tag, the first enabled Camera (in the order they were enabled).
//
// After every frame's LateUpdate pass (LateUpdate below):
// 1. the live camera is the enabled virtual camera of highest priority; on a tie, the one
//    enabled or given its priority last;
// 2. when the live camera changes, the main camera blends from what it showed to the new
//    live camera, with the blend FindBlend gives for the two cameras' object names (custom
//    blends, else the default). The first live camera, one that follows a time without any,
//    and a blend of duration 0 are cuts. A change during a blend blends again, from the view
//    shown at that moment;
// 3. the live camera moves to its targets (see VirtualCamera), and so does, while a blend
//    runs, the camera it leaves, until that is disabled or destroyed. No other virtual
//    camera moves: one that is neither shown nor left costs the frame nothing, and takes
//    its pose the frame it goes live;
// 4. the main camera takes the pose and field of view shown.
// A blend advances with each frame's delta time (game time): the frame in which the change
// is seen shows the view it starts from, and the frame in which the duration has passed shows
// the live camera alone. With no live camera the main camera is left as it is.
class CameraSystem {
public:
    explicit CameraSystem(Engine& engine) : _engine(engine) {}
    CameraSystem(const CameraSystem&) = delete;
    CameraSystem& operator=(const CameraSystem&) = delete;

    Screen& GetScreen() { return _screen; }
    const Screen& GetScreen() const { return _screen; }

    Camera* MainCamera() const;
    // As of the last camera update; null when none was enabled.
    VirtualCamera* LiveCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blend.has_value(); }
    // How many times a virtual camera has been moved to its targets: what the cameras
    // have cost the frames so far.
    long PoseUpdates() const { return _poseUpdates; }

    const CameraBlend& DefaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(const CameraBlend& blend) { _defaultBlend = blend; }
    const std::vector<CustomBlend>& CustomBlends() const { return _customBlends; }
    void SetCustomBlends(std::vector<CustomBlend> blends) { _customBlends = std::move(blends); }

    // Told when the live camera changes, with the new one and the one before (either may be
    // null: none, or destroyed). Returns an id for RemoveLiveCameraListener.
    using LiveCameraListener =
        std::function<void(VirtualCamera* incoming, VirtualCamera* outgoing)>;
    int AddLiveCameraListener(LiveCameraListener listener);
    void RemoveLiveCameraListener(int id);

    // Called by the frame loop after the LateUpdate pass.
    void LateUpdate();

private:
    friend class Camera;
    friend class VirtualCamera;

    struct ActiveBlend {
        // The camera left behind, while it can still be followed; else its last view stays.
        Handle<VirtualCamera> from;
        CameraState fromState;
        CameraBlend blend;
        float elapsed = 0.0f;
    };

    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(VirtualCamera& camera);
    void Unregister(VirtualCamera& camera);
    void MarkMadeLive(VirtualCamera& camera);

    bool HadLive() const;
    VirtualCamera* ChooseLive() const;
    void ChangeLive(VirtualCamera* incoming);
    void MoveToTargets(VirtualCamera& camera);
    void Show(const VirtualCamera& live);
    void NotifyLiveChanged(VirtualCamera* incoming, VirtualCamera* outgoing);

    Engine& _engine;
    Screen _screen;
    std::vector<Camera*> _cameras;
    std::vector<VirtualCamera*> _virtualCameras;
    // The live camera; it may have died since, while the view it gave is still shown.
    Handle<VirtualCamera> _live;
    std::optional<ActiveBlend> _blend;
    CameraState _shown;
    CameraBlend _defaultBlend;
    std::vector<CustomBlend> _customBlends;
    long _lastLiveOrder = 0;
    long _poseUpdates = 0;
    std::vector<std::pair<int, LiveCameraListener>> _liveListeners;
    int _nextListenerId = 1;
};

}  // namespace engine
