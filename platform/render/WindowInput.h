#pragma once

#include "platform/engine/Input.h"
#include "platform/render/Window.h"

namespace render {

// Hands the window's pending events to the engine's input: any mouse button is the finger,
// and so is a touch; keys go by their SDL key codes (a letter's code is its lower-case
// character). Positions become pixels of the drawable with the origin at the bottom left.
// Returns false once the window has been asked to close.
bool PumpWindowEvents(const Window& window, engine::Input& input);

}  // namespace render
