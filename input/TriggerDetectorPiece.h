#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace engine {
class SphereCollider;
}  // namespace engine

// One small sphere trigger of a coverage grid. It passes its contacts on to whoever made
// it, while its collider is on.
class TriggerDetectorPiece : public engine::Component {
public:
    using PieceCallback = std::function<void(TriggerDetectorPiece& piece, engine::Collider& other)>;

    // Any callback may be empty.
    void Init(PieceCallback callbackEnter, PieceCallback callbackStay, PieceCallback callbackExit);

    engine::SphereCollider* Collider() const { return _collider; }

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::SphereCollider* _collider = nullptr;

private:
    void Pass(const PieceCallback& callback, engine::Collider& other);

    PieceCallback _callbackEnter;
    PieceCallback _callbackStay;
    PieceCallback _callbackExit;
};
