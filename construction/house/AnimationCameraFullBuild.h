#pragma once

#include "platform/engine/Component.h"

namespace engine {
class VirtualCamera;
}

// The camera's fly-past of the finished house: the virtual camera's object glides in a
// straight line from `_startpoint` to `_endPoint` over `_timeMove` seconds.
class AnimationCameraFullBuild : public engine::Component {
public:
    // Puts the virtual camera at the start, then flies.
    void Init();
    // Flies from wherever the camera is on the line's clock, without moving it first.
    void StartAnimation();

    engine::VirtualCamera* _virtualCam = nullptr;
    engine::Transform* _startpoint = nullptr;
    engine::Transform* _endPoint = nullptr;
    float _timeMove = 6.0f;

private:
    engine::Routine Fly();
};
