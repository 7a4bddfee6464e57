#pragma once

namespace content {

// The edge of the physics broadphase's cells in the game's scenes: about the spacing of the
// small triggers a tool sweeps (tufts of a lawn stand some 350 a square metre, coverage
// spheres a few tenths apart), so a tool's neighbourhood holds some tens of them, not
// thousands.
inline constexpr float kPhysicsCellSize = 0.25f;

}  // namespace content
