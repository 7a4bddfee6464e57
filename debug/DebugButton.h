#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/Button.h"

// A button of the debug panel: the clicks of its interface button go to OnClick.
class DebugButton : public engine::Component {
public:
    void Start() override;
    virtual void OnClick() = 0;

    engine::Button* _button = nullptr;
};
