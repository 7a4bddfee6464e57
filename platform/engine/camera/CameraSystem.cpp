#include "platform/engine/camera/CameraSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/assert/Assert.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/camera/VirtualCamera.h"

namespace engine {

Camera* CameraSystem::MainCamera() const {
    const auto tagged = std::find_if(_cameras.begin(), _cameras.end(), [](const Camera* camera) {
        return camera->GetGameObject().Tag() == "MainCamera";
    });
    if (tagged != _cameras.end()) return *tagged;
    return _cameras.empty() ? nullptr : _cameras.front();
}

int CameraSystem::AddLiveCameraListener(LiveCameraListener listener) {
    const int id = _nextListenerId++;
    _liveListeners.emplace_back(id, std::move(listener));
    return id;
}

void CameraSystem::RemoveLiveCameraListener(int id) {
    ENGINE_ASSERT(id > 0 && id < _nextListenerId,
                  "a live-camera listener id that was never given out was removed");
    // Emptied rather than erased, so a listener may remove itself or another while told.
    for (auto& [listenerId, listener] : _liveListeners) {
        if (listenerId == id) listener = nullptr;
    }
}

void CameraSystem::Register(Camera& camera) {
    ENGINE_ASSERT(std::ranges::find(_cameras, &camera) == _cameras.end(),
                  "a camera was registered twice");
    _cameras.push_back(&camera);
}

void CameraSystem::Unregister(Camera& camera) {
    const std::size_t removed = std::erase(_cameras, &camera);
    ENGINE_ASSERT(removed == 1, "a camera not registered was unregistered");
}

void CameraSystem::Register(VirtualCamera& camera) {
    ENGINE_ASSERT(std::ranges::find(_virtualCameras, &camera) == _virtualCameras.end(),
                  "a virtual camera was registered twice");
    _virtualCameras.push_back(&camera);
    MarkMadeLive(camera);
}

void CameraSystem::Unregister(VirtualCamera& camera) {
    const std::size_t removed = std::erase(_virtualCameras, &camera);
    ENGINE_ASSERT(removed == 1, "a virtual camera not registered was unregistered");
}

// Each stamp is higher than the one before, and registering gives one, so two listed cameras of
// equal priority still have a definite order in ChooseLive.
void CameraSystem::MarkMadeLive(VirtualCamera& camera) {
    camera._liveOrder = ++_lastLiveOrder;
}

bool CameraSystem::HadLive() const {
    // A live camera destroyed since reads as null but still counts as one that was live:
    // its view is what the next camera blends from.
    return _live.RawUnchecked() != nullptr;
}

VirtualCamera* CameraSystem::ChooseLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : _virtualCameras) {
        if (best == nullptr || camera->_priority > best->_priority ||
            (camera->_priority == best->_priority && camera->_liveOrder > best->_liveOrder)) {
            best = camera;
        }
    }
    return best;
}

void CameraSystem::LateUpdate() {
    if (_blend) _blend->elapsed += _engine.GetTime().DeltaTime();

    VirtualCamera* const live = ChooseLive();
    VirtualCamera* const outgoing = _live.Get();
    const bool changed = live != outgoing || (live == nullptr && HadLive());
    if (changed) ChangeLive(live);
    // Only what is shown moves: the live camera and the one a blend leaves. The others
    // cost nothing however many there are, and are moved once they are needed.
    if (live != nullptr) MoveToTargets(*live);
    if (_blend) {
        if (VirtualCamera* from = _blend->from.Get()) MoveToTargets(*from);
    }
    if (live != nullptr) Show(*live);
    if (changed) NotifyLiveChanged(live, outgoing);
}

void CameraSystem::MoveToTargets(VirtualCamera& camera) {
    camera.UpdatePose();
    ++_poseUpdates;
}

void CameraSystem::ChangeLive(VirtualCamera* incoming) {
    VirtualCamera* const outgoing = _live.Get();
    // This and the next flag must be read before _live and _blend are overwritten below.
    const bool hadLive = HadLive();
    const bool wasBlending = _blend.has_value();
    _live = MakeHandle(incoming);
    _blend.reset();
    if (incoming != nullptr && hadLive) {
        const CameraBlend& blend =
            FindBlend(_customBlends, outgoing == nullptr ? "" : outgoing->GetGameObject().Name(),
                      incoming->GetGameObject().Name(), _defaultBlend);
        if (blend.duration > 0.0f) {
            // Out of a running blend the view shown now is the start; it no longer moves.
            const Handle<VirtualCamera> from =
                wasBlending ? Handle<VirtualCamera>() : MakeHandle(outgoing);
            _blend = ActiveBlend{from, _shown, blend, 0.0f};
        }
    }
}

void CameraSystem::NotifyLiveChanged(VirtualCamera* incoming, VirtualCamera* outgoing) {
    // By index and by copy: a listener may add another while being told.
    for (size_t i = 0; i < _liveListeners.size(); ++i) {
        if (const LiveCameraListener listener = _liveListeners[i].second)
            listener(incoming, outgoing);
    }
    std::erase_if(_liveListeners, [](const auto& entry) { return !entry.second; });
}

void CameraSystem::Show(const VirtualCamera& live) {
    _shown = live.State();
    if (_blend) {
        if (const VirtualCamera* from = _blend->from.Get()) _blend->fromState = from->State();
        const float progress = _blend->elapsed / _blend->blend.duration;
        if (progress >= 1.0f) {
            _blend.reset();
        } else {
            const float eased = Evaluate(_blend->blend.ease, progress);
            _shown = Mix(_blend->fromState, _shown, eased);
            _shown.position.y += _blend->blend.rise * 4.0f * eased * (1.0f - eased);
        }
    }
    if (Camera* main = MainCamera()) {
        main->GetTransform().SetPosition(_shown.position);
        main->GetTransform().SetRotation(_shown.rotation);
        main->SetFieldOfView(_shown.fieldOfView);
    }
}

}  // namespace engine
