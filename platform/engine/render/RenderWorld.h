#pragma once

#include <vector>

#include "platform/engine/render/ShaderValues.h"
#include "platform/engine/render/SlotList.h"

namespace engine {

class Engine;
class MeshRenderer;
class ParticleEmitter;

// What an engine has to draw: the global shader values and the renderers and particle
// emitters that are visible, that is enabled on an object active in the hierarchy. The
// lists follow OnEnable and OnDisable (and so deactivation and destruction), so whatever
// draws a frame walks them instead of the scene; they are in no particular order (sort by
// render queue and distance when drawing).
//
// There is one world per engine, one of the engine's services: made on first use, it lives
// exactly as long as its engine.
class RenderWorld {
public:
    static RenderWorld& Of(Engine& engine);

    RenderWorld() = default;
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    // Values every shader sees unless a material or a renderer sets the same name.
    ShaderValues& Globals() { return _globals; }
    const ShaderValues& Globals() const { return _globals; }

    const std::vector<MeshRenderer*>& Renderers() const { return _renderers.Members(); }
    const std::vector<ParticleEmitter*>& Emitters() const { return _emitters.Members(); }

private:
    friend class MeshRenderer;
    friend class ParticleEmitter;

    ShaderValues _globals;
    SlotList<MeshRenderer> _renderers;
    SlotList<ParticleEmitter> _emitters;
};

}  // namespace engine
