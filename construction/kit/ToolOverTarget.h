#pragma once

#include <functional>

#include "platform/engine/Component.h"

class TargetHighlight;

// Tells a tool's highlight, every frame, whether the tool is over something it can act on,
// as the job judges it (`_overTarget`): a ghost within reach, grass under the blade.
class ToolOverTarget : public engine::Component {
public:
    void LateUpdate() override;

    TargetHighlight* _highlight = nullptr;
    std::function<bool()> _overTarget;
};
