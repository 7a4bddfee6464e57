#pragma once

#include <glm/vec3.hpp>

#include "core/phases/FingerGuide.h"
#include "platform/engine/Component.h"

class DoorPainting;

// Where a finger goes while the front door is painted: nothing until a colour is chosen (the
// menu is the player's to answer), then pressed on the coat and slid, always to the middle of
// the nearest cell still bare, until none is left.
class DoorPaintGuide : public engine::Component, public IFingerGuide {
public:
    FingerTarget NextFingerTarget(float deltaSeconds) override;

    DoorPainting* _painting = nullptr;

private:
    glm::vec3 _last{0.0f};
};
