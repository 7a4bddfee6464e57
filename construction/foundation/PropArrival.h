#pragma once

#include <functional>

namespace engine {
class Component;
class Transform;
}  // namespace engine

// Brings a pouring prop in front of the trough, on its first accepted press: its bob fades
// in while its root turns upright and glides to the rest pose with a little hop. `arrived`
// runs when the glide along x ends (at once without a root). The tweens belong to `prop`.
void PlayPropArrival(engine::Component& prop, engine::Transform* rootAnim, float& floatingIntensity,
                     std::function<void()> arrived);
