#pragma once

#include <memory>

#include "platform/engine/render/Color.h"

namespace engine {
struct AnimatorController;
class ParticleEmitter;
class Transform;
}  // namespace engine

// The moving details of the plot's jobs: the particle effects the props play and the state
// machines that pose them.
namespace content::effects {

// The stream of water from a tipped bucket, along `at`'s forward axis; started by the game.
engine::ParticleEmitter& WaterStream(engine::Transform& at);
// A puff of cement dust while a bag is shaken; started by the game.
engine::ParticleEmitter& CementDust(engine::Transform& at);
// One burst of mortar drops round the whisk, each time the game plays it.
engine::ParticleEmitter& MortarSplash(engine::Transform& at);

// The cement bag's tipping: triggers "Start" and "Play" tip it into its pouring pose,
// "Stop" and "Idle" bring it upright. Curves drive the child at `tiltPath` (a path of
// names from the animator's object).
std::shared_ptr<const engine::AnimatorController> CementBagTipping(const char* tiltPath);

// A tap-to-pour source: the flag "isRain" tips the child at `tiltPath` into its pouring pose
// and shakes it while it stays on.
std::shared_ptr<const engine::AnimatorController> PourSourceTipping(const char* tiltPath);

// The second rig's mixer: while the flag "isMixing" is on, the whisk at `whiskPath` spins
// (the game sets the animator's speed to 0 when the finger is lifted).
std::shared_ptr<const engine::AnimatorController> WhiskSpin(const char* whiskPath);

// A mortar dab on a brick place: the trigger "Start" drops it in; the state
// "LayerCement_Play", posed at the smear's progress (it does not play by itself), spreads
// it flat under the trowel.
std::shared_ptr<const engine::AnimatorController> MortarDabSpread();

// Confetti of one colour bursting up from `at` and fluttering down, as soon as its object
// is active, for as long as it stays so.
engine::ParticleEmitter& Confetti(engine::Transform& at, const engine::Color& color);

}  // namespace content::effects
