#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ui/ScreenPlacement.h"

namespace engine {

// The root of a screen interface: it covers the whole screen, and its objects are laid out
// in canvas units of a reference resolution, scaled to the real screen. The scale follows
// the width (match 0), the height (match 1) or a blend of the two in between. Canvases draw
// in ascending sorting order (on a tie, in the order they were enabled); within a canvas,
// a parent draws before its children and a child before its later siblings.
class Canvas final : public Component {
public:
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The whole screen, at the canvas's scale.
    ScreenPlacement RootPlacement() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    glm::vec2 _referenceResolution{1080.0f, 2340.0f};
    float _matchWidthOrHeight = 0.0f;
    int _sortingOrder = 0;
};

}  // namespace engine
