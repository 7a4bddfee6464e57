#pragma once

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "core/phases/BuildPhase.h"
#include "input/ScaleViewsRender.h"

// Glides objects (tools, camera rigs, parts of the house) to their target poses and ends
// when they arrive.
class MoverBuildPhase : public BuildPhase {
public:
    struct DataMover {
        engine::Transform* moveObject = nullptr;
        glm::vec3 startPoint{0.0f};
        glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Transform* endPoint = nullptr;
        ScaleViewsRender* targetobject = nullptr;
        ScaleViewsRender* refScale = nullptr;
    };

    void Init(const PhaseCallback& onCompleteCallback) override;
    void MoveToTarget();

    std::vector<DataMover> _data;
    float _timeMove = 1.0f;
};
