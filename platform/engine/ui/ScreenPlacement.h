#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/ui/Rect.h"

namespace engine {

class GameObject;

// Where an interface object lands on the screen: its rectangle in pixels, and how many
// pixels one canvas unit of its children's offsets and sizes spans (the canvas's scale
// times the local scales of the chain).
struct ScreenPlacement {
    Rect rect;
    glm::vec2 pixelsPerUnit{1.0f};
    // How opaque it is drawn: the product of the alphas of the canvas groups over it.
    float alpha = 1.0f;
};

// The placement of an object from that of its parent: an object with a Canvas covers the
// screen; one with a RectTransform is placed by it; any other fills its parent. The object's
// local scale (x and y) then scales it about its pivot, and its children with it; an enabled
// CanvasGroup on it fades it and them.
ScreenPlacement PlaceInParent(const GameObject& object, const ScreenPlacement& parent);

// The placement of an object through its whole parent chain. Objects under no canvas are
// placed on the full screen at one pixel per unit.
ScreenPlacement ResolvePlacement(const GameObject& object);

// Where an interface object is drawn now, in screen pixels.
inline Rect ScreenRectOf(const GameObject& object) {
    return ResolvePlacement(object).rect;
}

}  // namespace engine
