/*
 * The first Init builds a grid of sphere pieces over the box, copied from the first child. A piece
 * reports a contact to OnPieceEnter, which switches its collider off, counts it and calls the
 * stored callback. NormalizeComplete divides that count by the number of pieces built.
 */
#include "input/TriggerDetector.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/log/Log.h"

namespace {

// Grid positions from -size/2 to size/2 in steps of `step`, the far edge included when it
// falls on a step. Counted rather than summed, so rounding cannot drop or add the edge.
int StepsAcross(float size, float step) {
    // The small bias absorbs a quotient that lands just under a whole number. Size 1 with step
    // 0.25 gives floor(4.0001) + 1 = 5 positions; size 1.1 also gives 5, and the last one then
    // lies 0.1 short of the far edge.
    return static_cast<int>(std::floor(size / step + 1e-4f)) + 1;
}

}  // namespace

void TriggerDetector::Init(DetectorCallback callbackTriggerCollide) {
    _callbackTriggerCollide = std::move(callbackTriggerCollide);
    // A later call replaces the callback but keeps the grid and its counts. The flag is set before
    // building, so a failed build is not tried again.
    if (_built) return;
    _built = true;
    _selfCollider = GetComponent<engine::BoxCollider>();
    BuildPieces();
}

float TriggerDetector::NormalizeComplete() const {
    if (_summColliders == 0) return 0.0f;
    return static_cast<float>(_currentDeactivatedColliders) / static_cast<float>(_summColliders);
}

void TriggerDetector::BuildPieces() {
    engine::Transform& self = GetTransform();
    if (self.ChildCount() > 0) {
        _prefPiece = self.GetChild(0).GetGameObject().GetComponent<TriggerDetectorPiece>();
    }
    engine::SphereCollider* sphere =
        _prefPiece != nullptr ? _prefPiece->GetComponent<engine::SphereCollider>() : nullptr;
    // A zero radius would make the step zero and StepsAcross divide by it. Returning here leaves
    // no pieces, so the coverage stays 0.
    if (_selfCollider == nullptr || sphere == nullptr || sphere->Radius() <= 0.0f) {
        platform::Log::Error("trigger detector needs a box and a first child with a sphere: " +
                             GetGameObject().Name());
        return;
    }
    // Centres lie one diameter apart. A radius of 0.25 on a box of 2 by 1 gives a step of 0.5, so
    // 5 columns and 3 rows, 15 pieces.
    const float step = 2.0f * sphere->Radius();
    const glm::vec3 size = _selfCollider->Size();
    const int columns = StepsAcross(size.x, step);
    const int rows = StepsAcross(size.z, step);
    _pieces.reserve(static_cast<size_t>(columns) * static_cast<size_t>(rows));
    for (int i = 0; i < columns; ++i) {
        const float a = -size.x / 2.0f + static_cast<float>(i) * step;
        for (int j = 0; j < rows; ++j) {
            const float b = -size.z / 2.0f + static_cast<float>(j) * step;
            TriggerDetectorPiece& piece = CopyTemplateAt(a, b);
            // Only entering counts as treatment, so stay and exit get no callback.
            piece.Init([this](TriggerDetectorPiece& p,
                              engine::Collider& other) { OnPieceEnter(p, other); },
                       nullptr, nullptr);
            _pieces.push_back(&piece);
            ++_summColliders;
        }
    }
    // The template is neither in _pieces nor in the count, so it is switched off once the copies
    // are made.
    _prefPiece->GetGameObject().SetActive(false);
}

// Live objects cannot be cloned, so a copy repeats what makes the template a piece: its
// layer, tag, turn and scale, and its sphere trigger.
TriggerDetectorPiece& TriggerDetector::CopyTemplateAt(float x, float z) {
    const engine::GameObject& pattern = _prefPiece->GetGameObject();
    const engine::Transform& patternTransform = pattern.GetTransform();
    const auto& patternSphere = *_prefPiece->GetComponent<engine::SphereCollider>();
    engine::GameObject& copy = GetEngine().CreateObject(pattern.Name(), &GetTransform());
    copy.SetLayer(pattern.Layer());
    copy.SetTag(pattern.Tag());
    engine::Transform& placed = copy.GetTransform();
    placed.SetLocalPosition({x, 0.0f, z});
    placed.SetLocalRotation(patternTransform.LocalRotation());
    placed.SetLocalScale(patternTransform.LocalScale());
    auto& sphere = copy.AddComponent<engine::SphereCollider>();
    sphere.SetCenter(patternSphere.Center());
    sphere.SetRadius(patternSphere.Radius());
    sphere.SetIsTrigger(patternSphere.IsTrigger());
    // Added after the sphere, so the piece's Awake can find a collider whenever it runs.
    auto& piece = copy.AddComponent<TriggerDetectorPiece>();
    piece._collider = &sphere;
    return piece;
}

void TriggerDetector::OnPieceEnter(TriggerDetectorPiece& piece, engine::Collider&) {
    // Off for good, so each piece counts once.
    piece.Collider()->SetEnabled(false);
    // Counted before the callback, which may read NormalizeComplete and needs this piece included.
    ++_currentDeactivatedColliders;
    if (_callbackTriggerCollide) _callbackTriggerCollide(*this);
}
