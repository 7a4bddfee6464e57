#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Component;
}

// Where the foundation's finger guides send a finger.
namespace foundation_guides {

// The middle of the collider of `prop` (or of its first child that has one), in the world;
// the object's position when it has none.
glm::vec3 ColliderMiddle(const engine::Component& prop);
// A point on the screen over the trough, where a held finger covers nothing to press.
glm::vec2 OverTrough(const engine::Component& any);

}  // namespace foundation_guides
