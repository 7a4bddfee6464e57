/*
 * Declares the builder that fills the start-up scene from the settings.
 */
#pragma once

#include "content/GameSettings.h"
#include "platform/engine/Engine.h"

namespace content {

void BuildLoadingScene(engine::Engine& engine, engine::Scene& scene, const GameSettings& settings);

}  // namespace content
