/*
 * Copies the parent's world position each frame, so its scale and rotation leave the offset
 * unchanged.
 */
#include "ui/presentation/TransformSoftChild.h"

#include "platform/engine/Transform.h"

void TransformSoftChild::Update() {
    if (_softParent == nullptr) return;
    engine::Transform& transform = GetTransform();
    transform.SetPosition(_softParent->Position() + _localOffset);
    if (_rotateAtParent) transform.SetRotation(_softParent->Rotation());
}
