#pragma once

#include <vector>

#include "platform/engine/Component.h"

// Gives a phase restored from the store its finished look.
class SwitcherObject : public engine::Component {
public:
    // With `enable`, hides _objectsToDisable and shows _objectsToEnable; without, the reverse.
    void Switch(bool enable);

    std::vector<engine::GameObject*> _objectsToDisable;
    std::vector<engine::GameObject*> _objectsToEnable;
};
