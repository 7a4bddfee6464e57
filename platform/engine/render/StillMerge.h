#pragma once

#include <span>
#include <string>

namespace engine {

class GameObject;
class Material;

// Puts together what is drawn under `root` and no longer moves, so that it costs a few draw
// calls: the visible renderers drawn with one opaque standard material, whose only own value
// is a colour, merge into one renderer per material and shadow (their colours baked into the
// vertex colours) on a new child of `root` named `name`, and are disabled. Each merged
// renderer casts the shadow meshes of those it took in (their own mesh where they have
// none); renderers that cast none stay out of it. Anything else under `root`, and whatever
// lies under one of `leaveOut`, stays as it is. Returns the new child.
GameObject& MergeStill(GameObject& root, const std::string& name,
                       std::span<const GameObject* const> leaveOut = {});

// Disables the renderers under `object` (those drawn with `material` alone, when one is
// given): for what nothing can see any more, such as rooms behind finished walls.
void HideRenderers(GameObject& object, const Material* material = nullptr);

}  // namespace engine
