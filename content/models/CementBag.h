#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"

namespace content::models {

// The cement bag: a soft, pillowy paper sack 0.42 m wide, 0.26 m deep and about 0.55 m
// tall with a printed band, open at the top, grey cement showing in its mouth. It stands
// on its parent's origin and pours towards its local -x, like the bucket.
//
// root > Floating > Bag (p0) > Tilt > Sack
//                                   > Cap Anchor > Cement Cap
//                                   > Dust Point
// root > Progress Bar Point
struct CementBagParts {
    // The bag; the arrival tweens move and turn it (rootAnim) to its local origin.
    engine::GameObject* root = nullptr;
    // For the bob (Floating).
    engine::Transform* floating = nullptr;
    // The bag that shakes (the game sets its local position along up) and flies off; it
    // rests at its parent's origin.
    engine::Transform* p0 = nullptr;
    // A joint at the sack's top edge on the -x side, for the bag's state machine to tip it
    // while pouring; the model leaves it upright.
    engine::Transform* tilt = nullptr;
    // The sack itself (paper and print).
    engine::GameObject* body = nullptr;
    // The cement in the mouth. It rests at its parent's origin at the top; the game lowers
    // it to (0, -0.2 * progress, 0), into the sack, as the bag empties.
    engine::Transform* cementCap = nullptr;
    // In the mouth: where the cement dust starts.
    engine::Transform* dustPoint = nullptr;
    // Above the bag (not shaking), where the progress bar is placed.
    engine::Transform* progressBarPoint = nullptr;
    // On root, around the sack: a press on it reaches root's components (and those of a
    // Rigidbody's object above it).
    engine::BoxCollider* collider = nullptr;
};

CementBagParts CementBag(engine::GameObject& parent);

}  // namespace content::models
