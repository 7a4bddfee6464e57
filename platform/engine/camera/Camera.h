#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/physics/Ray.h"

namespace engine {

// A real camera: a perspective view of the world from its object's pose (looking along the
// object's +Z, +Y up; the object's scale is ignored), as wide as the screen. Screen points
// are in pixels with the origin at the bottom left, like the pointer's; a screen point's z
// is the depth in world units along the camera's forward axis. The camera system poses the
// main camera from the live virtual camera (see CameraSystem).
class Camera final : public Component {
public:
    // Vertical field of view in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    // Width divided by height, from the screen.
    float Aspect() const;

    // World to view space in the renderer's convention: right-handed, looking down -Z.
    glm::mat4 ViewMatrix() const;
    // View to clip space, depth from -1 at the near plane to 1 at the far plane.
    glm::mat4 ProjectionMatrix() const;

    // The pixel a world point is seen at, and its depth (negative behind the camera).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The world point seen at pixel (x, y) at depth z.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // The pointer's ray into the world: from the near plane, through the given pixel.
    Ray ScreenPointToRay(glm::vec2 screenPixels) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::mat4 CameraToWorld() const;

    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
};

}  // namespace engine
