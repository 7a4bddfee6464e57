/*
 * Looks up a curve by screen shape and stores the result in a static field.
 */
#include "core/cameras/CameraAdaptiveFOV.h"

#include "platform/engine/Engine.h"

void CameraAdaptiveFOV::Awake() {
    CalculateFOV();
}

void CameraAdaptiveFOV::CalculateFOV() {
    FOV = GetFOV();
}

float CameraAdaptiveFOV::GetFOV() const {
    const engine::Screen& screen = GetEngine().Cameras().GetScreen();
    // The casts keep the fraction: 1920 / 1080 gives about 1.78, not 1.
    return _curve.Evaluate(static_cast<float>(screen.Height()) /
                           static_cast<float>(screen.Width()));
}
