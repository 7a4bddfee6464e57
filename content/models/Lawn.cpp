#include "content/models/Lawn.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "content/models/ModelKit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/render/Texture.h"

namespace content::models {
namespace {

constexpr engine::Color kRoot{0.20f, 0.42f, 0.16f, 1.0f};
constexpr engine::Color kTip{0.62f, 0.88f, 0.36f, 1.0f};
constexpr float kTuftHeight = 0.3f;
constexpr int kTexelsPerMetre = 64;
// Stripes are counted from this far left of a model's origin, so that every count is positive.
constexpr float kStripesFrom = 100.0f;

// A steady variation in 0..1, so the grass looks hand-made and every run looks the same.
float Mottle(float x, float z) {
    // The large factor leaves only the fast-changing digits of the sine; subtracting the floor
    // keeps the result from 0 up to 1 for negative values too.
    const float s = std::sin(x * 12.9898f + z * 78.233f) * 43758.547f;
    return s - std::floor(s);
}

// A blade of grass: a three-sided spike of unit height centred on its middle, without a
// base, which stands in the lawn. Thousands stand in a lawn, each a few pixels: three sides
// read as round as more, at 3 triangles a blade instead of a cone's 15.
std::shared_ptr<engine::Mesh> BladeMesh(float radius) {
    constexpr int kSides = 3;
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < kSides; ++i) {
        const float turn = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
        vertices.emplace_back(radius * std::cos(turn), -0.5f, radius * std::sin(turn));
    }
    vertices.emplace_back(0.0f, 0.5f, 0.0f);
    for (std::uint32_t i = 0; i < kSides; ++i)
        triangles.insert(triangles.end(), {i, kSides, (i + 1) % kSides});
    auto mesh = std::make_shared<engine::Mesh>("Blade");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<engine::Mesh> TuftMesh() {
    engine::MeshBuilder blades;
    const auto blade = BladeMesh(0.022f);
    // Five blades round the root, leaning out, of uneven height.
    for (int i = 0; i < 5; ++i) {
        const float turn = 72.0f * static_cast<float>(i) + 17.0f;
        const float height = kTuftHeight * (0.7f + 0.3f * Mottle(turn, 1.0f));
        const float lean = 14.0f + 10.0f * Mottle(1.0f, turn);
        blades.Add(*blade, Pose({0, 0, 0}, {0, turn, lean}, {1, height, 1}) * Pose({0, 0.5f, 0}));
    }
    blades.Add(*blade, Pose({0, 0.5f * kTuftHeight, 0}, {}, {1.2f, kTuftHeight, 1.2f}));
    auto mesh = blades.Build("Grass Tuft");
    // Dark at the root, light at the tips.
    std::vector<engine::Color> colours;
    for (const glm::vec3& v : mesh->Vertices())
        colours.push_back(glm::mix(kRoot, kTip, std::clamp(v.y / kTuftHeight, 0.0f, 1.0f)));
    mesh->SetColors(std::move(colours));
    return mesh;
}

// Long grass seen from above: deep greens in streaks, a little lighter here and there.
std::shared_ptr<engine::Texture> LongGrassTexture(glm::vec2 size) {
    // A 2 x 3 m lawn gets 128 x 192 pixels; the floor of 8 keeps a tiny or zero size from asking
    // for an empty texture.
    const int width = std::max(8, static_cast<int>(size.x * kTexelsPerMetre));
    const int height = std::max(8, static_cast<int>(size.y * kTexelsPerMetre));
    auto texture = std::make_shared<engine::Texture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float fx = static_cast<float>(x);
            const float fy = static_cast<float>(y);
            const float grain = Mottle(fx, fy);
            // Every pixel in a block 3 wide and 9 high gets the same value, which draws the
            // streaks; with the grain on top, light stays between 0.55 and 1.
            const float streak = Mottle(std::floor(fx / 3.0f), std::floor(fy / 9.0f));
            const float light = 0.55f + 0.25f * grain + 0.2f * streak;
            texture->SetPixel(x, y, {0.24f * light, 0.55f * light, 0.16f * light, 1.0f});
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace

void GrassTuft(engine::GameObject& object) {
    // TuftMesh is passed uncalled, so the cache runs it only when the mesh is missing. The white
    // paint lets the blades' vertex colours show unchanged.
    ModelCache& cache = ModelCache::Of(object.GetEngine());
    Draw(object, cache.Mesh("Grass Tuft", TuftMesh), cache.GetMaterials().paint)
        .SetCastShadows(false);
}

void ShortGrass(StaticParts& parts, const Materials& m, glm::vec2 size, glm::vec2 at) {
    // Two cells a metre put vertices half a metre apart; the stripes live in vertex colours, so a
    // coarser grid would lose them.
    auto top = engine::PlaneMesh(size, std::max(2, static_cast<int>(size.x * 2)),
                                 std::max(2, static_cast<int>(size.y * 2)));
    std::vector<engine::Color> stripes;
    // Mowed stripes a metre wide, as a mower leaves them.
    for (const glm::vec3& v : top->Vertices()) {
        const float x = v.x + at.x;
        // At x = 0.5 the count is 100 and the band 0; at x = 1.5 it is 101 and the band 1. Left of
        // -100 fmod turns negative and the stripe would come out darker than either.
        const float band = std::fmod(std::floor(x + kStripesFrom), 2.0f);
        const float light = 0.92f + 0.08f * band + 0.05f * Mottle(x, v.z + at.y);
        stripes.push_back({light, light, light, 1.0f});
    }
    top->SetColors(std::move(stripes));
    parts.Add(m.grass, *top, Pose({at.x, kLawnHeight, at.y}));
    // The box's top ends 0.002 below the grass, so the two surfaces do not flicker through each
    // other.
    parts.Add(m.dirt, *engine::BoxMesh({size.x, kLawnHeight, size.y}),
              Pose({at.x, 0.5f * kLawnHeight - 0.002f, at.y}), {0.7f, 0.6f, 0.5f, 1.0f});
}

engine::GameObject& LawnBed(engine::GameObject& parent, glm::vec2 size) {
    // The size is part of the name because the name is the cache key: without it, a bed of another
    // size would get the first one's meshes.
    engine::GameObject& bed =
        StaticModel(parent, "Lawn Bed " + std::to_string(size.x) + "x" + std::to_string(size.y),
                    [size](StaticParts& parts, const Materials& m) { ShortGrass(parts, m, size); });
    CastNoShadows(bed, {&ModelCache::Of(parent.GetEngine()).GetMaterials().grass});
    return bed;
}

engine::GameObject& LongGrassSurface(engine::GameObject& parent, glm::vec2 size) {
    engine::Engine& engine = parent.GetEngine();
    const auto mesh = engine::PlaneMesh(size, std::max(2, static_cast<int>(size.x * 4)),
                                        std::max(2, static_cast<int>(size.y * 4)));
    engine::GameObject& surface = Child(parent, "Long Grass", {0, kLawnHeight + 0.01f, 0});
    // A copy of the paint material, since setting the texture on the shared one would put grass on
    // everything painted.
    auto material =
        std::make_shared<engine::Material>(*ModelCache::Of(engine).GetMaterials().paint);
    material->SetName("Long Grass");
    material->SetMainTexture(LongGrassTexture(size));
    Draw(surface, mesh, material).SetCastShadows(false);
    // The collider takes the vertices, triangles and texture coordinates of the drawn mesh, so a
    // hit's coordinates match the pixel seen there.
    surface.AddComponent<engine::MeshCollider>().SetMesh(mesh->Vertices(), mesh->Triangles(),
                                                         mesh->Uv());
    return surface;
}

}  // namespace content::models
