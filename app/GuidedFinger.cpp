#include "app/GuidedFinger.h"

#include <glm/vector_relational.hpp>

#include "platform/engine/camera/Camera.h"

namespace app {
namespace {

// How long a player takes between one press or lift of the work and the next.
constexpr float kReactionSeconds = 0.6f;
// A slide that would enter this margin of the screen lifts the finger to grab again.
constexpr float kEdgeMargin = 0.08f;

}  // namespace

void GuidedFinger::Play(IFingerGuide* guide, float deltaSeconds) {
    if (_finger.Frame()) return;
    if (guide == nullptr) {
        // Nothing to play: a finger left down would hold up what comes next.
        if (_finger.Down()) _finger.Lift();
        return;
    }
    Follow(guide->NextFingerTarget(deltaSeconds), deltaSeconds);
}

void GuidedFinger::Follow(const FingerTarget& target, float deltaSeconds) {
    using Action = FingerTarget::Action;
    glm::vec2 at;
    switch (target.action) {
        case Action::Wait:
            return;
        case Action::Lift:
            if (_finger.Down()) {
                _finger.Lift();
                _pause = kReactionSeconds;
            }
            return;
        case Action::Tap:
            if (_finger.Down()) {
                _finger.Lift();
                _pause = kReactionSeconds;
                return;
            }
            if (!Ready(deltaSeconds) || !OnScreen(target, at)) return;
            _finger.Tap(at);
            _pause = kReactionSeconds;
            return;
        case Action::Hold:
            if (!OnScreen(target, at)) return;
            if (_finger.Down()) {
                _finger.MoveTo(at);
            } else if (Ready(deltaSeconds)) {
                _finger.Press(at);
                _pause = kReactionSeconds;
            }
            return;
        case Action::Drag:
            if (_finger.Down()) {
                Slide({target.point.x, target.point.y});
            } else if (Ready(deltaSeconds)) {
                _finger.Press(ScreenMiddle());
            }
            return;
    }
}

void GuidedFinger::Slide(glm::vec2 pixels) {
    const engine::Screen& screen = _engine.Cameras().GetScreen();
    const glm::vec2 size(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    const glm::vec2 to = _finger.Position() + pixels;
    const glm::vec2 margin = kEdgeMargin * size;
    if (glm::any(glm::lessThan(to, margin)) || glm::any(glm::greaterThan(to, size - margin))) {
        // Out of room: lift, and the next press grabs again in the middle.
        _finger.Lift();
        return;
    }
    _finger.MoveTo(to);
}

bool GuidedFinger::OnScreen(const FingerTarget& target, glm::vec2& at) const {
    if (target.space == FingerTarget::Space::Screen) {
        at = {target.point.x, target.point.y};
        return true;
    }
    const engine::Camera* camera = _engine.Cameras().MainCamera();
    // A player waits for the view to settle before reaching for something in the world.
    if (camera == nullptr || _engine.Cameras().IsBlending()) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(target.point);
    if (screen.z <= 0.0f) return false;
    at = {screen.x, screen.y};
    return true;
}

glm::vec2 GuidedFinger::ScreenMiddle() const {
    const engine::Screen& screen = _engine.Cameras().GetScreen();
    return {0.5f * static_cast<float>(screen.Width()), 0.5f * static_cast<float>(screen.Height())};
}

bool GuidedFinger::Ready(float deltaSeconds) {
    _pause -= deltaSeconds;
    return _pause <= 0.0f;
}

}  // namespace app
