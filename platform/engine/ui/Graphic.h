#pragma once

#include <glm/vec4.hpp>

#include "platform/engine/Component.h"

namespace engine {

// Something the interface draws over its object's rectangle, tinted by a colour (red, green,
// blue, alpha, 0 to 1). A graphic that is a raycast target catches the pointer inside its
// rectangle, so neither elements drawn below it nor the world behind the screen get the press.
class Graphic : public Component {
  public:
    const glm::vec4& GetColor() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

  protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

  private:
    glm::vec4 _color{1.0f};
    bool _raycastTarget;
};

}  // namespace engine
