#pragma once

#include "platform/engine/GameObject.h"

namespace content {

// The player's settings on the start panel: a gear in the top right corner opens a column of
// round switches under it, sound and vibration (named in InterfaceNames.h).
void AddSettings(engine::GameObject& startPanel);

}  // namespace content
