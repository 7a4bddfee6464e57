#pragma once

#include <memory>

namespace engine {
struct AnimatorController;
class ParticleEmitter;
class Transform;
}  // namespace engine

// The moving details of the garden's tools: their particle effects and state machines.
namespace content::effects {

// Bits of cut grass thrown out of the mower's chute (`at`'s forward axis); played by the game.
engine::ParticleEmitter& GrassSpray(engine::Transform& at);
// Water falling from the can's rose; played by the game.
engine::ParticleEmitter& WaterDrops(engine::Transform& at);

// The spade's dig: the trigger "Dig" pushes the child at `pivotPath` into the ground and
// levers it back, and the event "DigComplete" marks the dig's end.
std::shared_ptr<const engine::AnimatorController> SpadeDig(const char* pivotPath);

// The can's pouring: while the flag "waterFall" is on, the child at `tipPath` tips forward.
std::shared_ptr<const engine::AnimatorController> CanPouring(const char* tipPath);

}  // namespace content::effects
