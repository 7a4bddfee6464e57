#include "content/plot/JobFeedback.h"

#include "audio/AudioSourceComponent.h"
#include "construction/kit/HitFeedback.h"
#include "construction/kit/TargetHighlight.h"
#include "content/Sound.h"
#include "content/plot/EffectKit.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/render/MeshRenderer.h"

namespace content {
namespace {

// A quick spray of sparks out from the spot, falling back as they fade.
engine::ParticleEmitter& HitBurst(engine::Transform& at, const engine::Color& color) {
    auto& emitter = effects::Emitter(at, "Hit Burst", color);
    engine::ParticleMain& main = emitter.Main();
    main.looping = false;
    main.startLifetime = 0.45f;
    main.startSpeed = 1.6f;
    main.startSize = 0.045f;
    main.gravityModifier = 0.8f;
    main.maxParticles = 48;
    emitter.Emission().rateOverTime = 0.0f;
    emitter.Shape() = {engine::ParticleShapeKind::Sphere, 0.0f, 0.05f};
    return emitter;
}

void CollectRenderers(engine::Transform& at, std::vector<engine::MeshRenderer*>& into) {
    if (auto* renderer = at.GetGameObject().GetComponent<engine::MeshRenderer>()) {
        into.push_back(renderer);
    }
    for (engine::Transform* child : at.Children())
        CollectRenderers(*child, into);
}

}  // namespace

HitFeedback& AddHitFeedback(engine::GameObject& job, const engine::Color& color,
                            std::optional<SoundEvents> sound) {
    auto& feedback = job.AddComponent<HitFeedback>();
    feedback._burst = &HitBurst(job.GetTransform(), color);
    if (sound) {
        feedback._audio = &SoundSource(job);
        feedback._sound = sound;
    }
    return feedback;
}

TargetHighlight& AddTargetHighlight(engine::GameObject& tool) {
    auto& highlight = tool.AddComponent<TargetHighlight>();
    CollectRenderers(tool.GetTransform(), highlight._renderers);
    return highlight;
}

}  // namespace content
