#pragma once

#include "platform/engine/Component.h"

// Keeps the object turned to the main camera.
class LookAtMainCamera : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;

    engine::Transform* _gameCamera = nullptr;
};

// The same for flat texts and sprites, whose front is their back: their face turned to the
// viewer.
class LookAtCameraReverce : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;

    engine::Transform* _gameCamera = nullptr;
};
