#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"

namespace engine {

// Places an interface object inside its parent's rectangle. The anchors are fractions of
// the parent's rectangle (0 = left or bottom, 1 = right or top); equal anchors pin a point,
// apart they stretch. The pivot is the point of this rectangle (as a fraction of its size)
// that sits at the anchors' reference point plus the anchored position. Sizes and offsets
// are in canvas units; the size adds to the stretch of the anchors.
class RectTransform final : public Component {
public:
    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 size) { _sizeDelta = size; }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 position) { _anchoredPosition = position; }

    // The pivot's screen pixel; setting it moves the object there (its anchors kept).
    glm::vec2 ScreenPosition() const;
    void SetScreenPosition(glm::vec2 pixels);

private:
    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
    glm::vec2 _anchoredPosition{0.0f};
};

}  // namespace engine
