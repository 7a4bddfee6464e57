#pragma once

#include "platform/engine/Component.h"

// Records the running application version, and reports an install's first session.
class VersionController : public engine::Component {
public:
    void Awake() override;
};
