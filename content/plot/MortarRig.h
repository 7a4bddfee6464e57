#pragma once

#include <glm/vec3.hpp>

class Trough2;

namespace content {

class PlotBuilder;

// The foundation's mortar rig: a trough with the water bucket on its right, the cement bag
// on its left and the drill mixer waiting above it, all ready to be pressed as soon as the
// trough's phase starts. The trough is the phase (its props are its sub-phases, in that
// order); it stands at `at` in plot space, facing the street.
Trough2& MortarRig(PlotBuilder& build, const glm::vec3& at);

}  // namespace content
