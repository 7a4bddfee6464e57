#pragma once

#include <glm/vec3.hpp>

#include "core/phases/FingerGuide.h"

class CustomGameCursor;
namespace engine {
class Engine;
}

// How a finger drags a relative cursor onto a point of the ground: press anywhere near the
// middle of the screen, then slide by the screen distance that carries the tool there (the
// cursor moves by the finger's displacement, not to the finger), at a finger's pace. A slide
// that would leave the screen lifts the finger, to press again near the middle, as a player
// re-grips. Once the tool stands within `reach` of the point the finger rests.
FingerTarget SteerCursorTo(engine::Engine& engine, const CustomGameCursor& cursor,
                           const glm::vec3& target, float deltaSeconds, float reach = 0.05f);
