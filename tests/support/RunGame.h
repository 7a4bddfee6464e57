#pragma once

#include <string>

#include "tests/support/RunCommand.h"

namespace testing_support {

// Runs the game binary (DOMVALE_BINARY, given by the test target) to its end.
inline GameRun RunGame(const std::string& args) {
    return RunCommand(std::string(DOMVALE_BINARY) + " " + args);
}

}  // namespace testing_support
