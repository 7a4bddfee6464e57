#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/render/MeshRenderer.h"

namespace content::models {

// The mixing trough: a wide, shallow plastic tub, 1.4 m along x, 0.9 m along z and 0.45 m
// tall, standing on its parent's origin. The water and the cement heap sit on its inner
// floor.
struct TroughParts {
    // The trough; the rig places it.
    engine::GameObject* root = nullptr;
    // The water body ("Water" shader), sized to the inside. Its top vertices are lifted to
    // the global "High" in object space: 0.03 to 0.40 reads as a thin film to brimming,
    // its object scaled so that 0.40 stays just below the rim.
    engine::MeshRenderer* water = nullptr;
    // The cement heap ("Mortar" shader): a dome whose base is the object's origin on the
    // floor; it starts empty, at scale (1, 0, 1). Scaled (1, p, 1) it grows to its full
    // height and (1 + 2p, 1, 1 + 2p) spreads it over the floor as mortar.
    engine::MeshRenderer* cementHeap = nullptr;
    // Above the trough, where the progress bar is placed.
    engine::Transform* progressBarPoint = nullptr;
};

TroughParts Trough(engine::GameObject& parent);

}  // namespace content::models
