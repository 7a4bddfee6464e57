#pragma once

#include <filesystem>
#include <ostream>

namespace app {

// Prints the remote configuration a data directory's install runs with: each parameter's
// value and where it came from, and where the install stands in each experiment. It works
// on a copy of the store, so looking never changes what the game will do next.
int ShowRemoteConfig(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace app
