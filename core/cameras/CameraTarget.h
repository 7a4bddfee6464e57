#pragma once

#include "core/cameras/TypeCameraTarget.h"
#include "platform/engine/Component.h"

// Marks an object that cameras may follow or look at.
class CameraTarget : public engine::Component {
public:
    TypeCameraTarget Type() const { return _type; }

    // Announces this target: "INIT_CAMERA_TARGET" with the target as payload.
    void Init();

    void OnEnable() override;

    TypeCameraTarget _type = TypeCameraTarget::FOLLOW;
    bool _initOnEnable = false;
};
