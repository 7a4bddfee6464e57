#pragma once

#include <string>

#include "platform/engine/Component.h"

// Shows, on a restored plot, the model chosen for a piece on an earlier run in place of its
// default look.
class ConsumerLoad : public engine::Component {
public:
    void Start() override;

    std::string _idSave;
    // The look to replace: when unset, the object itself if it draws, else the first drawn
    // object beneath it.
    engine::GameObject* _defaultSkin = nullptr;
};
