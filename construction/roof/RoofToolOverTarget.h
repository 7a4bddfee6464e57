#pragma once

#include <vector>

#include "platform/engine/Component.h"

class PlaneRoof;
class TargetHighlight;
class ToolRoof;

// Shows on the roof tool whether it can act where it is: over a ghost waiting for it (its
// column passes through the ghost's outline, within _margin), or, while the finger paints,
// over the paintable roof. Over nothing it keeps its own look.
class RoofToolOverTarget : public engine::Component {
public:
    void Update() override;

    ToolRoof* _tool = nullptr;
    TargetHighlight* _highlight = nullptr;
    // Every piece of the roof; only those whose ghost waits with its trigger on count.
    std::vector<PlaneRoof*> _pieces;
    float _margin = 0.2f;

private:
    bool OverGhost() const;
};
