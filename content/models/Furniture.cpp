/*
 * Makes furniture as single vertex-coloured meshes: FurniturePiece creates an object and asks
 * FurnitureMesh for its mesh, which looks in the engine's ModelCache under a name built from kind
 * and colour. The builder callback goes through Build, which picks the function that adds the
 * boxes, cylinders and other shapes of that piece. Those functions place parts by hand-worked
 * heights from the floor at y = 0, with the front towards -z, so changing one part's size means
 * moving the parts that rest on it.
 */
#include "content/models/Furniture.h"

#include <cstdio>

#include "content/models/ModelKit.h"
#include "platform/engine/Engine.h"

namespace content::models {
namespace {

constexpr engine::Color kOak{0.80f, 0.60f, 0.40f, 1.0f};
constexpr engine::Color kDarkWood{0.52f, 0.36f, 0.25f, 1.0f};
constexpr engine::Color kLinen{0.96f, 0.94f, 0.90f, 1.0f};
constexpr engine::Color kBrass{0.93f, 0.76f, 0.36f, 1.0f};
constexpr engine::Color kPot{0.84f, 0.50f, 0.36f, 1.0f};

// Scales the three colour channels and keeps alpha. Factors above 1 lighten, and nothing is
// clamped here: with the rug's 1.15, a channel above about 0.87 comes out over 1.
engine::Color Shade(const engine::Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Four short legs under a `width` x `depth` piece.
void Legs(engine::MeshBuilder& b, float width, float depth, float height,
          const engine::Color& tint) {
    // The leg centres are set in 0.08 from the edges: under the 1.8 x 0.8 sofa they stand at x =
    // ±0.82 and z = ±0.32. The height passed in must equal the underside of the piece above.
    const auto leg = engine::CylinderMesh(0.035f, height, 8);
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f})
            b.Add(*leg,
                  Pose({sx * (width * 0.5f - 0.08f), height * 0.5f, sz * (depth * 0.5f - 0.08f)}),
                  tint);
    }
}

// The base spans y 0.1 to 0.4, starting where the legs end. The cushions start at 0.39 and run
// back to z = 0.26, behind the backrest's front at 0.2, so parts sink slightly into each other and
// leave no gaps. The arms are centred on the base's ends, which makes the whole sofa 1.98 wide
// rather than 1.8.
void Sofa(engine::MeshBuilder& b, const engine::Color& c) {
    Legs(b, 1.8f, 0.8f, 0.1f, kDarkWood);
    b.Add(*engine::RoundedBoxMesh({1.8f, 0.3f, 0.8f}, 0.06f, 2), Pose({0, 0.25f, 0}),
          Shade(c, 0.9f));
    for (const float x : {-0.42f, 0.42f})  // two seat cushions
        b.Add(*engine::RoundedBoxMesh({0.8f, 0.14f, 0.62f}, 0.06f, 2), Pose({x, 0.46f, -0.05f}), c);
    b.Add(*engine::RoundedBoxMesh({1.8f, 0.5f, 0.2f}, 0.08f, 2), Pose({0, 0.6f, 0.3f}),
          Shade(c, 0.95f));
    for (const float x : {-0.9f, 0.9f})  // arms
        b.Add(*engine::RoundedBoxMesh({0.18f, 0.4f, 0.8f}, 0.08f, 2), Pose({x, 0.45f, 0}), c);
}

// Stacked like the sofa, but on 0.12 legs, so the base's centre is 0.12 + 0.16 = 0.28. The arms
// lie within the base's width here, and the 0.56 cushion fits between their inner faces at x =
// ±0.3.
void Armchair(engine::MeshBuilder& b, const engine::Color& c) {
    Legs(b, 0.85f, 0.8f, 0.12f, kDarkWood);
    b.Add(*engine::RoundedBoxMesh({0.85f, 0.32f, 0.8f}, 0.06f, 2), Pose({0, 0.28f, 0}),
          Shade(c, 0.9f));
    b.Add(*engine::RoundedBoxMesh({0.56f, 0.14f, 0.6f}, 0.06f, 2), Pose({0, 0.5f, -0.05f}), c);
    b.Add(*engine::RoundedBoxMesh({0.85f, 0.55f, 0.18f}, 0.08f, 2), Pose({0, 0.66f, 0.31f}), c);
    for (const float x : {-0.37f, 0.37f})
        b.Add(*engine::RoundedBoxMesh({0.14f, 0.36f, 0.78f}, 0.06f, 2), Pose({x, 0.5f, 0}),
              Shade(c, 0.95f));
}

// The top spans y 0.38 to 0.44; the plate and the cup are placed to stand on 0.44 and must move
// with it.
void CoffeeTable(engine::MeshBuilder& b, const engine::Color& c) {
    Legs(b, 1.0f, 0.6f, 0.38f, Shade(c, 0.8f));
    b.Add(*engine::RoundedBoxMesh({1.0f, 0.06f, 0.6f}, 0.02f, 1), Pose({0, 0.41f, 0}), c);
    b.Add(*engine::CylinderMesh(0.09f, 0.02f, 16), Pose({0.2f, 0.45f, 0.05f}), kLinen);  // a plate
    b.Add(*engine::CylinderMesh(0.04f, 0.1f, 12), Pose({-0.25f, 0.49f, -0.05f}), kPot);  // a cup
}

// The pole ends at y = 1.42, the middle of the shade, so its tip stays hidden inside the cone.
void FloorLamp(engine::MeshBuilder& b, const engine::Color& c) {
    b.Add(*engine::CylinderMesh(0.18f, 0.04f, 16), Pose({0, 0.02f, 0}), kDarkWood);
    b.Add(*engine::CylinderMesh(0.02f, 1.4f, 8), Pose({0, 0.72f, 0}), kBrass);
    b.Add(*engine::ConeMesh(0.26f, 0.32f, 18), Pose({0, 1.42f, 0}), c);
}

void Rug(engine::MeshBuilder& b, const engine::Color& c) {
    b.Add(*engine::RoundedBoxMesh({2.2f, 0.02f, 1.5f}, 0.01f, 1), Pose({0, 0.01f, 0}), c);
    // The inner panel's top is at 0.023 against the border's 0.02; those 3 mm keep the two
    // surfaces from flickering where they overlap.
    b.Add(*engine::RoundedBoxMesh({1.8f, 0.022f, 1.1f}, 0.01f, 1), Pose({0, 0.012f, 0}),
          Shade(c, 1.15f));
}

// The layers rise from the legs: frame 0.15 to 0.35, mattress to 0.55, blanket to 0.6. The blanket
// is 0.04 wider than the mattress so it hangs over both sides, and it stops at z = 0.35, short of
// the pillows, which begin at 0.55 by the headboard on the +z side.
void Bed(engine::MeshBuilder& b, const engine::Color& c) {
    Legs(b, 1.5f, 2.0f, 0.15f, kOak);
    b.Add(*engine::BoxMesh({1.5f, 0.2f, 2.0f}), Pose({0, 0.25f, 0}), kOak);
    b.Add(*engine::RoundedBoxMesh({1.42f, 0.2f, 1.92f}, 0.05f, 2), Pose({0, 0.45f, 0}), kLinen);
    b.Add(*engine::RoundedBoxMesh({1.46f, 0.08f, 1.3f}, 0.04f, 2), Pose({0, 0.56f, -0.3f}), c);
    for (const float x : {-0.36f, 0.36f})
        b.Add(*engine::RoundedBoxMesh({0.55f, 0.12f, 0.34f}, 0.05f, 2), Pose({x, 0.6f, 0.72f}),
              kLinen);
    b.Add(*engine::BoxMesh({1.5f, 0.9f, 0.08f}), Pose({0, 0.6f, 0.98f}), kOak);  // headboard
}

void Nightstand(engine::MeshBuilder& b, const engine::Color& c) {
    b.Add(*engine::RoundedBoxMesh({0.45f, 0.5f, 0.4f}, 0.03f, 1), Pose({0, 0.25f, 0}), c);
    // Centred on the front face at z = -0.2, so half its thickness stands out as the drawer front.
    b.Add(*engine::BoxMesh({0.36f, 0.16f, 0.02f}), Pose({0, 0.33f, -0.2f}), Shade(c, 0.88f));
    b.Add(*engine::SphereMesh(0.025f, 8, 6), Pose({0, 0.33f, -0.22f}), kBrass);
    b.Add(*engine::CylinderMesh(0.07f, 0.05f, 12), Pose({0, 0.53f, 0}), kBrass);  // lamp base
    b.Add(*engine::ConeMesh(0.12f, 0.16f, 14), Pose({0, 0.66f, 0}), kLinen);
}

void Wardrobe(engine::MeshBuilder& b, const engine::Color& c) {
    b.Add(*engine::RoundedBoxMesh({1.2f, 1.9f, 0.55f}, 0.03f, 1), Pose({0, 0.97f, 0}), c);
    // A thin dark strip standing slightly out of the front face reads as the gap between two
    // doors; no doors are modelled.
    b.Add(*engine::BoxMesh({0.01f, 1.8f, 0.02f}), Pose({0, 0.97f, -0.28f}), Shade(c, 0.7f));
    for (const float x : {-0.08f, 0.08f})
        b.Add(*engine::BoxMesh({0.03f, 0.25f, 0.03f}), Pose({x, 1.0f, -0.3f}), kBrass);
    b.Add(*engine::BoxMesh({1.24f, 0.06f, 0.58f}), Pose({0, 1.95f, 0}), Shade(c, 0.9f));
}

void Plant(engine::MeshBuilder& b, const engine::Color& c) {
    b.Add(*engine::CylinderMesh(0.18f, 0.36f, 16), Pose({0, 0.18f, 0}), kPot);
    b.Add(*engine::SphereMesh(0.5f, 14, 10), Pose({0, 0.62f, 0}, {}, {0.62f, 0.66f, 0.62f}), c);
    b.Add(*engine::SphereMesh(0.5f, 12, 8), Pose({0.12f, 0.86f, 0.05f}, {}, {0.36f, 0.4f, 0.36f}),
          Shade(c, 1.12f));
}

// The switch has no default, so a new FurnitureKind needs a case here; without one nothing is
// added to the builder.
void Build(engine::MeshBuilder& b, FurnitureKind kind, const engine::Color& c) {
    switch (kind) {
        case FurnitureKind::Sofa:
            return Sofa(b, c);
        case FurnitureKind::Armchair:
            return Armchair(b, c);
        case FurnitureKind::CoffeeTable:
            return CoffeeTable(b, c);
        case FurnitureKind::FloorLamp:
            return FloorLamp(b, c);
        case FurnitureKind::Rug:
            return Rug(b, c);
        case FurnitureKind::Bed:
            return Bed(b, c);
        case FurnitureKind::Nightstand:
            return Nightstand(b, c);
        case FurnitureKind::Wardrobe:
            return Wardrobe(b, c);
        case FurnitureKind::Plant:
            return Plant(b, c);
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> FurnitureMesh(engine::Engine& engine, FurnitureKind kind,
                                            const engine::Color& main) {
    char name[64];
    // The name is the cache key, so it has to hold whatever changes the mesh. Channels are cut to
    // 8 bits: a bed in {0.8, 0.6, 0.4} becomes "Furniture 5 #cc9966", and colours that differ by
    // less than a step can share a mesh. Alpha is not part of the key. Even the longest ints give
    // 47 characters, well within the buffer.
    std::snprintf(name, sizeof name, "Furniture %d #%02x%02x%02x", static_cast<int>(kind),
                  static_cast<int>(main.r * 255.0f), static_cast<int>(main.g * 255.0f),
                  static_cast<int>(main.b * 255.0f));
    // The callback captures the name, kind and colour by reference, so it must run before this
    // function returns.
    return ModelCache::Of(engine).Mesh(name, [&] {
        engine::MeshBuilder builder;
        Build(builder, kind, main);
        return builder.Build(name);
    });
}

engine::GameObject& FurniturePiece(engine::GameObject& parent, const std::string& name,
                                   FurnitureKind kind, const engine::Color& main) {
    engine::GameObject& piece = Child(parent, name);
    // The colour is already in the vertices, so pieces of different colours can share the one
    // paint material.
    Draw(piece, FurnitureMesh(parent.GetEngine(), kind, main),
         ModelCache::Of(parent.GetEngine()).GetMaterials().paint);
    return piece;
}

}  // namespace content::models
