/*
 * Makes the pieces that effect code is put together from: a particle emitter on a child object of
 * its own, and the states, transitions and curves of an animator. Each function fills in one
 * engine object from its arguments and hands it back, so callers set only what differs, such as
 * rates or shapes, afterwards.
 */
#include "content/plot/EffectKit.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shaders.h"

namespace content::effects {
namespace {

// Every call makes a new material, so one emitter's colour never tints another's.
std::shared_ptr<engine::Material> ParticleMaterial(const engine::Color& color) {
    auto material = std::make_shared<engine::Material>(std::string(engine::shaders::kUnlit));
    material->SetMainColor(color);
    material->SetRenderQueue(engine::kRenderQueueTransparent);
    return material;
}

}  // namespace

engine::ParticleEmitter& Emitter(engine::Transform& at, const char* name,
                                 const engine::Color& color) {
    engine::GameObject& object = at.GetGameObject().GetEngine().CreateObject(name, &at);
    auto& emitter = object.AddComponent<engine::ParticleEmitter>();
    emitter.SetSharedMaterial(ParticleMaterial(color));
    emitter.Main().playOnEnable = false;
    emitter.Main().simulationSpace = engine::ParticleSpace::World;
    return emitter;
}

engine::AnimatorState State(const char* name, float duration, bool loop,
                            std::vector<engine::TransformCurve> curves) {
    engine::AnimatorState state;
    state.name = name;
    state.duration = duration;
    state.loop = loop;
    state.transformCurves = std::move(curves);
    return state;
}

engine::AnimatorTransition Transition(const char* from, const char* to, const char* parameter,
                                      bool whenOff) {
    engine::AnimatorTransition transition;
    transition.from = from;
    transition.to = to;
    // An empty name leaves the condition list empty and sets the exit time instead, so the move
    // waits for the state's end. The name's first character is read here, so it must not be null.
    if (*parameter == '\0') {
        transition.exitTime = 1.0f;
    } else {
        transition.conditions.push_back({parameter, whenOff ? engine::AnimatorConditionMode::IfNot
                                                            : engine::AnimatorConditionMode::If});
    }
    return transition;
}

engine::Curve Ramp(float from, float to, float seconds) {
    // Equal ends give a flat curve, which pins a value for the whole span.
    return engine::Curve::Linear(0.0f, from, seconds, to);
}

}  // namespace content::effects
