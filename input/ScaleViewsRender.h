#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/Component.h"

// A scale shared by a set of objects, set when it starts; also a target scale for movers.
class ScaleViewsRender : public engine::Component {
public:
    const glm::vec3& Scale() const { return _scale; }
    void Start() override;

    glm::vec3 _scale{1.0f};
    std::vector<engine::Transform*> _objects;
};
