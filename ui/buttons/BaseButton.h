#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/lifetime/Handle.h"
#include "platform/engine/ui/Button.h"

// Routes the clicks of an interface button to OnClick, which derived buttons override.
class BaseButton : public engine::Component {
public:
    // Derived buttons that start with work of their own call this first.
    void Start() override;
    void OnDestroy() override;
    virtual void OnClick() {}

    // The interface button served; without one nothing is routed.
    engine::Button* _button = nullptr;

private:
    engine::Handle<engine::Button> _listened;
    int _listenerId = 0;
};
