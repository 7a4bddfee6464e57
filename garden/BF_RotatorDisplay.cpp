#include "garden/BF_RotatorDisplay.h"

#include "platform/engine/Engine.h"

void BF_RotatorDisplay::Update() {
    const float degrees = RotSpeed * GetEngine().GetTime().DeltaTime();
    engine::Transform& turned = GetTransform();
    // About the world's up, whatever the object's own tilt.
    turned.SetRotation(engine::QuatFromEuler({0.0f, degrees, 0.0f}) * turned.Rotation());
}
