#pragma once

#include "platform/engine/Component.h"

// Gives a finished roof its saved colour again on a later load: on its first frame the
// renderer's material gets a fresh texture of its main texture's size, filled with the
// colour its plot stored (white when none is stored).
class ColorPainter : public engine::Component {
public:
    void Start() override { TryLoadColor(); }
    void TryLoadColor();
};
