#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/render/Color.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

// The pieces of a brick wall. One brick mesh (a brick of unit length: 0.6 x 0.3 x 0.2 with
// its mortar joint, long along x, centred on the origin) and one material serve every brick
// of every plot, each renderer giving its colour, so all bricks draw in one instanced call.
namespace content::models {

// A laid brick: seen from the wall's faces, so only the edges round its front and back are
// rounded; a brick's edge is a few pixels on a phone, and a wall costs 28 triangles a brick.
std::shared_ptr<engine::Mesh> LaidBrickMesh();
// The plain box a brick casts its shadow with.
std::shared_ptr<engine::Mesh> BrickShadowMesh();

// A brick drawn on `object`, in `color`.
engine::MeshRenderer& BrickModel(engine::GameObject& object, const engine::Color& color);
// The see-through brick that marks an empty place, on a child of `place`.
engine::GameObject& BrickMarker(engine::GameObject& place);
// A dab of mortar of the given shape (0 or 1) on a child of `parent`, lying on the origin.
engine::GameObject& MortarDab(engine::GameObject& parent, int shape);
inline constexpr int kMortarDabShapes = 2;

// The wall tool's trowel (a plain steel or a golden blade) under `parent`, its blade flat
// on the origin and pointing along +x, the handle up and back.
engine::GameObject& Trowel(engine::GameObject& parent, bool golden);
// What the trowel carries in each look: a heap of mortar, a brick.
engine::GameObject& MortarHeap(engine::GameObject& parent);

}  // namespace content::models
