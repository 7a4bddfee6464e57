/*
 * Gets the world by asking the engine for its RenderWorld service.
 */
#include "platform/engine/render/RenderWorld.h"

#include "platform/engine/Engine.h"

namespace engine {

RenderWorld& RenderWorld::Of(Engine& engine) {
    return engine.Service<RenderWorld>();
}

}  // namespace engine
