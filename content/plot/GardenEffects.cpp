/*
 * Tunes the particle sprays and the tool animations used for garden work. The sprays start from
 * the shared emitter and add lifetime, speed, size and rate. The animations are small state
 * machines that rest in "Idle" and move a single part, found by the path passed in; game code
 * drives them through the parameters "Dig" and "waterFall".
 */
#include "content/plot/GardenEffects.h"

#include "content/plot/EffectKit.h"
#include "platform/engine/particles/ParticleEmitter.h"

namespace content::effects {

using engine::Curve;
using engine::TransformChannel;

engine::ParticleEmitter& GrassSpray(engine::Transform& at) {
    auto& emitter = Emitter(at, "Grass Spray", {0.55f, 0.84f, 0.34f, 1.0f});
    engine::ParticleMain& main = emitter.Main();
    main.startLifetime = 0.45f;
    main.startSpeed = 1.6f;
    main.startSize = 0.045f;
    // About 90 x 0.45 = 40 blades are alive at once, so the cap of 80 leaves room; raising the
    // rate or lifetime means checking it again.
    main.gravityModifier = 0.6f;
    main.maxParticles = 80;
    emitter.Emission().rateOverTime = 90.0f;
    emitter.Shape() = {engine::ParticleShapeKind::Cone, 35.0f, 0.05f};
    return emitter;
}

engine::ParticleEmitter& WaterDrops(engine::Transform& at) {
    auto& emitter = Emitter(at, "Water Drops", {0.55f, 0.8f, 1.0f, 0.9f});
    engine::ParticleMain& main = emitter.Main();
    main.startLifetime = 0.5f;
    main.startSpeed = 0.9f;
    main.startSize = 0.04f;
    main.gravityModifier = 1.0f;
    // Here 110 x 0.5 gives about 55 live drops, under the cap of 100.
    main.maxParticles = 100;
    emitter.Emission().rateOverTime = 110.0f;
    emitter.Shape() = {engine::ParticleShapeKind::Cone, 18.0f, 0.03f};
    return emitter;
}

std::shared_ptr<const engine::AnimatorController> SpadeDig(const char* pivotPath) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"Dig", engine::AnimatorParameterType::Trigger}};
    // Down into the soil, a lever back, and up again.
    engine::AnimatorState dig =
        State("Dig", 0.5f, false,
              {{pivotPath, TransformChannel::PositionY,
                Curve({{0.0f, 0.0f}, {0.15f, -0.12f}, {0.35f, -0.1f}, {0.5f, 0.0f}})},
               {pivotPath, TransformChannel::RotationX,
                Curve({{0.0f, 0.0f}, {0.15f, 10.0f}, {0.35f, -35.0f}, {0.5f, 0.0f}})}});
    dig.events = {{1.0f, "DigComplete"}};
    controller->states = {State("Idle", 0.1f, false), dig};
    // The trigger starts a dig, and the empty parameter brings the spade back by itself when the
    // dig ends.
    controller->transitions = {Transition("Idle", "Dig", "Dig"), Transition("Dig", "Idle", "")};
    controller->defaultState = "Idle";
    return controller;
}

std::shared_ptr<const engine::AnimatorController> CanPouring(const char* tipPath) {
    constexpr float kPourAngle = -40.0f;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"waterFall", engine::AnimatorParameterType::Bool}};
    // "Idle" holds the tip at zero with a flat curve rather than leaving the channel out, so that
    // it states the upright pose itself.
    controller->states = {
        State("Idle", 0.25f, false, {{tipPath, TransformChannel::RotationZ, Ramp(0, 0, 0.25f)}}),
        State("Pour", 0.25f, false,
              {{tipPath, TransformChannel::RotationZ, Ramp(0, kPourAngle, 0.25f)}}),
    };
    // One Bool drives both ways, so the can stays in "Pour" until it is switched off.
    controller->transitions = {Transition("Idle", "Pour", "waterFall"),
                               Transition("Pour", "Idle", "waterFall", true)};
    controller->defaultState = "Idle";
    return controller;
}

}  // namespace content::effects
