#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "core/phases/BuildPhase.h"

// Raises walls without play, row after row: each row shows, its bricks start `_offsetBricks`
// away and glide home over `_timeMoveBrick`, `_delayRows` apart. When the last brick is
// home, "ON_COMPLETE_WALLS_FULL_ANIMATION" and the phase ends.
class HouseAnimation : public BuildPhase {
public:
    void Init(const PhaseCallback& onCompleteCallback) override;
    void StartAnimationRows();

    // Row roots, from the first row to show to the last; their children are the bricks.
    std::vector<engine::Transform*> _rows;
    float _delayRows = 0.1f;
    float _timeMoveBrick = 0.5f;
    glm::vec3 _offsetBricks{0.0f, 1.0f, 0.0f};

private:
    engine::Routine AnimateRows();
    void Finish();
};
