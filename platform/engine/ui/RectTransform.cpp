#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/ScreenPlacement.h"

namespace engine {

glm::vec2 RectTransform::ScreenPosition() const {
    // Scaling happens about the pivot, so the pivot's fraction of the drawn rectangle holds.
    const Rect rect = ScreenRectOf(GetGameObject());
    return rect.min + rect.Size() * _pivot;
}

void RectTransform::SetScreenPosition(glm::vec2 pixels) {
    const GameObject* parent = GetGameObject().Parent();
    const glm::vec2 pixelsPerUnit =
        parent != nullptr ? ResolvePlacement(*parent).pixelsPerUnit : glm::vec2(1.0f);
    _anchoredPosition += (pixels - ScreenPosition()) / pixelsPerUnit;
}

}  // namespace engine
