#include "content/models/Trough.h"

#include "content/models/ModelKit.h"
#include "platform/engine/Engine.h"

namespace content::models {
namespace {

constexpr glm::vec3 kOuter{1.4f, 0.45f, 0.9f};
constexpr float kWall = 0.06f;
constexpr float kFloor = 0.05f;  // height of the inner floor
constexpr glm::vec2 kInner{kOuter.x - 2 * kWall, kOuter.z - 2 * kWall};
// The shader lifts the top to at most 0.40 (object space); this keeps it 4 cm below the rim.
constexpr float kWaterScale = 0.9f;

void TubParts(StaticParts& parts, const Materials& m) {
    const auto wallX = engine::RoundedBoxMesh({kOuter.x, kOuter.y, kWall}, 0.025f, 2);
    const auto wallZ = engine::RoundedBoxMesh({kWall, kOuter.y, kOuter.z - 2 * kWall}, 0.025f, 2);
    const auto floor = engine::RoundedBoxMesh({kOuter.x, kFloor, kOuter.z}, 0.02f, 2);
    // A chunky lip all round, a little wider than the walls.
    const auto lipX = engine::RoundedBoxMesh({kOuter.x + 0.04f, 0.05f, 0.1f}, 0.025f, 2);
    const auto lipZ = engine::RoundedBoxMesh({0.1f, 0.05f, kOuter.z + 0.04f}, 0.025f, 2);
    const float wallY = kOuter.y * 0.5f;
    const engine::Color side(0.9f, 0.9f, 0.9f, 1.0f);
    for (const float s : {-1.0f, 1.0f}) {
        parts.Add(m.plasticRed, *wallX, Pose({0, wallY, s * (kOuter.z - kWall) * 0.5f}), side);
        parts.Add(m.plasticRed, *wallZ, Pose({s * (kOuter.x - kWall) * 0.5f, wallY, 0}), side);
        parts.Add(m.plasticRed, *lipX, Pose({0, kOuter.y - 0.02f, s * (kOuter.z * 0.5f - 0.03f)}));
        parts.Add(m.plasticRed, *lipZ, Pose({s * (kOuter.x * 0.5f - 0.03f), kOuter.y - 0.02f, 0}));
    }
    parts.Add(m.plasticRed, *floor, Pose({0, kFloor * 0.5f, 0}), {0.75f, 0.75f, 0.75f, 1.0f});
}

// An open box of water from just under its origin up to the height the shader lifts, the
// top divided finely enough to ripple.
std::shared_ptr<engine::Mesh> WaterBody() {
    constexpr float kBottom = -0.02f;
    constexpr float kTop = 0.09f;
    constexpr float kDepth = kTop - kBottom;
    const glm::vec2 size = kInner - 0.02f;
    engine::MeshBuilder builder;
    builder.Add(*engine::PlaneMesh(size, 14, 9), Pose({0, kTop, 0}));
    builder.Add(*engine::PlaneMesh(size), Pose({0, kBottom, 0}, {180, 0, 0}));
    // The sides: planes stood up, one row high, so their top edge rises with the surface.
    for (const float s : {-1.0f, 1.0f}) {
        builder.Add(*engine::PlaneMesh({size.x, kDepth}, 14, 1),
                    Pose({0, kBottom + kDepth * 0.5f, s * size.y * 0.5f}, {s * 90, 0, 0}));
        builder.Add(*engine::PlaneMesh({kDepth, size.y}, 1, 9),
                    Pose({s * size.x * 0.5f, kBottom + kDepth * 0.5f, 0}, {0, 0, -s * 90}));
    }
    return builder.Build("Trough Water");
}

// A round-topped heap on an oval base (the trough is narrower across), its base at the
// origin: 0.4 m along x, three times that once spread, and its top just out of the full
// water.
std::shared_ptr<engine::Mesh> Heap() {
    return engine::MeshBuilder()
        .Add(*DomeMesh(28, 8), Pose({}, {}, {0.4f, 0.76f, 0.248f}))
        .Build("Cement Heap");
}

}  // namespace

TroughParts Trough(engine::GameObject& parent) {
    engine::Engine& engine = parent.GetEngine();
    ModelCache& cache = ModelCache::Of(engine);
    const Materials& m = cache.GetMaterials();
    TroughParts parts;
    parts.root = &Child(parent, "Trough");
    StaticModel(*parts.root, "Trough Tub", TubParts);

    engine::GameObject& water = Child(*parts.root, "Water", {0, kFloor, 0});
    water.GetTransform().SetLocalScale({1.0f, kWaterScale, 1.0f});
    parts.water = &Draw(water, cache.Mesh("Trough Water", WaterBody), m.water);

    engine::GameObject& heap = Child(*parts.root, "Cement Heap", {0, kFloor, 0});
    heap.GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
    parts.cementHeap = &Draw(heap, cache.Mesh("Cement Heap", Heap), m.mortar);

    parts.progressBarPoint =
        &Child(*parts.root, "Progress Bar Point", {0, 0.95f, 0}).GetTransform();
    return parts;
}

}  // namespace content::models
