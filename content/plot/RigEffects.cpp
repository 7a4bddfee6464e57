/*
 * Builds the particle emitters and animator controllers that pouring, mixing and mortar effects
 * run on. An emitter function takes a ready emitter from the shared kit, tunes it through
 * references to its settings and returns it for the caller to play. A controller function fills in
 * parameters, states and transitions, names the state to start in and hands the result out as
 * const, new on each call. The controllers reach the model by child paths and are driven by
 * parameter names, so renaming either here means renaming it in the model or in the code that sets
 * it.
 */
#include "content/plot/RigEffects.h"

#include "content/plot/EffectKit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/particles/ParticleEmitter.h"

namespace content::effects {
namespace {

using engine::AnimatorParameterType;
using engine::Curve;
using engine::TransformChannel;

// The turn of the child at `path` about its forward axis, over a state's time.
engine::TransformCurve Tilt(const char* path, Curve curve) {
    return {path, TransformChannel::RotationZ, std::move(curve)};
}

}  // namespace

// A steady stream: 140 drops a second living 0.55 seconds keep about 77 in the air, below the cap
// of 120. Raising the rate or the lifetime far enough to pass the cap would make the stream break
// up.
engine::ParticleEmitter& WaterStream(engine::Transform& at) {
    auto& emitter = Emitter(at, "Water Stream", {0.55f, 0.8f, 1.0f, 0.85f});
    engine::ParticleMain& main = emitter.Main();
    main.startLifetime = 0.55f;
    main.startSpeed = 0.6f;
    main.startSize = 0.06f;
    main.gravityModifier = 1.0f;
    main.maxParticles = 120;
    emitter.Emission().rateOverTime = 140.0f;
    emitter.Shape() = {engine::ParticleShapeKind::Cone, 12.0f, 0.05f};
    return emitter;
}

// Light gravity and a long life let the dust hang: 60 puffs a second for 0.8 seconds is about 48
// at once, under the cap of 80.
engine::ParticleEmitter& CementDust(engine::Transform& at) {
    auto& emitter = Emitter(at, "Cement Dust", {0.78f, 0.76f, 0.72f, 0.6f});
    engine::ParticleMain& main = emitter.Main();
    main.startLifetime = 0.8f;
    main.startSpeed = 0.35f;
    main.startSize = 0.12f;
    main.gravityModifier = 0.25f;
    main.maxParticles = 80;
    emitter.Emission().rateOverTime = 60.0f;
    emitter.Shape() = {engine::ParticleShapeKind::Sphere, 25.0f, 0.08f};
    return emitter;
}

engine::ParticleEmitter& MortarSplash(engine::Transform& at) {
    auto& emitter = Emitter(at, "Mortar Splash", {0.6f, 0.58f, 0.55f, 1.0f});
    engine::ParticleMain& main = emitter.Main();
    main.duration = 0.5f;
    main.looping = false;
    main.startLifetime = 0.6f;
    main.startSpeed = 1.4f;
    main.startSize = 0.05f;
    main.gravityModifier = 1.0f;
    main.maxParticles = 40;
    // With no steady rate and no looping, one play gives a single burst of 30 at its start, which
    // fits under the cap of 40.
    emitter.Emission().rateOverTime = 0.0f;
    emitter.Emission().bursts = {{0.0f, 30}};
    emitter.Shape() = {engine::ParticleShapeKind::Sphere, 25.0f, 0.1f};
    return emitter;
}

// Tips the bag through one child's turn: Tip raises it from 0 to 75 degrees, Pour rocks it, Right
// brings it back to 0. Neighbouring curves meet at kPourAngle, so changing the angle in one place
// keeps them joined.
std::shared_ptr<const engine::AnimatorController> CementBagTipping(const char* tiltPath) {
    constexpr float kPourAngle = 75.0f;
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* trigger : {"Start", "Play", "Stop", "Idle"}) {
        controller->parameters.push_back({trigger, AnimatorParameterType::Trigger});
    }
    // The Pour loop goes 75, 69, 75 degrees in 0.4 seconds; it starts and ends on the same angle,
    // so it repeats without a jump.
    controller->states = {
        State("Idle", 0.1f, false, {Tilt(tiltPath, Ramp(0, 0, 0.1f))}),
        State("Tip", 0.3f, false, {Tilt(tiltPath, Ramp(0, kPourAngle, 0.3f))}),
        State("Pour", 0.4f, true,
              {Tilt(tiltPath,
                    Curve({{0.0f, kPourAngle}, {0.2f, kPourAngle - 6.0f}, {0.4f, kPourAngle}}))}),
        State("Right", 0.3f, false, {Tilt(tiltPath, Ramp(kPourAngle, 0, 0.3f))}),
    };
    // Both "Start" and "Play" lead to Tip, and Pour is reached only through Tip, so the bag is
    // tipped before it rocks.
    controller->transitions = {
        Transition("", "Tip", "Start"), Transition("", "Tip", "Play"),
        Transition("Tip", "Pour", ""),  Transition("", "Right", "Stop"),
        Transition("", "Idle", "Idle"),
    };
    controller->defaultState = "Idle";
    return controller;
}

// One bool drives both ways: setting isRain enters Rain, clearing it returns to Idle, whose flat
// curve holds the source upright. Rain rocks from 92 to 100 degrees and back to 92, so its loop
// closes without a jump.
std::shared_ptr<const engine::AnimatorController> PourSourceTipping(const char* tiltPath) {
    constexpr float kPourAngle = 100.0f;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"isRain", AnimatorParameterType::Bool}};
    controller->states = {
        State("Idle", 0.25f, false, {Tilt(tiltPath, Ramp(0, 0, 0.25f))}),
        State("Rain", 0.5f, true,
              {Tilt(tiltPath, Curve({{0.0f, kPourAngle - 8.0f},
                                     {0.25f, kPourAngle},
                                     {0.5f, kPourAngle - 8.0f}}))}),
    };
    controller->transitions = {
        Transition("Idle", "Rain", "isRain"),
        Transition("Rain", "Idle", "isRain", true),
    };
    controller->defaultState = "Idle";
    return controller;
}

std::shared_ptr<const engine::AnimatorController> WhiskSpin(const char* whiskPath) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"isMixing", AnimatorParameterType::Bool}};
    // A full turn in half a second is two turns a second, and 360 degrees looks the same as 0, so
    // the loop shows no seam. Still has no curve for the whisk.
    controller->states = {
        State("Still", 0.1f, false),
        State("Mixing", 0.5f, true,
              {{whiskPath, TransformChannel::RotationY, Ramp(0, 360.0f, 0.5f)}}),
    };
    controller->transitions = {
        Transition("Still", "Mixing", "isMixing"),
        Transition("Mixing", "Still", "isMixing", true),
    };
    controller->defaultState = "Still";
    return controller;
}

// Squashes a dab of mortar by scale alone, in two stages: Drop pops it up from flat to its full
// height, then the spread state flattens it from there. Drop ends at height 1 and the spread
// begins at 1, so the two join.
std::shared_ptr<const engine::AnimatorController> MortarDabSpread() {
    const auto scale = [](TransformChannel channel, Curve curve) {
        return engine::TransformCurve{"", channel, std::move(curve)};
    };
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"Start", AnimatorParameterType::Trigger}};
    engine::AnimatorState spread = State("LayerCement_Play", 1.0f, false,
                                         {scale(TransformChannel::ScaleX, Ramp(1.0f, 1.15f, 1.0f)),
                                          scale(TransformChannel::ScaleY, Ramp(1.0f, 0.4f, 1.0f)),
                                          scale(TransformChannel::ScaleZ, Ramp(1.0f, 1.2f, 1.0f))});
    // Time stands still in this state and no transition leads to it, so whoever spreads the dab
    // has to select the state by its name and move its time along. At the end the dab is 1.15
    // times as wide, 1.2 times as deep and 0.4 times as high.
    spread.speed = 0.0f;
    controller->states = {
        State("Hidden", 0.0f, false, {scale(TransformChannel::ScaleY, Ramp(0, 0, 0))}),
        // Thrown on: it lands, squashes and settles.
        State(
            "Drop", 0.25f, false,
            {scale(TransformChannel::ScaleY, Curve({{0.0f, 0.0f}, {0.15f, 1.3f}, {0.25f, 1.0f}}))}),
        std::move(spread),
    };
    controller->transitions = {Transition("Hidden", "Drop", "Start")};
    controller->defaultState = "Hidden";
    return controller;
}

// Loops until stopped: each 1.2 second round brings a burst of 40 on top of 20 a second. Pieces
// live 2.2 seconds, so two bursts overlap, and 80 plus 44 steady pieces still stay under the cap
// of 160.
engine::ParticleEmitter& Confetti(engine::Transform& at, const engine::Color& color) {
    auto& emitter = Emitter(at, "Confetti", color);
    engine::ParticleMain& main = emitter.Main();
    main.playOnEnable = true;
    main.duration = 1.2f;
    main.looping = true;
    main.startLifetime = 2.2f;
    main.startSpeed = 6.0f;
    main.startSize = 0.12f;
    main.gravityModifier = 0.35f;
    main.maxParticles = 160;
    emitter.Emission().rateOverTime = 20.0f;
    emitter.Emission().bursts = {{0.0f, 40}};
    emitter.Shape() = {engine::ParticleShapeKind::Cone, 30.0f, 0.3f};
    return emitter;
}

}  // namespace content::effects
