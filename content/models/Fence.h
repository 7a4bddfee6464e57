#pragma once

#include "platform/engine/GameObject.h"

namespace content::models {

// The fence styles of the street.
enum class FenceStyle {
    WhitePicket,  // white pointed pickets on two rails
    Ranch,        // three wide wooden rails between square posts
    Hedge,        // a low wooden fence with a green hedge growing through it
};

// The length of one fence section along its local x.
inline constexpr float kFenceSectionLength = 1.0f;

// One section of fence, `kFenceSectionLength` long along local +x from its centre, standing
// on the origin; its post sits at the -x end. Sections of one style share their meshes.
engine::GameObject& FenceSection(engine::GameObject& parent, FenceStyle style);

}  // namespace content::models
