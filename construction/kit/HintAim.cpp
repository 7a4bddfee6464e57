#include "construction/kit/HintAim.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Transform.h"

void HintAim::LateUpdate() {
    if (_tool == nullptr) return;
    engine::Transform& self = GetTransform();
    const glm::vec3 from = _tool->Position();
    self.SetPosition(from + glm::vec3(0.0f, _lift, 0.0f));
    const engine::Transform* target = _target ? _target() : nullptr;
    if (target == nullptr) return;
    const glm::vec3 way = target->Position() - from;
    if (way.x * way.x + way.z * way.z < 1e-6f) return;
    self.SetRotation(glm::angleAxis(std::atan2(way.x, way.z), glm::vec3(0.0f, 1.0f, 0.0f)));
}
