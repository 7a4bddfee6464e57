#include "app/GuidedFinger.h"

#include <algorithm>
#include <glm/geometric.hpp>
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
        _lastTarget = FingerTarget::Wait();
        // Nothing to play: a finger left down would hold up what comes next.
        if (_finger.Down()) _finger.Lift();
        return;
    }
    if (StrokeEnded(deltaSeconds)) return;
    _lastTarget = guide->NextFingerTarget(deltaSeconds);
    Follow(_lastTarget, deltaSeconds);
}

void GuidedFinger::Follow(const FingerTarget& target, float deltaSeconds) {
    using Action = FingerTarget::Action;
    switch (target.action) {
        case Action::Wait:
            return;
        case Action::Lift:
            if (_finger.Down()) {
                _finger.Lift();
                _pause = kReactionSeconds;
            }
            return;
        case Action::Tap: {
            const std::optional<glm::vec2> at = Project(target);
            if (at && !Pressable(*at)) {
                ReachToward(*at, deltaSeconds);
                return;
            }
            if (_finger.Down()) {
                _finger.Lift();
                _pause = kReactionSeconds;
                return;
            }
            if (!Ready(deltaSeconds) || !at) return;
            _finger.Tap(AimAt(*at));
            _pause = kReactionSeconds;
            return;
        }
        case Action::Hold: {
            const std::optional<glm::vec2> at = Project(target);
            if (!at) return;
            if (!Pressable(*at)) {
                ReachToward(*at, deltaSeconds);
            } else if (_finger.Down()) {
                const glm::vec2 to = *at + _aimOffset;
                if (_human) {
                    const float height = ScreenSize().y;
                    _finger.MoveTo(_finger.Position() + HumanHands::Paced(to - _finger.Position(),
                                                                          height, deltaSeconds));
                } else {
                    _finger.MoveTo(to);
                }
            } else if (Ready(deltaSeconds)) {
                Press(*at);
                _pause = kReactionSeconds;
            }
            return;
        }
        case Action::Drag:
            if (_finger.Down()) {
                Slide({target.point.x, target.point.y}, deltaSeconds);
            } else if (Ready(deltaSeconds)) {
                Press(0.5f * ScreenSize());
            }
            return;
    }
}

glm::vec2 GuidedFinger::AimAt(glm::vec2 at) {
    return _human ? _human->Aim(at, ScreenSize().y) : at;
}

void GuidedFinger::Press(glm::vec2 aimedAt) {
    const glm::vec2 at = AimAt(aimedAt);
    _aimOffset = at - aimedAt;
    _strokeSeconds = 0.0f;
    _finger.Press(at);
}

void GuidedFinger::Slide(glm::vec2 pixels, float deltaSeconds) {
    const glm::vec2 size = ScreenSize();
    if (_human) pixels = HumanHands::Paced(pixels, size.y, deltaSeconds);
    const glm::vec2 to = _finger.Position() + pixels;
    const glm::vec2 margin = kEdgeMargin * size;
    if (glm::any(glm::lessThan(to, margin)) || glm::any(glm::greaterThan(to, size - margin))) {
        // Out of room: lift, and the next press grabs again in the middle.
        LiftBetweenStrokes();
        return;
    }
    _finger.MoveTo(to);
}

void GuidedFinger::ReachToward(glm::vec2 at, float deltaSeconds) {
    if (!_finger.Down()) {
        if (Ready(deltaSeconds)) Press(0.5f * ScreenSize());
        return;
    }
    const glm::vec2 toward = at - _finger.Position();
    const float length = glm::length(toward);
    if (length < 1.0f) return;
    Slide(toward / length * HumanHands::LongestSlide(ScreenSize().y, deltaSeconds), deltaSeconds);
}

std::optional<glm::vec2> GuidedFinger::Project(const FingerTarget& target) const {
    if (target.space == FingerTarget::Space::Screen) return glm::vec2(target.point);
    const engine::Camera* camera = _engine.Cameras().MainCamera();
    // A player waits for the view to settle before reaching for something in the world.
    if (camera == nullptr || _engine.Cameras().IsBlending()) return std::nullopt;
    const glm::vec3 screen = camera->WorldToScreenPoint(target.point);
    if (screen.z <= 0.0f) return std::nullopt;
    return glm::vec2(screen);
}

bool GuidedFinger::Pressable(glm::vec2 at) const {
    if (!_human) return true;
    const glm::vec2 size = ScreenSize();
    const glm::vec2 margin = HumanHands::kSeenMargin * size;
    return glm::all(glm::greaterThanEqual(at, margin)) &&
           glm::all(glm::lessThanEqual(at, size - margin));
}

bool GuidedFinger::StrokeEnded(float deltaSeconds) {
    if (!_human || !_finger.Down()) return false;
    _strokeSeconds += deltaSeconds;
    if (_strokeSeconds < HumanHands::kLongestStrokeSeconds) return false;
    LiftBetweenStrokes();
    return true;
}

void GuidedFinger::LiftBetweenStrokes() {
    _finger.Lift();
    // The built-in player grabs again at once; a person takes a moment.
    if (_human) _pause = std::max(_pause, HumanHands::kWaitSeconds);
}

glm::vec2 GuidedFinger::ScreenSize() const {
    const engine::Screen& screen = _engine.Cameras().GetScreen();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

bool GuidedFinger::Ready(float deltaSeconds) {
    _pause -= deltaSeconds;
    return _pause <= 0.0f;
}

}  // namespace app
