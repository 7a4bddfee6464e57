#pragma once

#include "input/BasePointCuriosity.h"

namespace engine {
class Camera;
struct AimStage;
struct BodyStage;
}  // namespace engine

// A follow point that trails the tool (or holds where the tool started) and pans the
// camera while the tool is outside the middle of the screen.
class PointCuriosity : public BasePointCuriosity {
public:
    void Init(engine::Transform* follower, engine::VirtualCamera* virtualCamera) override;

    void Update() override;

    bool _applayDeadZone = true;
    // Trail the tool; otherwise hold where it was at Init.
    bool _smoothFollowType = false;

private:
    void PanOutsideDeadZone();
    void ShiftOffsets(const glm::vec3& shift);

    glm::vec3 _startPosition{0.0f};
    engine::Camera* _camera = nullptr;
    engine::AimStage* _cashComposer = nullptr;
    engine::BodyStage* _cashTransposer = nullptr;
};
