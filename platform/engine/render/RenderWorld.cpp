#include "platform/engine/render/RenderWorld.h"

#include <memory>
#include <unordered_map>

#include "platform/engine/Engine.h"

namespace engine {

RenderWorld& RenderWorld::Of(Engine& engine) {
    // Weak entries: a world dies with the frame hooks of its engine, and an engine made
    // later at the same address finds its entry expired and gets a new world.
    static std::unordered_map<const Engine*, std::weak_ptr<RenderWorld>> worlds;
    if (auto found = worlds.find(&engine); found != worlds.end()) {
        if (auto world = found->second.lock()) return *world;
    }
    std::erase_if(worlds, [](const auto& entry) { return entry.second.expired(); });
    auto world = std::make_shared<RenderWorld>();
    worlds[&engine] = world;
    engine.AddFrameHook([world](float) {});
    return *world;
}

}  // namespace engine
