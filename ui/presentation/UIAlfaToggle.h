#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class CanvasGroup;
}

// A developer's key on keyboard builds: H hides the listed interface groups and shows them
// again (a group seen at all becomes invisible; an invisible one becomes fully opaque).
class UIAlfaToggle : public engine::Component {
public:
    void Update() override;

    std::vector<engine::CanvasGroup*> _canvasGroup;
};
