#pragma once

#include "platform/engine/Component.h"

// Moves an object under another parent when enabled, keeping where it is in the world.
class ParentChanger : public engine::Component {
public:
    void OnEnable() override;

    engine::Transform* _subject = nullptr;
    engine::Transform* _parent = nullptr;
};
