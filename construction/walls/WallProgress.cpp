#include "construction/walls/WallProgress.h"

#include "construction/walls/Brick.h"
#include "construction/walls/WallStage.h"

namespace {

// A place's steps from its open marker to its brick knocked straight (the brick's flight
// counts as one, the tool having started it).
constexpr int kStepsPerPlace =
    static_cast<int>(TypeStateBrick::BRICK_COMPLETE) - static_cast<int>(TypeStateBrick::UI);

}  // namespace

JobProgress WallProgress::CurrentJobProgress() const {
    if (_wall == nullptr || _wall->_bricks.empty()) return {};
    int steps = 0;
    for (const Brick* place : _wall->_bricks) {
        const int reached =
            static_cast<int>(place->CurrentState()) - static_cast<int>(TypeStateBrick::UI);
        if (reached > 0) steps += reached;
    }
    const int total = kStepsPerPlace * static_cast<int>(_wall->_bricks.size());
    return JobProgress::Fraction(static_cast<float>(steps) / static_cast<float>(total));
}
