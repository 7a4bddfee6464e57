#pragma once

#include "platform/engine/GameObject.h"

namespace content::models {

// The drill mixer: a yellow drill with twin rubber grips on a long shaft and a wire whisk
// at its foot, about 1.2 m tall. Its origin is the tip of the whisk: placed on the trough's
// floor, the whisk stands in the mortar.
//
// root > Body (p0) > Drill
//                  > Whisk (p1)
//                  > Splash Point
// root > Progress Bar Point
struct DrillMixerParts {
    // The mixer; the rig places it over the trough.
    engine::GameObject* root = nullptr;
    // The whole drill, resting at the root; the game flies it in to its local origin and
    // off upwards.
    engine::Transform* p0 = nullptr;
    // The whisk, spun about its local up (the shaft's axis).
    engine::Transform* p1 = nullptr;
    // Round the whisk: where the splash particles start.
    engine::Transform* splashPoint = nullptr;
    // Above the drill (not flying), where the progress bar is placed.
    engine::Transform* progressBarPoint = nullptr;
};

DrillMixerParts DrillMixer(engine::GameObject& parent);

}  // namespace content::models
