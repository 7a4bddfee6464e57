#pragma once

#include "platform/engine/Component.h"

// Marks a collider as the fence tool: a fence section's ghost pops up real when it touches.
class ToolFence : public engine::Component {};
