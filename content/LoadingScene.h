#pragma once

#include "platform/engine/Engine.h"

namespace content {

void BuildLoadingScene(engine::Engine& engine, engine::Scene& scene);

}  // namespace content
