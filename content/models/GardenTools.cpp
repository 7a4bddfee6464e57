/*
 * Builds the spade and the watering can, each as a root, a pivot below it and the static model
 * below the pivot. Game code can place the root and turn the pivot independently, and the model
 * follows both.
 */
#include "content/models/GardenTools.h"

#include "content/models/ModelKit.h"

namespace content::models {
namespace {

// The blade starts at y = 0, which puts its tip on the pivot's origin. The collar, 0.27 to 0.35,
// overlaps both blade and shaft to hide the joint.
void Spade(StaticParts& parts, const Materials& m) {
    parts.Add(m.metal, *engine::RoundedBoxMesh({0.22f, 0.28f, 0.025f}, 0.03f, 2),
              Pose({0, 0.14f, 0}));
    parts.Add(m.metal, *engine::CylinderMesh(0.025f, 0.08f, 10), Pose({0, 0.31f, 0}));
    parts.Add(m.wood, *engine::CylinderMesh(0.02f, 0.55f, 10), Pose({0, 0.6f, 0}));
    parts.Add(m.plasticRed, *engine::RoundedBoxMesh({0.16f, 0.05f, 0.05f}, 0.02f, 1),
              Pose({0, 0.9f, 0}));
}

void Can(StaticParts& parts, const Materials& m) {
    // The profile starts and ends on the axis, which closes the body at the bottom and the top.
    // The two corners are listed twice; move both copies together.
    static constexpr glm::vec2 kBody[] = {{0.0f, 0.0f},   {0.13f, 0.0f},  {0.13f, 0.0f},
                                          {0.14f, 0.22f}, {0.14f, 0.22f}, {0.0f, 0.24f}};
    parts.Add(m.plasticBlue, *engine::LatheMesh(kBody, 20), Pose({0, 0, 0}));
    parts.Add(m.plasticBlue, *engine::CylinderMesh(0.018f, 0.3f, 8),
              Pose({0.2f, 0.2f, 0}, {0, 0, -55}), {0.9f, 0.9f, 0.9f, 1.0f});
    parts.Add(m.plasticYellow, *engine::CylinderMesh(0.04f, 0.03f, 12),
              Pose({0.33f, 0.29f, 0}, {0, 0, -55}));
    parts.Add(m.plasticBlue, *engine::TorusMesh(0.1f, 0.015f, 16, 8, 180.0f),
              Pose({-0.02f, 0.24f, 0}, {90, 0, 0}), {0.85f, 0.85f, 0.85f, 1.0f});
}

}  // namespace

ShovelParts Shovel(engine::GameObject& parent) {
    ShovelParts parts;
    parts.root = &Child(parent, "Shovel View");
    parts.pivot = &Child(*parts.root, "Dig");
    StaticModel(*parts.pivot, "Spade", Spade);
    return parts;
}

WaterCanParts WaterCan(engine::GameObject& parent) {
    WaterCanParts parts;
    parts.root = &Child(parent, "Water Can View");
    parts.pivot = &Child(*parts.root, "Tip");
    StaticModel(*parts.pivot, "Can", Can);
    // Placed just past the spout's end in Can, so the two must be changed together. As a child of
    // the pivot it tips with the can.
    parts.rose = &Child(*parts.pivot, "Rose", {0.35f, 0.3f, 0.0f});
    parts.rose->GetTransform().SetLocalEulerAngles({0, 90, 60});
    return parts;
}

}  // namespace content::models
