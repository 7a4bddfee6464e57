#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <unordered_set>
#include <vector>

#include "construction/walls/BrickWall.h"
#include "construction/walls/TypeStateBrick.h"
#include "core/phases/BuildPhase.h"

class Brick;

// A wall laid by hand, line by line from the lowest: every place of the open line steps on
// under the tool (marker, mortar thrown, smeared, brick flown in, knocked straight), and
// the line moves to its next step once all its places have. After the last step of the
// last line the wall's work is done. Transforms set as Y-followers rise with the open line
// (the tool, the camera). The wall saves no completion of its own.
class WallStage : public BuildPhase, public BrickWall {
public:
    void Init(const PhaseCallback& onCompleteCallback) override;
    void TrySaveComplete() override {}

    // A place has stepped on: the line follows once every place has reached that step.
    void CheckStateCurrentLineBricks(Brick* sender) override;
    void ActivateNextLine();
    // Every place of that line to `state`.
    void SetState(int indexLineBricks, TypeStateBrick state);
    void UpdateEventState();
    void SetupYController();
    void ResetYController();

    TypeStateBrick CurrentState() const override { return _currentState; }
    HitFeedback* Feedback() const override;
    int ActiveIndex() const { return _activeIndex; }
    const std::vector<std::vector<Brick*>>& Lines() const { return _layersBrick; }
    // The open line; empty before the first and after the last.
    const std::vector<Brick*>& CurrentLine() const;

    void Awake() override;

    // Every brick place of the wall.
    std::vector<Brick*> _bricks;
    // Transforms that follow the open line's height, `_yOffsetController` above it.
    std::vector<engine::Transform*> _objectYController;
    float _yOffsetController = 0.0f;

private:
    std::vector<std::vector<Brick*>> _layersBrick;
    int _activeIndex = -1;
    TypeStateBrick _currentState = TypeStateBrick::DISABLE;
    // Which places of the open line have reached each step.
    std::array<std::unordered_set<Brick*>, kBrickStateCount> _dicBrcikStages;
    std::vector<glm::vec3> _defaultYController;
};
