#include "ui/progress/ProgressBar.h"

#include <algorithm>
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScreenPlacement.h"
#include "ui/progress/IPointProgressBar.h"

void ProgressBar::Awake() {
    _subscriptions.Enable();
}

void ProgressBar::OnDestroy() {
    _subscriptions.Disable();
}

void ProgressBar::Start() {
    GetGameObject().SetActive(false);
}

void ProgressBar::OnStartProgress(const MyUtilites::Payload& payload) {
    // Dropped first, so a start without a usable point does not leave the bar following the
    // previous one.
    _followed = {};
    if (_placeOnObject) {
        const auto* filler = payload.As<IPointProgressBar>();
        engine::Transform* point = filler != nullptr ? filler->PointProgressBar() : nullptr;
        // A payload of another type or a filler without a point ends up here as null, and the bar
        // keeps its place.
        if (point != nullptr) {
            PlaceOver(*point);
            // Held as a handle to the object, so a point destroyed during filling simply ends the
            // following.
            _followed = point->GetGameObject().GetHandle();
        }
    }
    Restart();
    // Done at once as well, since the bar may have just been placed partly off screen.
    KeepOnScreen();
}

void ProgressBar::LateUpdate() {
    // Placing comes before the correction; the other way round, the followed point could carry the
    // bar off the screen again.
    if (const engine::GameObject* point = _followed.Get()) PlaceOver(point->GetTransform());
    KeepOnScreen();
}

void ProgressBar::OnChangeProgress(float value) {
    Redraw(value);
    if (value >= 1.0f) GetGameObject().SetActive(false);
}

void ProgressBar::Restart() {
    // With a mask the fill image is drawn whole and the mask shows the progress.
    if (_fill != nullptr && !_simpleValue) _fill->SetFillAmount(1.0f);
    // Redrawn before activation, so the bar does not appear with the last filling's progress.
    Redraw(0.0f);
    GetGameObject().SetActive(true);
}

void ProgressBar::Redraw(float value) {
    // In this mode the mask and the gradient are left untouched.
    if (_simpleValue) {
        if (_fill != nullptr) _fill->SetFillAmount(value);
        return;
    }
    if (_maskFill != nullptr) {
        glm::vec3 scale = _maskFill->LocalScale();
        // The mask covers what is left: 0.25 gives a width of 0.75. The clamp keeps a value such
        // as 1.2 from giving a negative scale, which would mirror the mask.
        scale.x = std::clamp(1.0f - value, 0.0f, 1.0f);
        _maskFill->SetLocalScale(scale);
    }
    // The value needs no clamp here, as the gradient holds its end colours outside its keys.
    if (_fill != nullptr) _fill->SetColor(_gradient.Evaluate(value));
}

void ProgressBar::PlaceOver(const engine::Transform& point) {
    const engine::Camera* camera = GetEngine().Cameras().MainCamera();
    auto* rect = GetComponent<engine::RectTransform>();
    if (camera == nullptr || rect == nullptr) return;
    const glm::vec3 seen = camera->WorldToScreenPoint(point.Position());
    // Behind the camera the projection mirrors: stay where the bar was.
    if (seen.z <= 0.0f) return;
    rect->SetScreenPosition(glm::vec2(seen));
}

// Moves the bar by as much as it sticks out past the margin on each side.
void ProgressBar::KeepOnScreen() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const engine::Screen& screen = GetEngine().Cameras().GetScreen();
    const glm::vec2 low(_screenMargin);
    const glm::vec2 high =
        glm::vec2(static_cast<float>(screen.Width()), static_cast<float>(screen.Height())) -
        _screenMargin;
    // Measured after any placing, so the shift corrects the bar's current position.
    const engine::Rect bar = engine::ScreenRectOf(GetGameObject());
    glm::vec2 shift(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (bar.min[axis] < low[axis]) {
            // On a screen 1920 wide with a margin of 16, a left edge at -10 gives a shift of 26; a
            // right edge at 1950 gives 1904 - 1950 = -46 in the other branch.
            shift[axis] = low[axis] - bar.min[axis];
        } else if (bar.max[axis] > high[axis]) {
            shift[axis] = high[axis] - bar.max[axis];
        }
    }
    // Added to the current position, so the bar moves just as far as needed; a bar already inside
    // is not written to.
    if (shift != glm::vec2(0.0f)) rect->SetScreenPosition(rect->ScreenPosition() + shift);
}
