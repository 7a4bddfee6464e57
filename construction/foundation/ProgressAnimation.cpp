#include "construction/foundation/ProgressAnimation.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"

using MyUtilites::EventManager;

void ProgressAnimation::Reset() {
    _progress = 0.0f;
    GetTransform().SetLocalPosition(glm::vec3(0.0f));
    GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void ProgressAnimation::OnEnable() {
    _subscriptions.Enable();
}

void ProgressAnimation::OnDisable() {
    _subscriptions.Disable();
}

void ProgressAnimation::OnWater(float progress) {
    if (_type != TypeComponentSolution::WATER) return;
    Pose(progress, 0.18f, 0.25f, 0.25f);
}

void ProgressAnimation::OnCement(float progress) {
    if (_type != TypeComponentSolution::CEMENT) return;
    Pose(progress, 0.118f, 0.33f, 0.33f);
}

void ProgressAnimation::OnSolution(float progress) {
    if (_type != TypeComponentSolution::SOLUTION) return;
    Pose(progress, 0.243f, 0.25f, 0.25f);
    EventManager::EmitEvent(EventNames::CHANGE_PROGRESS_WATER_BACK, 1.0f - progress);
}

// Growth and rise are separate stages of one progress value. For water, 0.25 gives full size at
// height 0, and 0.625 gives a rise of 0.5, so a height of 0.09. startRise must stay below 1 and
// fullSize above 0, as both go into divisors.
void ProgressAnimation::Pose(float progress, float height, float startRise, float fullSize) {
    _progress = progress;
    const float rise = std::clamp((progress - startRise) / (1.0f - startRise), 0.0f, 1.0f);
    GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f) * height * rise);
    // Clamped, so the model keeps its full size while it goes on rising.
    GetTransform().SetLocalScale(glm::vec3(1.0f) * std::clamp(progress / fullSize, 0.0f, 1.0f));
}
