#pragma once

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"

namespace content::models {

// The roof over a house, in roof space: the origin lies on the eaves' line in the middle of
// the house, x runs along the ridge, the front slope faces -z. Each slope rises from its eave
// at z = ±eaves (y = 0) to the ridge (z = 0, y = ridge). The walls it stands on are `walls`
// (outer size along x and z) and their top lies WallTop() above the eaves' line, where the
// underside of the rafters meets the walls' outer edge: the eaves hang past the walls and a
// little below their top, as a roof's do.
struct RoofShape {
    std::string name;             // tells the meshes of differently shaped roofs apart
    glm::vec2 walls{7.2f, 5.4f};  // the walls' outer size, along x and z
    float length = 7.8f;          // along x, overhanging the gables
    float eaves = 3.1f;           // half the span with the overhang
    float ridge = 2.2f;           // above the eaves' line
    int bays = 5;                 // spaces between the rafters along x

    float Pitch() const;        // degrees
    float SlopeLength() const;  // eave to ridge
    float WallTop() const;
    // Along x: the rafters' and joists' line `index` of bays + 1, the outer ones over the
    // gable walls.
    float BayX(int index) const;
    // The slope on side -1 (front) or +1 (back): a point `along` (0 eave, 1 ridge) of the way
    // up at x, `lift` out of the rafters' line; and the turn (Euler degrees) that lays a
    // piece's local z along the slope.
    glm::vec3 OnSlope(int side, float x, float along, float lift) const;
    glm::vec3 SlopeTurn(int side) const;
};

// Where the paint of a roof lies on its texture: u along x; v up the front slope from 0 at
// its eave to one half at the ridge, then down the back slope to 1 at its eave.
glm::vec2 RoofUv(const RoofShape& shape, const glm::vec3& roofSpace);

// The pieces the roof is built of, each under `parent` centred on its own origin (which is
// where it goes in roof space), its look its only child's: the builder places the piece and
// makes its ghost from that look. The covering (shingle bands and the ridge cap) is drawn
// with the plot's own `cover` material, textured across the roof by RoofUv.
engine::GameObject& Joist(engine::GameObject& parent, const RoofShape& shape, int bay);
engine::GameObject& Rafter(engine::GameObject& parent, const RoofShape& shape, int bay, int side);
engine::GameObject& RidgeBeam(engine::GameObject& parent, const RoofShape& shape);
// The boarded triangle that closes the gable over the wall at side -1 (left, -x) or +1,
// from the top of the wall up under the rafters.
engine::GameObject& Gable(engine::GameObject& parent, const RoofShape& shape, int side);
// The decking between the rafters: section `from` to `to` along the ridge (fractions of its
// length).
engine::GameObject& Decking(engine::GameObject& parent, const RoofShape& shape, int side,
                            float from, float to);
// Shingle rows `firstRow` up to `endRow` of `kShingleRows` from the eave.
inline constexpr int kShingleRows = 9;
engine::GameObject& ShingleBand(engine::GameObject& parent, const RoofShape& shape, int side,
                                int firstRow, int endRow,
                                const std::shared_ptr<engine::Material>& cover);
engine::GameObject& RidgeCap(engine::GameObject& parent, const RoofShape& shape,
                             const std::shared_ptr<engine::Material>& cover);

// Both slopes as the tool's ray finds them: the top of the shingles, two quads with the
// roof's texture coordinates, in roof space (for a mesh collider).
std::shared_ptr<engine::Mesh> RoofSurfaceMesh(const RoofShape& shape);

// How far above the rafters' line the shingles' top lies.
inline constexpr float kCoverTop = 0.2f;

// The roof tool's look: a bright pointer hovering over the roof, with a see-through beam down
// to where it works.
engine::GameObject& RoofToolModel(engine::GameObject& parent, float beamLength);

}  // namespace content::models
