/*
 * Builds four kinds of tree, a patch of soil that opens into a hole, and a heap of soil, each as a
 * mesh with one blend shape. A tree is put together from coloured primitives in TreeShapes and
 * gets its small shape from GrowingTree, while SoilDisc and HeapShapes make the soil. They all
 * reach their object through DrawDeformable, which fetches the shapes by name from the engine's
 * ModelCache. In each pair one mesh is a copy of the other with its vertices moved, so the two
 * match vertex for vertex. Weight 0 is the full tree, but the hidden soil.
 */
#include "content/models/Trees.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "content/models/Lawn.h"
#include "content/models/ModelKit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/DeformableMesh.h"

namespace content::models {
namespace {

constexpr engine::Color kBark{0.55f, 0.38f, 0.26f, 1.0f};
constexpr engine::Color kLeaf{0.36f, 0.70f, 0.30f, 1.0f};
constexpr engine::Color kNeedles{0.20f, 0.52f, 0.30f, 1.0f};
constexpr engine::Color kApple{0.90f, 0.20f, 0.18f, 1.0f};
constexpr engine::Color kPetal{0.98f, 0.72f, 0.80f, 1.0f};
constexpr engine::Color kBirchBark{0.93f, 0.92f, 0.88f, 1.0f};
constexpr engine::Color kBirchBand{0.25f, 0.24f, 0.24f, 1.0f};
constexpr engine::Color kBirchLeaf{0.62f, 0.80f, 0.34f, 1.0f};
constexpr engine::Color kSoil{0.42f, 0.28f, 0.18f, 1.0f};
// A sapling is the grown tree at this size.
constexpr float kSaplingSize = 0.25f;

// Alpha is kept and nothing is clamped, so a factor above 1 can pass 1.0: kPetal at 1.03 has a red
// of about 1.01.
engine::Color Shade(const engine::Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

void Trunk(engine::MeshBuilder& b, float height, float radius) {
    // Raised by half its height so the foot is at y = 0, the point GrowingTree shrinks towards.
    b.Add(*engine::CylinderMesh(radius, height, 10), Pose({0, 0.5f * height, 0}), kBark);
}

void Apple(engine::MeshBuilder& b) {
    Trunk(b, 1.4f, 0.09f);
    const auto ball = engine::SphereMesh(0.5f, 14, 9);
    b.Add(*ball, Pose({0, 1.9f, 0}, {}, glm::vec3(1.5f)), kLeaf);
    b.Add(*ball, Pose({0.45f, 2.3f, 0.2f}, {}, glm::vec3(1.1f)), Shade(kLeaf, 1.1f));
    b.Add(*ball, Pose({-0.4f, 2.2f, -0.25f}, {}, glm::vec3(1.0f)), Shade(kLeaf, 0.92f));
    const auto apple = engine::SphereMesh(0.06f, 8, 6);
    for (int i = 0; i < 9; ++i) {
        // Steps of 0.7 radians take the nine apples from 0 to 5.6, short of the full turn of 6.28,
        // so the last does not land on the first. Their centres lie 0.7 out, just within the big
        // ball's radius of 0.75, so the apples poke through the leaves. Heights repeat every four:
        // 1.7, 1.82, 1.94, 2.06.
        const float a = 0.7f * static_cast<float>(i);
        const glm::vec3 at(0.7f * std::cos(a), 1.7f + 0.12f * static_cast<float>(i % 4),
                           0.7f * std::sin(a));
        b.Add(*apple, Pose(at), kApple);
    }
}

void Pine(engine::MeshBuilder& b) {
    Trunk(b, 0.8f, 0.1f);
    const auto cone = engine::ConeMesh(0.5f, 1.0f, 14);
    for (int tier = 0; tier < 4; ++tier) {
        const float t = static_cast<float>(tier);
        // Tiers are 0.6 apart but 1.1 high, so each overlaps the next by 0.5 and no trunk shows
        // between them. The width scale falls from 1.6 to 0.64 and the brightness climbs from 0.9
        // to 1.11 at the top.
        b.Add(*cone, Pose({0, 1.0f + 0.6f * t, 0}, {}, {1.6f - 0.32f * t, 1.1f, 1.6f - 0.32f * t}),
              Shade(kNeedles, 0.9f + 0.07f * t));
    }
}

void Blossom(engine::MeshBuilder& b) {
    Trunk(b, 1.2f, 0.08f);
    // Two boughs, then a wide, flat crown of pink.
    const auto bough = engine::CylinderMesh(0.05f, 0.7f, 8);
    b.Add(*bough, Pose({0.2f, 1.4f, 0}, {0, 0, -30}), kBark);
    b.Add(*bough, Pose({-0.2f, 1.4f, 0.05f}, {0, 0, 30}), kBark);
    const auto ball = engine::SphereMesh(0.5f, 14, 9);
    b.Add(*ball, Pose({0, 1.95f, 0}, {}, {1.9f, 1.0f, 1.7f}), kPetal);
    b.Add(*ball, Pose({0.55f, 1.8f, 0.1f}, {}, {1.0f, 0.7f, 1.0f}), Shade(kPetal, 0.95f));
    b.Add(*ball, Pose({-0.55f, 1.85f, -0.1f}, {}, {1.0f, 0.75f, 1.0f}), Shade(kPetal, 1.03f));
}

void Birch(engine::MeshBuilder& b) {
    // A slim white trunk with dark bands, and a tall, airy crown of light green.
    b.Add(*engine::CylinderMesh(0.07f, 2.0f, 10), Pose({0, 1.0f, 0}), kBirchBark);
    for (int band = 0; band < 5; ++band) {
        // The bands are 2 mm wider in radius than the trunk, which keeps the two surfaces from
        // coinciding. They stand at heights 0.3 to 1.62, the topmost already inside the crown.
        b.Add(*engine::CylinderMesh(0.072f, 0.05f, 10),
              Pose({0, 0.3f + 0.33f * static_cast<float>(band), 0}), kBirchBand);
    }
    const auto ball = engine::SphereMesh(0.5f, 14, 9);
    b.Add(*ball, Pose({0, 2.3f, 0}, {}, {1.1f, 1.6f, 1.1f}), kBirchLeaf);
    b.Add(*ball, Pose({0.3f, 1.9f, 0.1f}, {}, {0.8f, 1.0f, 0.8f}), Shade(kBirchLeaf, 0.92f));
    b.Add(*ball, Pose({-0.28f, 2.0f, -0.12f}, {}, {0.8f, 1.1f, 0.8f}), Shade(kBirchLeaf, 1.06f));
}

// These strings serve as the mesh name, the cache key and the template name a plot saves, so they
// must stay distinct, and changing one also changes what saved plots have to match. The last
// return only serves a value outside the enum.
const char* NameOf(TreeKind kind) {
    switch (kind) {
        case TreeKind::Apple:
            return "Tree Apple";
        case TreeKind::Pine:
            return "Tree Pine";
        case TreeKind::Blossom:
            return "Tree Blossom";
        case TreeKind::Birch:
            return "Tree Birch";
    }
    return "Tree";
}

// `grown` with a shape that shrinks it about its foot to a sapling.
std::shared_ptr<engine::BlendShapeMesh> GrowingTree(std::shared_ptr<engine::Mesh> grown) {
    auto shapes = std::make_shared<engine::BlendShapeMesh>();
    shapes->base = std::move(grown);
    // Copying the finished tree keeps its vertex order and triangles, so only positions differ
    // between the shapes. Scaling about the origin leaves the foot on the ground: the apple tree's
    // top goes from 2.85 to about 0.71.
    engine::Mesh sapling = *shapes->base;
    std::vector<glm::vec3> vertices = sapling.Vertices();
    for (glm::vec3& v : vertices)
        v *= kSaplingSize;
    sapling.SetVertices(std::move(vertices));
    shapes->AddShapeTo("Sapling", sapling);
    return shapes;
}

std::shared_ptr<engine::BlendShapeMesh> TreeShapes(TreeKind kind) {
    engine::MeshBuilder b;
    switch (kind) {
        case TreeKind::Apple:
            Apple(b);
            break;
        case TreeKind::Pine:
            Pine(b);
            break;
        case TreeKind::Blossom:
            Blossom(b);
            break;
        case TreeKind::Birch:
            Birch(b);
            break;
    }
    return GrowingTree(b.Build(NameOf(kind)));
}

// A flat disc of unit radius facing up, in rings at the given fractions of its radius.
std::shared_ptr<engine::Mesh> RingedDisc(std::initializer_list<float> rings, int segments) {
    std::vector<glm::vec3> vertices{{0.0f, 0.0f, 0.0f}};
    std::vector<std::uint32_t> triangles;
    // Vertex 0 is the centre and each ring follows with `segments` vertices. The modulo closes the
    // ring: with 20 segments, at(0, 20) is vertex 1 again, the same as at(0, 0).
    const auto at = [segments](int ring, int step) {
        return static_cast<std::uint32_t>(1 + ring * segments + step % segments);
    };
    int ring = 0;
    for (const float r : rings) {
        for (int step = 0; step < segments; ++step) {
            const float a = 6.2831853f * static_cast<float>(step) / static_cast<float>(segments);
            vertices.push_back({r * std::cos(a), 0.0f, r * std::sin(a)});
        }
        for (int step = 0; step < segments; ++step) {
            std::vector<std::array<std::uint32_t, 3>> faces;
            // The innermost ring fans out from the centre with one triangle per step; each further
            // ring joins the one inside it with two. Three rings of 20 segments give 20 + 40 + 40
            // = 100 triangles.
            if (ring == 0) {
                faces.push_back({0, at(0, step), at(0, step + 1)});
            } else {
                faces.push_back({at(ring - 1, step), at(ring, step), at(ring, step + 1)});
                faces.push_back({at(ring - 1, step), at(ring, step + 1), at(ring - 1, step + 1)});
            }
            for (auto face : faces) {
                // Front up: cross(b - a, c - a) must point along +y.
                const glm::vec3 n = glm::cross(vertices[face[1]] - vertices[face[0]],
                                               vertices[face[2]] - vertices[face[0]]);
                // In the first fan triangle the corners go from (0.55, 0, 0) to about (0.52, 0,
                // 0.17), which makes n.y about -0.09, so its last two corners are swapped.
                if (n.y < 0.0f) std::swap(face[1], face[2]);
                triangles.insert(triangles.end(), face.begin(), face.end());
            }
        }
        ++ring;
    }
    auto disc = std::make_shared<engine::Mesh>("Soil Disc");
    // This takes its count from `vertices`, so it has to come before the move on the next line
    // empties it.
    disc->SetNormals(std::vector<glm::vec3>(vertices.size(), glm::vec3(0, 1, 0)));
    disc->SetVertices(std::move(vertices));
    disc->SetTriangles(std::move(triangles));
    return disc;
}

// A disc of soil of `radius`: flat at height `lowered` at weight 0, dug at 100 (a floor,
// a wall, a rim).
std::shared_ptr<engine::BlendShapeMesh> SoilDisc(float radius, float lowered, float rim,
                                                 float floor) {
    auto shapes = std::make_shared<engine::BlendShapeMesh>();
    shapes->base = RingedDisc({0.55f, 0.85f, 1.0f}, 20);
    std::vector<glm::vec3> flat;
    std::vector<glm::vec3> dug;
    std::vector<engine::Color> colours;
    for (const glm::vec3& v : shapes->base->Vertices()) {
        const float out = std::sqrt(v.x * v.x + v.z * v.z);
        flat.push_back({v.x * radius, lowered, v.z * radius});
        // `out` is measured on the unit disc, where it is about 0, 0.55, 0.85 or 1. The limits 0.6
        // and 0.9 fall between the rings, so rounding cannot put a vertex in the wrong band. For
        // the hole, with its floor 0.02 and its rim 0.05 above the lawn, the wall ring comes to
        // 0.02 + 0.03 * 0.8 = 0.044.
        const float height = out < 0.6f ? floor : (out < 0.9f ? floor + (rim - floor) * 0.8f : rim);
        dug.push_back({v.x * radius, height, v.z * radius});
        // Darker towards the middle, where it is deepest.
        colours.push_back(Shade(kSoil, 0.55f + 0.45f * out));
    }
    // Only now may the base change, because the loop above reads the unit disc from this same
    // mesh. The colours go on before the copy below, so the dug shape carries them too.
    shapes->base->SetVertices(flat);
    shapes->base->SetColors(std::move(colours));
    engine::Mesh target = *shapes->base;
    target.SetVertices(std::move(dug));
    shapes->AddShapeTo("Dug", target);
    return shapes;
}

// Here the roles are the reverse of a tree's: the full mound is the target, and the base is a copy
// squeezed to 0.3 of its width at a single height, 3 cm under the lawn's top. The mound's own foot
// sits 1 cm under it, so no gap shows round the edge.
std::shared_ptr<engine::BlendShapeMesh> HeapShapes() {
    auto shapes = std::make_shared<engine::BlendShapeMesh>();
    engine::MeshBuilder mound;
    mound.Add(*DomeMesh(16, 6), Pose({0, kLawnHeight - 0.01f, 0}, {}, {0.55f, 0.5f, 0.45f}),
              Shade(kSoil, 1.1f));
    const std::shared_ptr<engine::Mesh> full = mound.Build("Soil Heap");
    // Before any digging: the mound pressed flat and small, under the lawn.
    shapes->base = std::make_shared<engine::Mesh>(*full);
    std::vector<glm::vec3> flat = full->Vertices();
    for (glm::vec3& v : flat)
        v = {0.3f * v.x, kLawnHeight - 0.03f, 0.3f * v.z};
    shapes->base->SetVertices(std::move(flat));
    shapes->AddShapeTo("Heap", *full);
    return shapes;
}

// A drawn, deformable copy of the shapes cached under `name` on `object`.
void DrawDeformable(engine::GameObject& object, const std::string& name,
                    const std::function<std::shared_ptr<const engine::BlendShapeMesh>()>& build) {
    ModelCache& cache = ModelCache::Of(object.GetEngine());
    // The renderer gets no mesh of its own; the DeformableMesh added next is given the shapes. A
    // single paint material serves the whole model, so the differences in colour have to come from
    // the mesh.
    Draw(object, nullptr, cache.GetMaterials().paint);
    object.AddComponent<engine::DeformableMesh>().SetSource(cache.BlendShapes(name, build));
}

}  // namespace

engine::Prefab TreeTemplate(TreeKind kind) {
    // Both lambdas take `kind` by value, because the template can be used long after this function
    // has returned.
    return {NameOf(kind), [kind](engine::GameObject& root) {
                DrawDeformable(root, NameOf(kind), [kind] { return TreeShapes(kind); });
            }};
}

void Hole(engine::GameObject& object) {
    // Hidden just under the lawn's top; dug, its floor and rim lie just above it, so the
    // lawn never shows through the hole from the garden's view.
    DrawDeformable(object, "Tree Hole", [] {
        return SoilDisc(0.45f, kLawnHeight - 0.02f, kLawnHeight + 0.05f, kLawnHeight + 0.02f);
    });
}

// The heap, like the hole, has fixed dimensions, so one constant cache name is enough. If either
// took a size, the name would have to include it.
void SoilHeap(engine::GameObject& object) {
    DrawDeformable(object, "Soil Heap", HeapShapes);
}

}  // namespace content::models
