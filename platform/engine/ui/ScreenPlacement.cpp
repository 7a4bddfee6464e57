/*
 * Works out where an interface object lands on the screen. ResolvePlacement climbs to the nearest
 * canvas, or to the top of the chain, then applies PlaceInParent on the way back down. Each step
 * hands its rectangle, pixels per unit and alpha to the next, and nothing is cached.
 */
#include "platform/engine/ui/ScreenPlacement.h"

#include <glm/common.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Layout {
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 sizeDelta;
    glm::vec2 anchoredPosition;
};

// An object without a RectTransform stretches over its parent.
Layout LayoutOf(const GameObject& object) {
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        return {rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), rect->SizeDelta(),
                rect->AnchoredPosition()};
    }
    return {glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.0f)};
}

ScreenPlacement FullScreen(Engine& engine) {
    const Screen& screen = engine.Cameras().GetScreen();
    return {{glm::vec2(0.0f), glm::vec2(screen.Width(), screen.Height())}, glm::vec2(1.0f)};
}

}  // namespace

// Along one axis: in a parent from 0 to 200 at 2 pixels per unit, anchors and pivot of 0.5,
// position 10 and size 100 put the pivot at 100 + 20 = 120 and make the size 200, so the object
// spans 20 to 220.
ScreenPlacement PlaceInParent(const GameObject& object, const ScreenPlacement& parent) {
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        ScreenPlacement root = canvas->RootPlacement();
        // A canvas starts afresh: the parent's alpha and scale don't reach it.
        root.alpha = GroupAlphaOf(object);
        return root;
    }
    const Layout layout = LayoutOf(object);
    const glm::vec2 scale(object.GetTransform().LocalScale());
    const glm::vec2 parentSize = parent.rect.Size();
    const glm::vec2 anchorLow = parent.rect.min + parentSize * layout.anchorMin;
    const glm::vec2 anchorHigh = parent.rect.min + parentSize * layout.anchorMax;
    const glm::vec2 pivotPixel = glm::mix(anchorLow, anchorHigh, layout.pivot) +
                                 layout.anchoredPosition * parent.pixelsPerUnit;
    const glm::vec2 size =
        (anchorHigh - anchorLow + layout.sizeDelta * parent.pixelsPerUnit) * scale;
    // A negative size or scale mirrors the rectangle; it still covers the same pixels.
    const glm::vec2 cornerA = pivotPixel - size * layout.pivot;
    const glm::vec2 cornerB = cornerA + size;
    return {{glm::min(cornerA, cornerB), glm::max(cornerA, cornerB)},
            parent.pixelsPerUnit * scale,
            parent.alpha * GroupAlphaOf(object)};
}

ScreenPlacement ResolvePlacement(const GameObject& object) {
    // A canvas ends the climb; the empty placement passed here is never read.
    if (object.GetComponent<Canvas>() != nullptr) return PlaceInParent(object, {});
    const GameObject* parent = object.Parent();
    const ScreenPlacement base =
        parent != nullptr ? ResolvePlacement(*parent) : FullScreen(object.GetEngine());
    return PlaceInParent(object, base);
}

}  // namespace engine
