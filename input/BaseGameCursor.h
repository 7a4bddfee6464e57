#pragma once

#include "platform/engine/Component.h"

// The tool under the player's finger. A cursor phase starts and stops it; the cursor
// knows nothing about phases.
class BaseGameCursor : public engine::Component {
public:
    // Begins following the player's input; calling it again restarts cleanly.
    virtual void StartHandler() = 0;
    // Stops following; the cursor stays where it is.
    virtual void StopHandler() = 0;
    // True while it follows the player's input.
    virtual bool Handling() const = 0;
};
