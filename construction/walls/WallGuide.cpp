#include "construction/walls/WallGuide.h"

#include <glm/geometric.hpp>
#include <limits>

#include "construction/walls/Brick.h"
#include "construction/walls/PuttiKnifeJobBricks.h"
#include "construction/walls/WallStage.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/physics/Collider.h"

namespace {

// The tool follows the finger a frame or two late: asking for part of the way each frame
// carries it there without overshooting.
constexpr float kCatchUp = 0.35f;

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

const Brick* WallGuide::NextPlace(const WallStage& wall) {
    const auto waiting = [&wall](const Brick* place) {
        return place->CurrentState() == wall.CurrentState() && place->_collider != nullptr &&
               place->_collider->Enabled();
    };
    // The place being reached for stays the target until its pass: the tool lags the finger,
    // and switching between two places about as near would keep it between them.
    for (const Brick* place : wall.CurrentLine()) {
        if (place == _target && waiting(place)) return place;
    }
    const glm::vec3 tool = _knife->GetTransform().Position();
    const Brick* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Brick* place : wall.CurrentLine()) {
        if (!waiting(place)) continue;
        const float distance = glm::length(Flat(place->GetTransform().Position() - tool));
        if (distance < best) {
            best = distance;
            nearest = place;
        }
    }
    _target = nearest;
    return nearest;
}

FingerTarget WallGuide::NextFingerTarget(float deltaSeconds) {
    const WallStage* wall = GetComponent<WallStage>();
    const engine::Camera* camera = GetEngine().Cameras().MainCamera();
    if (wall == nullptr || _knife == nullptr || _cursor == nullptr || camera == nullptr) {
        return FingerTarget::Lift();
    }
    if (wall->CurrentLine().empty()) return FingerTarget::Lift();
    if (!_knife->Steerable()) return FingerTarget::Wait();
    const Brick* place = NextPlace(*wall);
    if (place == nullptr) return FingerTarget::Wait();
    glm::vec3 move =
        kCatchUp * Flat(place->GetTransform().Position() - _knife->GetTransform().Position());
    const float most = _toolSpeed * deltaSeconds;
    if (glm::length(move) > most) move *= most / glm::length(move);
    const engine::Transform& view = camera->GetTransform();
    return FingerTarget::DragBy(DragPixelsFor(move, view.Right(), view.Forward(), _cursor->_sence));
}
