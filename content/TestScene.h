#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <vector>
#include "input/TypeSwitcherTool.h"

namespace content {

// What a fresh store holds so that the game starts straight in one job: the plot being built
// and the completion flags of everything built before the job.
struct TestSceneStore {
    int currentLevel = 0;
    // Every phase of the plots before, and every phase of the plot that runs before the job.
    std::vector<std::string> completedKeys;
    // The looks chosen in the choices passed over, as a player taking the first option of
    // each leaves them: without one, the trowel of the walls would have no look.
    std::vector<std::pair<TypeSwitcherTool, int>> choices;
};

// A plot or phase the street does not have; the message names the ones it has.
struct TestSceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The store of a test scene at plot `plot` (0: the first of the street) whose first job is
// the first phase named `phase` by its analytics name ("roof", "fence", …). The street is
// built apart from any game, so nothing of a running game is touched. Throws TestSceneError.
TestSceneStore PrepareTestScene(int plot, std::string_view phase);

// Writes the scene into the installed store, which is then flushed.
void WriteTestScene(const TestSceneStore& scene);

}  // namespace content
