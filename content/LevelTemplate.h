#pragma once

#include "platform/engine/Prefab.h"

namespace content {

// The level: three plots side by side along the street.
engine::Prefab LevelTemplate();
// How many plots the street has.
int PlotCount();

}  // namespace content
