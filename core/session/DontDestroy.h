#pragma once

#include "platform/engine/Engine.h"

namespace MyUtilites {

// Keeps its object alive across scene changes.
class DontDestroy : public engine::Component {
public:
    void Awake() override { GetEngine().DontDestroyOnLoad(GetGameObject()); }
};

}  // namespace MyUtilites
