#include "construction/roof/PainterRoofGuide.h"

#include <glm/geometric.hpp>

#include "input/CustomGameCursor.h"
#include "input/TriggerDetectorComposite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/SphereCollider.h"

namespace {

// Close enough to a bare spot's middle: the tool's collider sweeps wider than that.
constexpr float kReach = 0.1f;

// A piece is bare only while its collider is enabled and its object is active, so switching off
// either one marks it as covered.
bool Bare(const TriggerDetectorPiece& piece) {
    return piece.Collider() != nullptr && piece.Collider()->Enabled() &&
           piece.GetGameObject().ActiveInHierarchy();
}

}  // namespace

void PainterRoofGuide::OnEnable() {
    _colorChosen = false;
    _onSelectedColor.Enable();
}

void PainterRoofGuide::OnDisable() {
    _onSelectedColor.Disable();
}

void PainterRoofGuide::OnSelectedColor(const MyUtilites::Payload&) {
    _colorChosen = true;
}

FingerTarget PainterRoofGuide::NextFingerTarget(float deltaSeconds) {
    if (!_colorChosen || _cursor == nullptr || _coverage == nullptr) return FingerTarget::Wait();
    // The heading is kept until it is covered. Choosing again each frame could make the finger
    // waver between two pieces at about the same distance.
    if (_heading == nullptr || !Bare(*_heading)) _heading = NearestBare();
    if (_heading == nullptr) return FingerTarget::Lift();
    // Not read afterwards: a piece is finished when it stops being bare, not when the tool comes
    // near.
    bool arrived = false;
    return _steering.Toward(GetEngine(), *_cursor, _heading->GetTransform().Position(),
                            deltaSeconds, kReach, arrived);
}

TriggerDetectorPiece* PainterRoofGuide::NearestBare() const {
    // Every grid is searched: the nearest bare spot may lie on either slope.
    TriggerDetectorPiece* nearest = nullptr;
    float best = 0.0f;
    const glm::vec3 tool = _cursor->GetTransform().Position();
    for (const TriggerDetector* detector : _coverage->_detectors) {
        TriggerDetectorPiece* candidate = NearestUntouched(
            detector->_pieces, tool, [](const TriggerDetectorPiece& piece) { return Bare(piece); });
        if (candidate == nullptr) continue;
        glm::vec3 offset = candidate->GetTransform().Position() - tool;
        offset.y = 0.0f;
        const float distance = glm::length(offset);
        // The null test lets the first candidate in, since `best` starts at 0 and no distance is
        // below that. If one grid offers a piece at 0.8 and the next one at 0.3, the second wins;
        // on a tie the earlier grid keeps its place.
        if (nearest == nullptr || distance < best) {
            nearest = candidate;
            best = distance;
        }
    }
    return nearest;
}
