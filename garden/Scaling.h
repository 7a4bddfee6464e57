#pragma once

#include <functional>
#include <glm/vec3.hpp>

namespace engine {
class Component;
class Transform;
}  // namespace engine

// The garden's tools and plants pop in and out: a scale change of `seconds` with bounce
// in-out easing, owned by `owner` (it stops when the owner goes), then `done` if given.
void BounceScale(engine::Component& owner, engine::Transform& target, const glm::vec3& to,
                 float seconds, std::function<void()> done = {});
