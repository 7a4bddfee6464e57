/*
 * Holds the scene references and timings of one house stage and hands them out through read-only
 * accessors. The fields are public so that they can be filled from outside; the class neither
 * checks nor changes them. House uses the phase to learn of completion and the component's own
 * object to hide the stage.
 */
#pragma once

#include <vector>

#include "platform/engine/Component.h"

// Forward declarations are enough here, since the header only stores and returns pointers to these
// types.
class BuildPhase;

namespace engine {
class Transform;
}

// One stage of the house, beside its phase: the phase the House runs for it, and the points
// a camera and the tools may use while it runs (scene data; no operation reads the points).
class HouseStage : public engine::Component {
public:
    // Null until assigned, so callers must test it, as House does before adding its handler.
    BuildPhase* Phase() const { return _phase; }
    // Const protects the stage's pointer, not its target: callers can still move the transform
    // they receive.
    engine::Transform* PointCameraThrowSolution() const { return _pointCameraThrowSolution; }
    engine::Transform* PointCameraSmear() const { return _pointCameraSmear; }
    engine::Transform* PointCameraBrickPutt() const { return _pointCameraBrickPutt; }
    engine::Transform* PointCameraTookBrick() const { return _pointCameraTookBrick; }
    engine::Transform* TargetMovePuttKnife() const { return _targetMovePuttKnife; }
    engine::Transform* TargetMovePuttKnifeAfterThrowOff() const {
        return _targetMovePuttKnifeAfterThrowOff;
    }
    float TimeAnimationPuffKnife() const { return _timeAnimationPuffKnife; }
    engine::Transform* PointStartMoveBrick() const { return _pointStartMoveBrick; }
    engine::Transform* PointTargetMovebrick() const { return _pointTargetMovebrick; }
    float TimeAnimationBrick() const { return _timeAnimationBrick; }
    // Returns a reference to the member, not a copy, so it must not be kept longer than the stage
    // lives.
    const std::vector<engine::Transform*>& RefBrickComplete() const { return _refBrickComplete; }

    BuildPhase* _phase = nullptr;
    engine::Transform* _pointCameraThrowSolution = nullptr;
    engine::Transform* _pointCameraSmear = nullptr;
    engine::Transform* _pointCameraBrickPutt = nullptr;
    engine::Transform* _pointCameraTookBrick = nullptr;
    engine::Transform* _targetMovePuttKnife = nullptr;
    engine::Transform* _targetMovePuttKnifeAfterThrowOff = nullptr;
    float _timeAnimationPuffKnife = 0.0f;
    engine::Transform* _pointStartMoveBrick = nullptr;
    engine::Transform* _pointTargetMovebrick = nullptr;
    float _timeAnimationBrick = 0.0f;
    std::vector<engine::Transform*> _refBrickComplete;
};
