#pragma once

#include "platform/engine/Component.h"

class CustomGameCursor;

// Keeps what a cursor carries under the finger: every frame it sets the cursor's `_sence`
// to the ground distance that one screen pixel spans at the cursor, as the main camera sees
// it now, so that a slide of the finger moves the tool on screen by as much, on any screen
// and through a camera's blend. The cursor takes one `_sence` for both axes of a slide; a
// view looking down at a slant shortens the ground up the screen, so it takes the mean
// (geometric) of the two spans: the tool keeps within a few per cent of the finger either
// way in a steep view, and never trails it by much in a slanted one.
class CursorUnderFinger : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    // The cursor on this object.
    CustomGameCursor* _cursor = nullptr;
};
