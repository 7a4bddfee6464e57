#include "content/models/Bricks.h"

#include "content/models/ModelKit.h"

namespace content::models {
namespace {

// The brick leaves a 2 cm joint all round its 0.6 x 0.3 place.
constexpr glm::vec3 kBrickSize{0.58f, 0.28f, 0.2f};
constexpr float kBrickRounding = 0.025f;
constexpr engine::Color kGold{1.0f, 0.80f, 0.30f, 1.0f};

// The brick's plain box: the marker of an empty place, and the shadow a brick casts.
const std::shared_ptr<engine::Mesh>& BrickBox(ModelCache& cache) {
    return cache.Mesh("Brick Box", [] { return BrickShadowMesh(); });
}

}  // namespace

std::shared_ptr<engine::Mesh> LaidBrickMesh() {
    return engine::BevelledFrontBoxMesh(kBrickSize, kBrickRounding);
}

std::shared_ptr<engine::Mesh> BrickShadowMesh() {
    return engine::BoxMesh(kBrickSize);
}

engine::MeshRenderer& BrickModel(engine::GameObject& object, const engine::Color& color) {
    ModelCache& cache = ModelCache::Of(object.GetEngine());
    const auto& mesh = cache.Mesh("Brick", [] { return LaidBrickMesh(); });
    engine::MeshRenderer& renderer = Draw(object, mesh, cache.GetMaterials().paint);
    renderer.PropertyBlock().SetColor("_Color", color);
    // The rounding is too fine to show in a shadow: the plain box casts the same one.
    renderer.SetShadowMesh(BrickBox(cache));
    return renderer;
}

engine::GameObject& BrickMarker(engine::GameObject& place) {
    ModelCache& cache = ModelCache::Of(place.GetEngine());
    engine::GameObject& marker = Child(place, "Marker");
    Draw(marker, BrickBox(cache), cache.GetMaterials().ghost).SetCastShadows(false);
    return marker;
}

engine::GameObject& MortarDab(engine::GameObject& parent, int shape) {
    ModelCache& cache = ModelCache::Of(parent.GetEngine());
    engine::GameObject& dab = Child(parent, shape == 0 ? "Dab Round" : "Dab Long");
    const auto& mesh = cache.Mesh(shape == 0 ? "Mortar Dab Round" : "Mortar Dab Long", [shape] {
        engine::MeshBuilder builder;
        // A dab is a hand wide on the wall's top, and mostly under a brick once laid.
        const auto dome = DomeMesh(12, 4);
        if (shape == 0) {
            builder.Add(*dome, Pose({0, 0, 0}, {0, 0, 0}, {0.5f, 0.09f, 0.17f}));
        } else {
            builder.Add(*dome, Pose({-0.12f, 0, 0}, {0, 0, 0}, {0.3f, 0.1f, 0.16f}));
            builder.Add(*dome, Pose({0.13f, 0, 0.01f}, {0, 0, 0}, {0.28f, 0.08f, 0.15f}));
        }
        return builder.Build("Mortar Dab");
    });
    // Its shadow falls on the course it lies on, under the brick laid on it.
    Draw(dab, mesh, cache.GetMaterials().cementPowder).SetCastShadows(false);
    return dab;
}

engine::GameObject& Trowel(engine::GameObject& parent, bool golden) {
    return StaticModel(parent, golden ? "Trowel Golden" : "Trowel",
                       [golden](StaticParts& parts, const Materials& m) {
                           const engine::Color blade =
                               golden ? kGold : engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
                           // A pointed blade: a box and a turned square for its tip.
                           parts.Add(m.metal, *engine::BoxMesh({0.22f, 0.012f, 0.16f}),
                                     Pose({-0.02f, 0.006f, 0}), blade);
                           // The square's diagonal is 0.113 times the root of 2, about 0.16, the
                           // blade's width. Centred at x 0.09, where the box ends (-0.02 + 0.11),
                           // it shows only its front half, a point reaching 0.17.
                           parts.Add(m.metal, *engine::BoxMesh({0.113f, 0.012f, 0.113f}),
                                     Pose({0.09f, 0.006f, 0}, {0, 45, 0}), blade);
                           // The bent neck and the handle.
                           parts.Add(m.metal, *engine::BoxMesh({0.02f, 0.12f, 0.02f}),
                                     Pose({-0.11f, 0.06f, 0}), blade);
                           parts.Add(m.wood, *engine::CylinderMesh(0.025f, 0.16f, 12),
                                     Pose({-0.2f, 0.14f, 0}, {0, 0, 60}),
                                     golden ? engine::Color(0.55f, 0.30f, 0.18f, 1.0f)
                                            : engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
                       });
}

engine::GameObject& MortarHeap(engine::GameObject& parent) {
    return StaticModel(parent, "Trowel Mortar", [](StaticParts& parts, const Materials& m) {
        const auto dome = DomeMesh(16, 6);
        // Both mounds start at 0.01, just inside the blade, whose top is at 0.012, so no gap shows
        // under the heap.
        parts.Add(m.cementPowder, *dome, Pose({0.0f, 0.01f, 0}, {0, 0, 0}, {0.18f, 0.09f, 0.13f}));
        parts.Add(m.cementPowder, *dome,
                  Pose({0.05f, 0.01f, 0.02f}, {0, 0, 0}, {0.1f, 0.06f, 0.08f}));
    });
}

}  // namespace content::models
