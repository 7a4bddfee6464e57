#pragma once

#include <array>
#include <glm/glm.hpp>

#include "platform/engine/physics/Bounds.h"

namespace render {

// The six planes of a view-projection matrix, for culling boxes.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    // False only when the box lies wholly outside one plane.
    bool Intersects(const engine::Bounds& box) const;

private:
    std::array<glm::vec4, 6> _planes;  // inside where dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace render
