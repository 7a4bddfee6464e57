#pragma once

#include "platform/engine/GameObject.h"

namespace content {

// The developer's tools on `canvas`, over everything else, for --debug runs only: a small
// button in the top left corner that opens the debug panel (pick the plot, the trowel's
// skin, skip the phase, clear the store, the testers' sound panel, crash), and under it the
// frame-rate, memory and version readouts. Its buttons are named in InterfaceNames.h.
void AddDebugTools(engine::GameObject& canvas);

}  // namespace content
