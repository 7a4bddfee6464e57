#pragma once

#include "platform/engine/Component.h"

namespace engine {

// The root of a screen that stands in front of the game while it is enabled (a full-screen
// ad, a system prompt): every touch is its own then, and the game below sees none (Input).
class ScreenInFront : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
