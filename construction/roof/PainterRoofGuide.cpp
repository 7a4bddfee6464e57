#include "construction/roof/PainterRoofGuide.h"

#include <glm/geometric.hpp>
#include <limits>

#include "construction/roof/CursorSteering.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "input/CustomGameCursor.h"
#include "input/TriggerDetectorComposite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/SphereCollider.h"

using MyUtilites::EventManager;
using MyUtilites::Listen;

namespace {

bool Bare(const TriggerDetectorPiece& piece) {
    return piece.Collider() != nullptr && piece.Collider()->Enabled() &&
           piece.GetGameObject().ActiveInHierarchy();
}

}  // namespace

void PainterRoofGuide::OnEnable() {
    _colorChosen = false;
    EventManager::StartListening(EventNames::SELECTED_COLOR,
                                 Listen(this, &PainterRoofGuide::OnSelectedColor));
}

void PainterRoofGuide::OnDisable() {
    EventManager::StopListening(EventNames::SELECTED_COLOR,
                                Listen(this, &PainterRoofGuide::OnSelectedColor));
}

void PainterRoofGuide::OnSelectedColor(const MyUtilites::Payload&) {
    _colorChosen = true;
}

FingerTarget PainterRoofGuide::NextFingerTarget(float deltaSeconds) {
    if (!_colorChosen || _cursor == nullptr || _coverage == nullptr) return FingerTarget::Wait();
    if (_heading == nullptr || !Bare(*_heading)) _heading = NearestBare();
    if (_heading == nullptr) return FingerTarget::Lift();
    return SteerCursorTo(GetEngine(), *_cursor, _heading->GetTransform().Position(), deltaSeconds);
}

const TriggerDetectorPiece* PainterRoofGuide::NearestBare() const {
    glm::vec3 tool = _cursor->GetTransform().Position();
    tool.y = 0.0f;
    const TriggerDetectorPiece* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const TriggerDetector* detector : _coverage->_detectors) {
        for (const TriggerDetectorPiece* piece : detector->_pieces) {
            if (!Bare(*piece)) continue;
            glm::vec3 at = piece->GetTransform().Position();
            at.y = 0.0f;
            const float distance = glm::distance(at, tool);
            if (distance < best) {
                best = distance;
                nearest = piece;
            }
        }
    }
    return nearest;
}
