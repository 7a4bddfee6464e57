#include "construction/roof/PaintMissedSpots.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <utility>

#include "input/TriggerDetector.h"
#include "input/TriggerDetectorComposite.h"
#include "input/TriggerDetectorPiece.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/SphereCollider.h"

namespace {

bool Untouched(const TriggerDetectorPiece& spot) {
    return spot.Collider() != nullptr && spot.Collider()->Enabled();
}

}  // namespace

void PaintMissedSpots::Update() {
    if (_coverage == nullptr || _tool == nullptr || _markers.empty()) return;
    if (_coverage->_didCompleteEvent || _coverage->NormalizeComplete() < _showFrom) {
        HideMarkers();
        return;
    }
    const float delta = GetEngine().GetTime().DeltaTime();
    _sinceRefresh += delta;
    if (_marked.empty() || _sinceRefresh >= _refreshSeconds) {
        _sinceRefresh = 0.0f;
        PlaceMarkers();
    }
    _pulseClock += delta;
    const float pulse =
        1.0f + _pulseAmount * std::sin(_pulseClock * _pulsePerSecond * glm::two_pi<float>());
    for (size_t i = 0; i < _markers.size(); ++i) {
        const bool shown = _marked[i] != nullptr && Untouched(*_marked[i]);
        _markers[i]->SetActive(shown);
        if (shown) _markers[i]->GetTransform().SetLocalScale(glm::vec3(pulse));
    }
}

void PaintMissedSpots::OnDisable() {
    HideMarkers();
}

void PaintMissedSpots::PlaceMarkers() {
    _marked.assign(_markers.size(), nullptr);
    // The nearest untouched spots, nearest first: each spot is slid into the list of the
    // nearest so far, which holds as many as there are markers.
    _distances.assign(_markers.size(), 0.0f);
    const glm::vec3 tool = _tool->Position();
    for (TriggerDetector* detector : _coverage->_detectors) {
        for (TriggerDetectorPiece* spot : detector->_pieces) {
            if (!Untouched(*spot)) continue;
            float distance = glm::distance(spot->GetTransform().Position(), tool);
            TriggerDetectorPiece* held = spot;
            for (size_t i = 0; i < _marked.size() && held != nullptr; ++i) {
                if (_marked[i] != nullptr && _distances[i] <= distance) continue;
                std::swap(_marked[i], held);
                std::swap(_distances[i], distance);
            }
        }
    }
    for (size_t i = 0; i < _markers.size(); ++i) {
        if (_marked[i] == nullptr) continue;
        const engine::Transform& spot = _marked[i]->GetTransform();
        engine::Transform& marker = _markers[i]->GetTransform();
        marker.SetRotation(spot.Rotation());
        marker.SetPosition(spot.Position() + spot.Up() * _lift);
    }
}

void PaintMissedSpots::HideMarkers() {
    for (engine::GameObject* marker : _markers) {
        if (marker->ActiveSelf()) marker->SetActive(false);
    }
    _marked.clear();
}
