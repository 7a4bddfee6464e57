#pragma once

#include "content/GameSettings.h"
#include "platform/engine/Engine.h"

namespace content {

// Scene indices the game is built of.
inline constexpr int kLoadingScene = 0;
inline constexpr int kGameScene = 1;

// Registers the loading scene and the game scene with the engine.
void RegisterScenes(engine::Engine& engine, const GameSettings& settings);

}  // namespace content
