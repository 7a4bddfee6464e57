#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/render/Color.h"

namespace engine {

// Something the interface draws over its object's rectangle, tinted by a colour. A graphic
// that is a raycast target catches the pointer inside its rectangle, so neither elements
// drawn below it nor the world behind the screen get the press.
class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

private:
    Color _color{1.0f};
    bool _raycastTarget;
};

}  // namespace engine
