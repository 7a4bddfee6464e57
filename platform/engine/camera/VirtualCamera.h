#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/camera/CameraState.h"
#include "platform/engine/lifetime/Handle.h"

namespace engine {

// Where a virtual camera stands relative to its follow target.
struct BodyStage {
    // Added to the follow target's position, in world axes: turning the target does not
    // swing the camera around it, and the same world shift given to both offsets pans the
    // view without turning it.
    glm::vec3 followOffset{0.0f};
};

// What a virtual camera looks at relative to its look-at target.
struct AimStage {
    // Added to the look-at target's position, in world axes.
    glm::vec3 trackedObjectOffset{0.0f};
};

// A view the real camera can show: a pose, a lens and a priority. The camera system shows
// the live one (see CameraSystem). Each frame, after the LateUpdate pass, the live virtual
// camera (and one a blend is leaving) moves its own object: to its follow target plus the
// follow offset, and turned to face its look-at target plus the tracked-object offset (with
// the world's up as up). Without a follow target its position is left as it is, without a
// look-at target its rotation; with neither, its own pose is the view.
class VirtualCamera final : public Component {
public:
    int Priority() const { return _priority; }
    // A change of priority counts as making this camera live last among those of equal
    // priority.
    void SetPriority(int priority);

    // Vertical field of view of the lens, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    // Targets are optional; null when unset or when their object has been destroyed.
    Transform* Follow() const;
    void SetFollow(Transform* target);
    Transform* LookAt() const;
    void SetLookAt(Transform* target);

    BodyStage& Body() { return _body; }
    const BodyStage& Body() const { return _body; }
    AimStage& Aim() { return _aim; }
    const AimStage& Aim() const { return _aim; }

    // The view this camera asks for: its object's pose and its lens.
    CameraState State() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraSystem;

    void UpdatePose();

    int _priority = 0;
    float _fieldOfView = 60.0f;
    Handle<GameObject> _follow;
    Handle<GameObject> _lookAt;
    BodyStage _body;
    AimStage _aim;
    // When this camera was last enabled or given a new priority: the latest wins a tie.
    long _liveOrder = 0;
};

}  // namespace engine
