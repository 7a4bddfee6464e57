#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "core/phases/FingerGuide.h"

class CustomGameCursor;

namespace engine {
class Engine;
}

// Turns "bring the cursor to this point" into finger slides for a cursor that follows the
// finger's displacement: by the screen distance that carries the cursor there, at a
// finger's pace.
class CursorSteering {
public:
    // The finger's next slide, or a wait once the cursor is there (within `tolerance` on the
    // ground), which `arrived` then tells.
    FingerTarget Toward(engine::Engine& engine, const CustomGameCursor& cursor,
                        const glm::vec3& target, float deltaSeconds, float tolerance,
                        bool& arrived);

    // How fast a finger slides, in screen heights a second.
    float _speed = 0.8f;

private:
    glm::vec2 _lastPointer{0.0f};
    bool _wasHeld = false;
};

// The piece nearest to `from` on the ground for which `untouched` holds, or null. Guides
// call it when their last target is done, not every frame.
template <class Piece, class Untouched>
Piece* NearestUntouched(const std::vector<Piece*>& pieces, const glm::vec3& from,
                        Untouched untouched) {
    Piece* nearest = nullptr;
    float best = 0.0f;
    for (Piece* piece : pieces) {
        if (!untouched(*piece)) continue;
        glm::vec3 offset = piece->GetTransform().Position() - from;
        offset.y = 0.0f;
        const float distance = offset.x * offset.x + offset.z * offset.z;
        if (nearest == nullptr || distance < best) {
            nearest = piece;
            best = distance;
        }
    }
    return nearest;
}
