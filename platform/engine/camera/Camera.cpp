#include "platform/engine/camera/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"

namespace engine {

float Camera::Aspect() const {
    return GetEngine().Cameras().GetScreen().Aspect();
}

glm::mat4 Camera::CameraToWorld() const {
    const Transform& transform = GetTransform();
    // The object's +Z is the view's -Z: flipping z turns the engine's left-handed axes into
    // the renderer's right-handed view space.
    return glm::translate(glm::mat4(1.0f), transform.Position()) *
           glm::mat4_cast(transform.Rotation()) * glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f});
}

glm::mat4 Camera::ViewMatrix() const {
    return glm::inverse(CameraToWorld());
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(_fieldOfView), Aspect(), _nearClipPlane, _farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1.0f);
    const Screen& screen = GetEngine().Cameras().GetScreen();
    // clip.w is the view-space depth in front of the camera.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(screen.Width()),
            (ndc.y * 0.5f + 0.5f) * static_cast<float>(screen.Height()), clip.w};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Screen& size = GetEngine().Cameras().GetScreen();
    const glm::vec2 ndc{screen.x / static_cast<float>(size.Width()) * 2.0f - 1.0f,
                        screen.y / static_cast<float>(size.Height()) * 2.0f - 1.0f};
    // The projection scales x and y by these factors before dividing by depth.
    const glm::mat4 projection = ProjectionMatrix();
    const glm::vec4 view{ndc.x * screen.z / projection[0][0], ndc.y * screen.z / projection[1][1],
                         -screen.z, 1.0f};
    return glm::vec3(CameraToWorld() * view);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPixels) const {
    const glm::vec3 onNearPlane = ScreenToWorldPoint({screenPixels, _nearClipPlane});
    const glm::vec3 oneDeeper = ScreenToWorldPoint({screenPixels, _nearClipPlane + 1.0f});
    return {onNearPlane, glm::normalize(oneDeeper - onNearPlane)};
}

void Camera::OnEnable() {
    GetEngine().Cameras().Register(*this);
}
void Camera::OnDisable() {
    GetEngine().Cameras().Unregister(*this);
}

}  // namespace engine
