#pragma once

#include "platform/engine/Engine.h"

namespace content {

// The interface canvas with the panel manager and the game's panels: start (0), gameplay
// (1), win (2) and lose (3); over them the pouring progress bar, the smile reactions, and the
// selection menu and popup (their buttons are named in InterfaceNames.h).
// With rewarded choices, the popup's offer and the menu's last option are unlocked by a
// rewarded ad.
// With the debug tools, the debug panel's button and readouts (DebugInterface.h).
struct InterfaceOptions {
    bool rewardedChoices = false;
    bool debugTools = false;
};
void BuildInterface(engine::Engine& engine, InterfaceOptions options = {});

}  // namespace content
