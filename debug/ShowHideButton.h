#pragma once

#include "debug/DebugButton.h"
#include "platform/engine/GameObject.h"

// Shows, hides or flips an object of the panel: the panel itself, its confirmation box.
class ShowHideButton : public DebugButton {
public:
    enum class Action { SHOW, HIDE, TOGGLE };

    void OnClick() override;

    engine::GameObject* _target = nullptr;
    Action _action = Action::TOGGLE;
};
