#pragma once

#include <ostream>

#include "app/CommandLine.h"

namespace app {

// Prints the settings store of a data directory as one JSON object, key to value.
int DumpStore(const StoreDumpOptions& options, std::ostream& out);

}  // namespace app
