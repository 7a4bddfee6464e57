#include "platform/engine/camera/VirtualCamera.h"

#include "platform/engine/Engine.h"

namespace engine {
namespace {

constexpr float kParallel = 1e-6f;

Handle<GameObject> ObjectHandle(Transform* target) {
    return target == nullptr ? Handle<GameObject>() : target->GetGameObject().GetHandle();
}

Transform* TransformOf(const Handle<GameObject>& target) {
    GameObject* object = target.Get();
    return object == nullptr ? nullptr : &object->GetTransform();
}

// The rotation whose +Z axis points along `direction`, keeping the world's up as up. Looking
// straight up or down, the camera's current forward takes the place of up, so a top-down view
// keeps the heading it had; with no direction at all the rotation stays.
glm::quat FacingRotation(const glm::vec3& direction, const glm::quat& current) {
    const float length = glm::length(direction);
    if (length < kParallel) return current;
    const glm::vec3 forward = direction / length;
    for (const glm::vec3& up : {glm::vec3(0, 1, 0), current * glm::vec3(0, 0, 1)}) {
        if (glm::length(glm::cross(forward, up)) > kParallel)
            return glm::quatLookAtLH(forward, glm::normalize(up));
    }
    return current;
}

}  // namespace

void VirtualCamera::SetPriority(int priority) {
    if (priority == _priority) return;
    _priority = priority;
    GetEngine().Cameras().MarkMadeLive(*this);
}

Transform* VirtualCamera::Follow() const {
    return TransformOf(_follow);
}
void VirtualCamera::SetFollow(Transform* target) {
    _follow = ObjectHandle(target);
}
Transform* VirtualCamera::LookAt() const {
    return TransformOf(_lookAt);
}
void VirtualCamera::SetLookAt(Transform* target) {
    _lookAt = ObjectHandle(target);
}

CameraState VirtualCamera::State() const {
    const Transform& transform = GetTransform();
    return {transform.Position(), transform.Rotation(), _fieldOfView};
}

void VirtualCamera::OnEnable() {
    GetEngine().Cameras().Register(*this);
}
void VirtualCamera::OnDisable() {
    GetEngine().Cameras().Unregister(*this);
}

void VirtualCamera::UpdatePose() {
    Transform& transform = GetTransform();
    if (const Transform* follow = Follow())
        transform.SetPosition(follow->Position() + _body.followOffset);
    if (const Transform* lookAt = LookAt()) {
        const glm::vec3 aimPoint = lookAt->Position() + _aim.trackedObjectOffset;
        transform.SetRotation(
            FacingRotation(aimPoint - transform.Position(), transform.Rotation()));
    }
}

}  // namespace engine
