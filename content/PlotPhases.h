#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"

namespace content {

// Builds a plot's phase tree under `plot` and hands the top-level phases to its building
// manager. `variant` picks among the layouts so that neighbouring plots differ.
void BuildPlotPhases(engine::GameObject& plot, int variant);

}  // namespace content
