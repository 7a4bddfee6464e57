/*
 * Builds a construction site from simple meshes: a dirt patch, spoil heaps, corner stakes with
 * string, formwork and a slab. Each builder function adds tinted, posed meshes to one StaticParts,
 * and StaticModel turns that builder into a game object. PlotBase hangs the other groups under the
 * dirt's object, so they follow it while each can still be moved or scaled alone. The layout
 * derives from the slab's size, with y = 0 as the shared ground level.
 */
#include "content/models/PlotBase.h"

#include <array>

#include "content/models/ModelKit.h"

namespace content::models {
namespace {

constexpr glm::vec2 kSlab{8.0f, 6.0f};
constexpr float kBoard = 0.05f;  // formwork board thickness
constexpr float kBoardHeight = 0.24f;
// Half of 8 x 6 is (4, 3), so the stakes stand at x = ±4.35, z = ±3.35, clear of the boards and
// pegs.
constexpr glm::vec2 kStakes = kSlab * 0.5f + 0.35f;  // half the rectangle the stakes mark

void Dirt(StaticParts& parts, const Materials& m) {
    parts.Add(m.dirt, *engine::RoundedBoxMesh({10.0f, 0.06f, 10.0f}, 0.03f, 1), Pose({0, 0, 0}));
}

// A few mounds of dug earth and a stone or two, away from the slab.
void Spoil(StaticParts& parts, const Materials& m) {
    const auto mound = DomeMesh(14, 5);
    // x and z place a mound; w scales its footprint, and half of w its height, so larger mounds
    // keep the same proportions.
    constexpr std::array kMounds = {glm::vec4(-4.3f, 0, 4.2f, 1.4f), glm::vec4(4.4f, 0, 4.1f, 1.0f),
                                    glm::vec4(-4.4f, 0, -4.3f, 0.8f)};
    for (const glm::vec4& at : kMounds) {
        parts.Add(m.dirt, *mound, Pose({at.x, 0.0f, at.z}, {}, {at.w, 0.5f * at.w, at.w}),
                  {0.9f, 0.88f, 0.86f, 1.0f});
    }
    const auto stone = engine::SphereMesh(0.5f, 8, 5);
    parts.Add(m.concrete, *stone, Pose({3.9f, 0.05f, 4.6f}, {0, 30, 0}, {0.3f, 0.18f, 0.22f}),
              {0.8f, 0.8f, 0.82f, 1.0f});
    parts.Add(m.concrete, *stone, Pose({-3.6f, 0.05f, 4.7f}, {0, 70, 0}, {0.22f, 0.14f, 0.2f}),
              {0.75f, 0.75f, 0.78f, 1.0f});
}

void Stakes(StaticParts& parts, const Materials& m) {
    const auto post = engine::BoxMesh({0.06f, 0.6f, 0.06f});
    // Centred at 0.62, the cap spans 0.59 to 0.65 and overlaps the post's top at 0.6, leaving no
    // gap.
    const auto cap = engine::RoundedBoxMesh({0.08f, 0.06f, 0.08f}, 0.02f, 1);
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f}) {
            const glm::vec3 at(sx * kStakes.x, 0, sz * kStakes.y);
            parts.Add(m.wood, *post, Pose(at + glm::vec3(0, 0.3f, 0)));
            parts.Add(m.plasticRed, *cap, Pose(at + glm::vec3(0, 0.62f, 0)));
        }
    }
    // The string line from stake to stake, a bright cord just under the caps.
    constexpr float kLineY = 0.5f;
    const auto alongX = engine::BoxMesh({2 * kStakes.x, 0.012f, 0.012f});
    const auto alongZ = engine::BoxMesh({0.012f, 0.012f, 2 * kStakes.y});
    for (const float s : {-1.0f, 1.0f}) {
        parts.Add(m.plasticYellow, *alongX, Pose({0, kLineY, s * kStakes.y}));
        parts.Add(m.plasticYellow, *alongZ, Pose({s * kStakes.x, kLineY, 0}));
    }
}

void Formwork(StaticParts& parts, const Materials& m) {
    const float y = kBoardHeight * 0.5f;
    // The x boards are longer by a board's thickness at each end (8.1 m) to cover the ends of the
    // z boards and close the corners.
    const auto boardX = engine::BoxMesh({kSlab.x + 2 * kBoard, kBoardHeight, kBoard});
    const auto boardZ = engine::BoxMesh({kBoard, kBoardHeight, kSlab.y});
    const auto peg = engine::BoxMesh({0.05f, 0.35f, 0.05f});
    for (const float s : {-1.0f, 1.0f}) {
        // Half a board beyond the slab's edge: 3.025 for z, which puts the inner face exactly at
        // 3.0, against the slab.
        const float z = s * (kSlab.y + kBoard) * 0.5f;
        const float x = s * (kSlab.x + kBoard) * 0.5f;
        parts.Add(m.wood, *boardX, Pose({0, y, z}));
        parts.Add(m.wood, *boardZ, Pose({x, y, 0}), {0.94f, 0.94f, 0.94f, 1.0f});
        // Pegs outside the boards hold them straight.
        for (float along = -kSlab.x * 0.5f + 0.5f; along < kSlab.x * 0.5f; along += 1.5f)
            parts.Add(m.wood, *peg, Pose({along, 0.15f, z + s * 0.05f}), {0.8f, 0.8f, 0.8f, 1.0f});
        // Four pegs, at -2.25, -0.75, 0.75 and 2.25; the next step, 3.75, lies past the slab's
        // end.
        for (float along = -kSlab.y * 0.5f + 0.75f; along < kSlab.y * 0.5f; along += 1.5f)
            parts.Add(m.wood, *peg, Pose({x + s * 0.05f, 0.15f, along}), {0.8f, 0.8f, 0.8f, 1.0f});
    }
}

void Slab(StaticParts& parts, const Materials& m) {
    parts.Add(m.mortar, *engine::RoundedBoxMesh({kSlab.x, kSlabThickness, kSlab.y}, 0.03f, 1),
              Pose({0, kSlabThickness * 0.5f, 0}));
}

}  // namespace

PlotBaseParts PlotBase(engine::GameObject& parent) {
    PlotBaseParts parts;
    parts.root = &StaticModel(parent, "Plot Base", Dirt);
    parts.spoil = &StaticModel(*parts.root, "Site Spoil", Spoil);
    const Materials& m = ModelCache::Of(parent.GetEngine()).GetMaterials();
    CastNoShadows(*parts.root, {&m.dirt});
    parts.stakes = &StaticModel(*parts.root, "Site Stakes", Stakes);
    parts.formwork = &StaticModel(*parts.root, "Site Formwork", Formwork);
    parts.slab = &SiteSlab(*parts.root);
    // The slab's base is at y = 0, so scaling y raises only its top: at 0.5 it stands 0.1 m high.
    parts.slab->GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
    return parts;
}

engine::GameObject& SiteSlab(engine::GameObject& parent) {
    return StaticModel(parent, "Site Slab", Slab);
}

}  // namespace content::models
