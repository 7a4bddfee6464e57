#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TriggerDetectorComposite;
class TriggerDetectorPiece;

// Shows where the roof still wants paint: once the painting is well on (its coverage at
// _showFrom), a pulsing marker stands on each of the spots still untouched that lie nearest
// the tool, as many as there are markers, so that the last strokes go where they count
// instead of over roof already painted. The markers go where the spots are every
// _refreshSeconds; they hide as their spots are touched and when the painting ends.
class PaintMissedSpots : public engine::Component {
public:
    void Update() override;
    void OnDisable() override;

    TriggerDetectorComposite* _coverage = nullptr;
    engine::Transform* _tool = nullptr;
    // Hidden markers, each lying flat in its own frame (its up is the roof's).
    std::vector<engine::GameObject*> _markers;
    float _showFrom = 0.75f;
    float _refreshSeconds = 0.25f;
    // How far a marker stands off the roof, and how much it grows and shrinks a second.
    float _lift = 0.05f;
    float _pulseAmount = 0.15f;
    float _pulsePerSecond = 2.0f;

private:
    // Puts the markers on the untouched spots nearest the tool; hides those left over.
    void PlaceMarkers();
    void HideMarkers();

    float _sinceRefresh = 0.0f;
    float _pulseClock = 0.0f;
    // The spot each marker stands on now, or null.
    std::vector<TriggerDetectorPiece*> _marked;
    // How far each marked spot lies from the tool.
    std::vector<float> _distances;
};
