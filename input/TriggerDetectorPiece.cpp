/*
 * The engine's three trigger hooks go through Pass, which hands the piece and the other collider
 * to the matching callback.
 */
#include "input/TriggerDetectorPiece.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/physics/SphereCollider.h"

void TriggerDetectorPiece::Init(PieceCallback callbackEnter, PieceCallback callbackStay,
                                PieceCallback callbackExit) {
    _callbackEnter = std::move(callbackEnter);
    _callbackStay = std::move(callbackStay);
    _callbackExit = std::move(callbackExit);
}

void TriggerDetectorPiece::Awake() {
    // A collider assigned beforehand is kept.
    if (_collider == nullptr) _collider = GetComponent<engine::SphereCollider>();
}

void TriggerDetectorPiece::OnTriggerEnter(engine::Collider& other) {
    Pass(_callbackEnter, other);
}

void TriggerDetectorPiece::OnTriggerStay(engine::Collider& other) {
    Pass(_callbackStay, other);
}

void TriggerDetectorPiece::OnTriggerExit(engine::Collider& other) {
    Pass(_callbackExit, other);
}

void TriggerDetectorPiece::Pass(const PieceCallback& callback, engine::Collider& other) {
    // TriggerDetector switches the collider off inside the enter callback, so a contact delivered
    // after that is dropped here and the piece is not counted twice.
    if (_collider != nullptr && _collider->Enabled() && callback) callback(*this, other);
}
