#include "construction/foundation/Rotator.h"

#include "platform/engine/Engine.h"

void Rotator::Update() {
    // Turned about its own axes rather than by re-reading Euler angles, which flip past
    // 90 degrees about x.
    GetTransform().Rotate(velocity * GetEngine().GetTime().DeltaTime());
}
