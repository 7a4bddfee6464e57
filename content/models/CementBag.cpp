/*
 * Builds the cement bag as a chain of nested objects, so that bobbing, shaking and tipping each
 * have their own transform and do not overwrite one another. Sizes derive from the sack's
 * dimensions and the mouth height. The returned pointers refer to objects under the given parent
 * and hold only while those exist.
 */
#include "content/models/CementBag.h"

#include "content/models/ModelKit.h"
#include "platform/engine/Engine.h"

namespace content::models {
namespace {

constexpr glm::vec3 kSack{0.42f, 0.48f, 0.26f};
constexpr float kMouthTop = kSack.y + 0.06f;

void SackParts(StaticParts& parts, const Materials& m) {
    // A full sack bulges: a well-rounded box, a touch fatter round the middle.
    const auto sack = engine::RoundedBoxMesh(kSack, 0.1f, 4);
    parts.Add(m.cementPaper, *sack, Pose({0, kSack.y * 0.5f, 0}));
    const auto belly = engine::RoundedBoxMesh({kSack.x + 0.02f, 0.22f, kSack.z + 0.02f}, 0.1f, 4);
    // Stands 1 cm out from the sack on each side; the band below stands out 1.5 cm, so their faces
    // never coincide.
    parts.Add(m.cementPaper, *belly, Pose({0, kSack.y * 0.45f, 0}), {0.96f, 0.96f, 0.96f, 1.0f});
    // The printed band round it, proud of the paper so it reads from any side.
    const auto band = engine::RoundedBoxMesh({kSack.x + 0.03f, 0.09f, kSack.z + 0.03f}, 0.1f, 4);
    parts.Add(m.plasticRed, *band, Pose({0, kSack.y * 0.45f, 0}));
    // Folded paper walls of the open mouth.
    const auto front = engine::RoundedBoxMesh({kSack.x - 0.08f, 0.1f, 0.02f}, 0.008f, 1);
    const auto side = engine::RoundedBoxMesh({0.02f, 0.1f, kSack.z - 0.08f}, 0.008f, 1);
    // The walls are 0.1 tall and centred at 0.49, so they run from 0.44 to 0.54 with their feet
    // sunk in the sack, whose top is 0.48.
    const float mouthY = kMouthTop - 0.05f;
    for (const float s : {-1.0f, 1.0f}) {
        parts.Add(m.cementPaper, *front, Pose({0, mouthY, s * (kSack.z * 0.5f - 0.05f)}),
                  {0.92f, 0.92f, 0.92f, 1.0f});
        parts.Add(m.cementPaper, *side, Pose({s * (kSack.x * 0.5f - 0.05f), mouthY, 0}),
                  {0.92f, 0.92f, 0.92f, 1.0f});
    }
}

// A low mound of powder filling the mouth, its top at the origin.
std::shared_ptr<engine::Mesh> Cap() {
    // At 0.32 by 0.16 it reaches 1 cm into the mouth's walls, leaving no gap round the powder.
    const auto mound = engine::RoundedBoxMesh({kSack.x - 0.1f, 0.1f, kSack.z - 0.1f}, 0.04f, 2);
    return engine::MeshBuilder().Add(*mound, Pose({0, -0.05f, 0})).Build("Cement Cap");
}

}  // namespace

CementBagParts CementBag(engine::GameObject& parent) {
    ModelCache& cache = ModelCache::Of(parent.GetEngine());
    CementBagParts parts;
    parts.root = &Child(parent, "Cement Bag");
    engine::GameObject& floating = Child(*parts.root, "Floating");
    parts.floating = &floating.GetTransform();
    engine::GameObject& p0 = Child(floating, "Bag");
    parts.p0 = &p0.GetTransform();
    // The tilt joint sits at (-0.21, 0.54, 0). Whatever hangs from it subtracts this edge, so its
    // position can be given from the bag's base and the upright sack still stands on the origin.
    const glm::vec3 edge(-kSack.x * 0.5f, kMouthTop, 0);
    engine::GameObject& tilt = Child(p0, "Tilt", edge);
    parts.tilt = &tilt.GetTransform();

    parts.body = &StaticModel(tilt, "Sack", SackParts);
    parts.body->GetTransform().SetLocalPosition(-edge);
    // Holds the cap's resting height, 2 cm below the rim, so the cap's own local position can
    // start at zero and be overwritten freely.
    engine::GameObject& anchor =
        Child(tilt, "Cap Anchor", glm::vec3(0, kMouthTop - 0.02f, 0) - edge);
    engine::GameObject& cap = Child(anchor, "Cement Cap");
    Draw(cap, cache.Mesh("Cement Cap", Cap), cache.GetMaterials().cementPowder);
    parts.cementCap = &cap.GetTransform();
    parts.dustPoint =
        &Child(tilt, "Dust Point", glm::vec3(0, kMouthTop + 0.03f, 0) - edge).GetTransform();
    parts.progressBarPoint =
        &Child(*parts.root, "Progress Bar Point", {0, 0.95f, 0}).GetTransform();

    parts.collider = &parts.root->AddComponent<engine::BoxCollider>();
    // Half the height puts the box's bottom on the ground; being on the root, it stays upright
    // when the sack tips.
    parts.collider->SetCenter({0, kMouthTop * 0.5f, 0});
    parts.collider->SetSize({kSack.x + 0.04f, kMouthTop, kSack.z + 0.04f});
    return parts;
}

}  // namespace content::models
