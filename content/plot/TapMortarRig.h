#pragma once

#include <glm/vec3.hpp>

class EventBuildPhase;

namespace content {

class PlotBuilder;

// The tap-to-pour mortar rig: a tap on the bucket or the cement bag brings it over the
// trough and holding the finger pours it; once both are in, the drill comes over the trough
// and dragging the finger stirs. Its phase ends a moment after "SOLUTION_COMPLETE". It
// stands at `at` in plot space, facing the street.
EventBuildPhase& TapMortarRig(PlotBuilder& build, const glm::vec3& at);

}  // namespace content
