#pragma once

#include "platform/engine/Component.h"

// Marks a collider as the floor cursor: a tile place it touches receives its tile.
class FloorCursor : public engine::Component {};
