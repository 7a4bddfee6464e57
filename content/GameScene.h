/*
 * Declares the entry point that fills an engine with the game's objects.
 */
#pragma once

#include "content/GameSettings.h"
#include "platform/engine/Engine.h"

namespace content {

void BuildGameScene(engine::Engine& engine, engine::Scene& scene,
                    const GameSettings& settings = {});

}  // namespace content
