#pragma once

#include "platform/engine/GameObject.h"

namespace content {

// The settings on the start panel: a gear in the top right corner opens a column of round
// switches under it, sound and vibration, and a small one that shows the testers' sound
// panel, which sits on `canvas` (its buttons are named in InterfaceNames.h).
void AddSettings(engine::GameObject& canvas, engine::GameObject& startPanel);

}  // namespace content
