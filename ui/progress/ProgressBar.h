#pragma once

#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "platform/engine/Component.h"
#include "platform/engine/lifetime/Handle.h"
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
//
// While shown it stays over the point it was placed on as the camera and the prop move, and
// always whole on the screen, _screenMargin pixels in from its edges: a bar that follows a
// prop off screen, or keeps the place an earlier plot's prop gave it, is one the player
// cannot read.
class ProgressBar : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    engine::Image* _fill = nullptr;
    Gradient _gradient;
    engine::Transform* _maskFill = nullptr;
    bool _simpleValue = false;
    bool _placeOnObject = false;
    float _screenMargin = 16.0f;

private:
    void OnStartProgress(const MyUtilites::Payload& payload);
    void OnChangeProgress(float value);
    void Restart();
    void Redraw(float value);
    void PlaceOver(const engine::Transform& point);
    void KeepOnScreen();

    // The object of the point the bar stands over, while it follows one.
    engine::Handle<engine::GameObject> _followed;

    // Held from Awake to OnDestroy: a hidden bar still hears the next start.
    MyUtilites::Subscriptions<4> _subscriptions{
        MyUtilites::On<&ProgressBar::OnStartProgress>(this, EventNames::ON_START_PROGRESS),
        MyUtilites::On<&ProgressBar::OnChangeProgress>(this, EventNames::CHANGE_PROGRESS_WATER),
        MyUtilites::On<&ProgressBar::OnChangeProgress>(this, EventNames::CHANGE_PROGRESS_CEMENT),
        MyUtilites::On<&ProgressBar::OnChangeProgress>(this, EventNames::CHANGE_PROGRESS_SOLUTION),
    };
};
