#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/MeshRenderer.h"

namespace content::models {

// The water bucket: a tapered blue tub 0.3 m across and 0.35 m tall with a wire handle,
// full of water, standing on its parent's origin. It pours towards its local -x: the trough
// goes on that side.
//
// root > Floating > Pivot (p1) > Body > Inner Water
//                              > Surface Parent > Surface
//                              > Pour Point
// root > Progress Bar Point
struct BucketParts {
    // The bucket; the arrival tweens move and turn it (rootAnim) to its local origin.
    engine::GameObject* root = nullptr;
    // For the bob (Floating): turns and moves a little about the root.
    engine::Transform* floating = nullptr;
    // The tilting pivot at the lip on the -x side; a positive turn of up to 82 degrees about
    // its forward (z) axis tips the mouth over the trough.
    engine::Transform* p1 = nullptr;
    // The tub and handle, tilting with p1.
    engine::GameObject* body = nullptr;
    // The surface's parent, above the middle of the mouth; the game gives it the negated
    // turn of p1 so the water stays level.
    engine::Transform* surfaceParent = nullptr;
    // The water surface, a disc (shared "Water" material); the game sets its local offset
    // along up. At rest it sits at -0.06 (just under the lip). Tipped all the way the mouth
    // is empty at -0.18, so a curve from -0.06 at no tilt to -0.18 at full tilt keeps it in
    // the water; below about -0.4 it is under the floor whatever the tilt.
    engine::Transform* level = nullptr;
    // The water inside the tub ("Water" shader, its own material copy): the game sets
    // "_High" on it to the surface's world height, above which it is not drawn. All its
    // vertices are at or under its origin, so the trough's global "High" lifts none.
    engine::MeshRenderer* innerBucket = nullptr;
    // At the pouring lip, tilting with p1: where the pouring particles start.
    engine::Transform* pourPoint = nullptr;
    // Above the bucket (not tilting), where the progress bar is placed.
    engine::Transform* progressBarPoint = nullptr;
    // On root, around the upright bucket and its handle: a press on it reaches root's
    // components (and those of a Rigidbody's object above it).
    engine::BoxCollider* collider = nullptr;
};

BucketParts Bucket(engine::GameObject& parent);

}  // namespace content::models
