#pragma once

#include "platform/engine/Engine.h"

namespace content {

void BuildGameScene(engine::Engine& engine, engine::Scene& scene);

}  // namespace content
