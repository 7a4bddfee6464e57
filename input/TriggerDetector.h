#pragma once

#include <functional>
#include <vector>

#include "input/TriggerDetectorPiece.h"
#include "platform/engine/Component.h"

namespace engine {
class BoxCollider;
}  // namespace engine

// Covers the x-z extent of its box with a grid of copies of its first child, a small
// sphere trigger. A tool passing over the grid switches the pieces off one by one, which
// measures how much of the surface has been treated.
class TriggerDetector : public engine::Component {
public:
    using DetectorCallback = std::function<void(TriggerDetector& detector)>;

    // Makes the grid, once; `callbackTriggerCollide` (may be empty) hears every touched piece.
    void Init(DetectorCallback callbackTriggerCollide);

    // The fraction of pieces touched so far; 0 for a grid without pieces.
    float NormalizeComplete() const;

    std::vector<TriggerDetectorPiece*> _pieces;
    TriggerDetectorPiece* _prefPiece = nullptr;
    engine::BoxCollider* _selfCollider = nullptr;
    int _summColliders = 0;
    int _currentDeactivatedColliders = 0;

private:
    void BuildPieces();
    TriggerDetectorPiece& CopyTemplateAt(float x, float z);
    void OnPieceEnter(TriggerDetectorPiece& piece, engine::Collider& other);

    DetectorCallback _callbackTriggerCollide;
    bool _built = false;
};
