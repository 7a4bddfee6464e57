#pragma once

namespace engine {

class Engine;

// The real camera and the virtual cameras that steer it.
class CameraSystem {
  public:
    explicit CameraSystem(Engine& engine) : _engine(engine) {}
    CameraSystem(const CameraSystem&) = delete;
    CameraSystem& operator=(const CameraSystem&) = delete;

    // Runs at the end of every frame's updates: picks the live virtual camera, advances
    // blends and poses the real camera.
    void LateUpdate() {}

  private:
    Engine& _engine;
};

}  // namespace engine
