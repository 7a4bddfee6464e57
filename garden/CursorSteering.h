#pragma once

#include <glm/vec3.hpp>

#include "core/phases/FingerGuide.h"

namespace engine {
class Engine;
}  // namespace engine

class CustomGameCursor;

// How a finger walks a finger-dragged cursor to a point on the ground: the cursor follows
// the finger's displacement (not its place), so the finger presses near the middle of the
// screen, slides the way the cursor should go, and lifts to press again in the middle
// before it runs off the screen, as a player would.
class CursorSteering {
public:
    // Units a second the cursor is walked at.
    float speed = 3.0f;
    // Closer than this, the cursor counts as there.
    float arriveDistance = 0.12f;

    // The finger's next move to bring `cursor` towards `goal` (only x and z count); a hold
    // in place once it is there.
    FingerTarget Towards(engine::Engine& engine, const CustomGameCursor& cursor,
                         const glm::vec3& goal, float deltaSeconds) const;
    bool Arrived(const CustomGameCursor& cursor, const glm::vec3& goal) const;
};
