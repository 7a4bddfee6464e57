#pragma once

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

// Object names of the interface hint, for the tests that look for it.
inline constexpr const char* kInterfaceHint = "InterfaceHint";
inline constexpr const char* kInterfaceHintHand = "InterfaceHintHand";

// Seconds without a touch on a panel before its hint shows.
inline constexpr float kInterfaceHintSeconds = 3.0f;

// A hand that taps on the button at `anchor` of `parent` (moved by `offset`) inside a
// pulsing ring, shown after kInterfaceHintSeconds without a touch while `parent` is shown,
// and taken away by the next touch. Placed last on its panel, it draws over the buttons.
void AddInterfaceHint(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset = {});

}  // namespace content
