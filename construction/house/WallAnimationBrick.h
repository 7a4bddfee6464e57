#pragma once

#include <vector>

#include "construction/walls/WallPreparation.h"
#include "core/phases/BuildPhase.h"

class Brick;

// Raises a wall of brick places without play: its lines, from the lowest, drop
// `_startYOffsetBrick` down into place over `_timeAnimation`, `_delayBetweenBrick` apart;
// the phase ends 2 × `_timeAnimation` after the last line has started. Beside a WallStage it
// prepares the wall's bricks (grouped into lines, hidden) when the wall starts.
class WallAnimationBrick : public BuildPhase, public IWallPreparation {
public:
    void PrepairBricksToAnimation() override;
    void Init(const PhaseCallback& onCompleteCallback) override;

    void Start() override;

    bool _prepareBricksOnStart = false;
    std::vector<Brick*> _briks;
    float _startYOffsetBrick = 1.0f;
    float _timeAnimation = 0.5f;
    float _delayBetweenBrick = 0.1f;

private:
    engine::Routine RaiseLines();

    std::vector<std::vector<Brick*>> _layersBrick;
};
