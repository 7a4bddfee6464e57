/*
 * Clamps each axis separately, so (3, 0.5) is kept as (1, 0.5) and a full diagonal (1, 1) is
 * allowed.
 */
#include "platform/vendors/OnScreenJoystick.h"

#include <glm/common.hpp>

namespace platform::vendors {

void OnScreenJoystick::SetDirection(glm::vec2 direction) {
    _direction = glm::clamp(direction, glm::vec2(-1.0f), glm::vec2(1.0f));
}

}  // namespace platform::vendors
