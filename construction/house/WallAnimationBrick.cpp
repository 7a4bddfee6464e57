/*
 * Drops a wall into place line by line. Bricks are grouped into lines and hidden by the
 * preparation step, or only grouped in Init if that has not run. The routine then lifts them all,
 * shows them, and releases the lines one after another.
 */
#include "construction/house/WallAnimationBrick.h"

#include "construction/walls/Brick.h"
#include "construction/walls/BrickLines.h"
#include "platform/engine/Engine.h"
#include "platform/engine/tween/TransformTweens.h"

void WallAnimationBrick::Start() {
    if (_prepareBricksOnStart) PrepairBricksToAnimation();
}

void WallAnimationBrick::PrepairBricksToAnimation() {
    _layersBrick = GroupBricksIntoLines(_briks);
    for (Brick* brick : _briks) {
        if (brick != nullptr) brick->GetGameObject().SetActive(false);
    }
}

void WallAnimationBrick::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    if (_layersBrick.empty()) _layersBrick = GroupBricksIntoLines(_briks);
    StartRoutine(RaiseLines());
}

engine::Routine WallAnimationBrick::RaiseLines() {
    // Every brick waits above its place, laid and straight.
    std::vector<std::vector<glm::vec3>> targets;
    // All homes are recorded before any line moves, in the same line and brick order that the
    // second loop uses to look them up.
    for (const auto& line : _layersBrick) {
        auto& homes = targets.emplace_back();
        for (Brick* brick : line) {
            engine::Transform& transform = brick->GetTransform();
            homes.push_back(transform.Position());
            // The offset follows the brick's own up direction, so a tilted brick is lifted along
            // its tilt.
            transform.SetPosition(transform.Position() + transform.Up() * _startYOffsetBrick);
            brick->GetGameObject().SetActive(true);
            brick->SetState(TypeStateBrick::BRICK_COMPLETE);
        }
    }
    for (size_t l = 0; l < _layersBrick.size(); ++l) {
        for (size_t b = 0; b < _layersBrick[l].size(); ++b) {
            engine::TweenPosition(_layersBrick[l][b]->GetTransform(), targets[l][b], _timeAnimation)
                .SetEase(engine::Ease::InSine);
        }
        co_await engine::WaitForSeconds{_delayBetweenBrick};
    }
    // With the defaults and three lines, starts fall at 0, 0.1 and 0.2 s, the loop ends at 0.3 s
    // and the phase at about 1.3 s, well after the last landing at 0.7 s.
    co_await engine::WaitForSeconds{2.0f * _timeAnimation};
    EndPhase(this);
}
