#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"

namespace engine {
class BoxCollider;
class Material;
}  // namespace engine

// One roof piece: a translucent ghost that waits for the roof tool, and the real piece that
// comes in with a short animation once the tool touches the ghost. A mirror (the same piece
// on the other side of the roof) completes in the same animation.
class HitFeedback;

class PlaneRoof : public engine::Component {
public:
    enum class TypeAnimation {
        SCALE = 0,      // grows from nothing
        UP_OFFSET = 1,  // drops in from above
    };
    // How far above its place an UP_OFFSET piece starts, along up.
    static constexpr float kUpOffset = 5.0f;

    using PieceCallback = std::function<void(PlaneRoof& plane)>;

    // Shows the piece's ghost and switches its trigger on; the mirrors along its chain show
    // their ghosts with their triggers off, since they complete through this piece.
    void Init(PieceCallback callbackTrigger);
    void PlayAnimationCompleteUpOffset();
    void PlayAnimationCompleteScale();
    void DeactivateCollider();
    // Switches the trigger off, if there is one.
    void DisableCollider();

    // Built once when the content is made: the first child is the real piece; the ghost is a
    // copy of its renderers drawn with _materialForShadow, under this object at the same
    // pose, carrying a box trigger around it. The piece gets a kinematic body, so that the
    // tool's collider touches the trigger.
    void InitShadow();
    // Removes a ghost and body made earlier.
    void CleareInit();

    bool Complete() const { return _complete; }

    void OnTriggerEnter(engine::Collider& other) override;

    TypeAnimation _animation = TypeAnimation::SCALE;
    engine::GameObject* _refObjectComplete = nullptr;
    engine::GameObject* _shadow = nullptr;
    std::shared_ptr<engine::Material> _materialForShadow;
    engine::BoxCollider* _collider = nullptr;
    PlaneRoof* _mirrorObject = nullptr;
    float _timeAnimation = 1.0f;
    // Plays where the ghost was the moment the tool takes it, if set.
    HitFeedback* _hitFeedback = nullptr;

private:
    void PlayAppear();
    void Appeared();

    bool _complete = false;
    PieceCallback _callbackTrigger;
};
