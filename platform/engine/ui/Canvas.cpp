/*
 * Ties a canvas to the interface system and derives the scale and root rectangle its tree is laid
 * out from. Awake and OnDestroy bracket its time in the list of awake canvases, OnEnable and
 * OnDisable its time among those drawn.
 */
#include "platform/engine/ui/Canvas.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {

void Canvas::SetSortingOrder(int order) {
    _sortingOrder = order;
    // Register reads the order only while inserting, so an active canvas must leave and re-enter,
    // landing behind its equals.
    if (IsActiveAndEnabled()) {
        GetEngine().Interface().Unregister(*this);
        GetEngine().Interface().Register(*this);
    }
}

float Canvas::ScaleFactor() const {
    const Screen& screen = GetEngine().Cameras().GetScreen();
    // Blended in log space, so that a screen twice as wide and half as high stays at 1.
    const float widthLog = std::log2(static_cast<float>(screen.Width()) / _referenceResolution.x);
    const float heightLog = std::log2(static_cast<float>(screen.Height()) / _referenceResolution.y);
    // A 2160x2340 screen against 1080x2340 gives logs 1 and 0, so match 0.5 yields about 1.41.
    return std::exp2(widthLog + (heightLog - widthLog) * _matchWidthOrHeight);
}

ScreenPlacement Canvas::RootPlacement() const {
    const Screen& screen = GetEngine().Cameras().GetScreen();
    return {{glm::vec2(0.0f), glm::vec2(screen.Width(), screen.Height())},
            glm::vec2(ScaleFactor())};
}

void Canvas::Awake() {
    GetEngine().Interface().Adopt(*this);
}

void Canvas::OnEnable() {
    GetEngine().Interface().Register(*this);
}

void Canvas::OnDisable() {
    GetEngine().Interface().Unregister(*this);
}

void Canvas::OnDestroy() {
    GetEngine().Interface().Forget(*this);
}

}  // namespace engine
