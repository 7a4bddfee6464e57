#pragma once

#include <vector>

#include "platform/engine/Curve.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/render/Color.h"

namespace engine {
class ParticleEmitter;
class Transform;
}  // namespace engine

// Building blocks of the props' moving details: particle emitters and the states and
// transitions of their state machines.
namespace content::effects {

// A child emitter of `at` named `name`, drawing unlit `color` particles left in the world
// where they are emitted; it waits for the game to play it.
engine::ParticleEmitter& Emitter(engine::Transform& at, const char* name,
                                 const engine::Color& color);

engine::AnimatorState State(const char* name, float duration, bool loop,
                            std::vector<engine::TransformCurve> curves = {});

// A move to `to` (from any other state when `from` is empty), when `parameter` is on (or,
// with `whenOff`, off), or at the end of `from` when `parameter` is empty.
engine::AnimatorTransition Transition(const char* from, const char* to, const char* parameter,
                                      bool whenOff = false);

// A curve holding `from` at the state's start and `to` after `seconds`.
engine::Curve Ramp(float from, float to, float seconds);

}  // namespace content::effects
