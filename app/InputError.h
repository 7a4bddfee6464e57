#pragma once

#include <stdexcept>

namespace app {

// What the run was given cannot be used: a settings file, an output path. Reported in one
// line, with the exit code of bad usage (2), since it is the caller's to mend.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace app
