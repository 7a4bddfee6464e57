#pragma once

#include "input/BasePointCuriosity.h"

// A follow point that starts at the tool and keeps the camera where it stands: the camera
// then trails the tool from its current view.
class PointCuriosityInitDynamic : public BasePointCuriosity {
public:
    void Init(engine::Transform* follower, engine::VirtualCamera* virtualCamera) override;

    void Update() override;
};
