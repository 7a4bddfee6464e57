#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Curve.h"

// Works out, once when it wakes, the field of view that the camera manager gives every
// camera it makes live, from the screen's aspect ratio, so that tall and wide phone screens
// frame the house alike.
class CameraAdaptiveFOV : public engine::Component {
public:
    // Degrees; 60 until a CameraAdaptiveFOV has woken. Later changes of screen orientation
    // are not followed.
    inline static float FOV = 60.0f;

    void Awake() override;

    void CalculateFOV();
    // The curve at the screen's height divided by its width; FOV is left as it is.
    float GetFOV() const;

    // Part of the scene format; nothing reads it.
    glm::vec2 _valueFOV{0.0f};
    // From aspect ratio (height / width) to field of view in degrees.
    engine::Curve _curve;
};
