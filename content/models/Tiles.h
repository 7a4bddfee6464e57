#pragma once

#include "platform/engine/GameObject.h"

namespace content::models {

// The paving of the street's paths and patios.
enum class TileStyle {
    Sandstone,   // warm beige slabs
    Slate,       // cool grey-blue slabs
    Terracotta,  // red-brown clay tiles
};

// The edge of one square tile (with its joint).
inline constexpr float kTileSize = 0.5f;

// One paving tile, a little less than `kTileSize` square and 0.05 m thick, lying on the
// origin. `shade` (0 or 1) picks one of two tones, so a laid floor is not flat.
engine::GameObject& PavingTile(engine::GameObject& parent, TileStyle style, int shade);

}  // namespace content::models
