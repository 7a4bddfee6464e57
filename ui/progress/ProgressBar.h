#pragma once

#include "core/events/Payload.h"
#include "platform/engine/Component.h"
#include "ui/progress/Gradient.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

// The bar that fills while water, cement or mortar goes in. It starts hidden, shows empty on
// "ON_START_PROGRESS" (placed over the filler's progress point when asked to), follows every
// progress change and hides when full. It listens for as long as it exists, hidden or not.
//
// Drawn either by the fill image's fill amount alone (_simpleValue), or with the fill image
// whole, tinted by the gradient, and _maskFill, pivoted at the bar's right end, covering the
// part not yet filled.
class ProgressBar : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Image* _fill = nullptr;
    Gradient _gradient;
    engine::Transform* _maskFill = nullptr;
    bool _simpleValue = false;
    bool _placeOnObject = false;

private:
    void OnStartProgress(const MyUtilites::Payload& payload);
    void OnChangeProgress(const MyUtilites::Payload& payload);
    void Restart();
    void Redraw(float value);
    void PlaceOver(const engine::Transform& point);
};
