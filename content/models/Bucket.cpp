#include "content/models/Bucket.h"

#include <array>

#include "content/models/ModelKit.h"
#include "platform/engine/Engine.h"

namespace content::models {
namespace {

constexpr float kHeight = 0.35f;
constexpr float kLipRadius = 0.158f;
constexpr float kInnerFloor = 0.03f;
constexpr float kWaterTop = 0.32f;  // where the inner water's origin sits in the body
constexpr float kSurfaceAtRest = -0.06f;

void BodyParts(StaticParts& parts, const Materials& m) {
    // Outer floor, crease, tapered wall, a rolled rim, then down the inside.
    const std::array<glm::vec2, 10> tub = {glm::vec2(0, 0),      {0.12f, 0},
                                           {0.12f, 0},           {0.15f, 0.325f},
                                           {kLipRadius, 0.335f}, {kLipRadius, kHeight},
                                           {0.14f, kHeight},     {0.138f, 0.33f},
                                           {0.11f, kInnerFloor}, {0, kInnerFloor}};
    parts.Add(m.plasticBlue, *engine::LatheMesh(tub, 28), glm::mat4(1.0f));
    // A yellow bead round the waist.
    parts.Add(m.plasticYellow, *engine::TorusMesh(0.1425f, 0.008f, 28, 8), Pose({0, 0.23f, 0}));
    // The handle: half a ring turned from the xz plane into the yz plane, over the top, its
    // ends in two ears; across the pouring direction so it never covers the mouth.
    const glm::mat4 upright(glm::vec4(0, 0, 1, 0), glm::vec4(1, 0, 0, 0), glm::vec4(0, 1, 0, 0),
                            glm::vec4(0, 0.3f, 0, 1));
    parts.Add(m.metal, *engine::TorusMesh(0.152f, 0.008f, 20, 6, 180.0f), upright);
    const auto ear = engine::RoundedBoxMesh({0.03f, 0.05f, 0.02f}, 0.008f, 1);
    for (const float s : {-1.0f, 1.0f})
        parts.Add(m.plasticYellow, *ear, Pose({0, 0.3f, s * 0.152f}));
}

// The water in the tub, a tapered plug whose top is its origin.
std::shared_ptr<engine::Mesh> InnerWater() {
    const float depth = kWaterTop - kInnerFloor - 0.005f;
    const std::array<glm::vec2, 6> plug = {glm::vec2(0, -depth), {0.107f, -depth}, {0.107f, -depth},
                                           {0.134f, 0},          {0.134f, 0},      {0, 0}};
    auto mesh = engine::LatheMesh(plug, 24);
    mesh->SetName("Bucket Inner Water");
    return mesh;
}

std::shared_ptr<engine::Mesh> Surface() {
    const std::array<glm::vec2, 2> disc = {glm::vec2(0.128f, 0), glm::vec2(0, 0)};
    auto mesh = engine::LatheMesh(disc, 24);
    mesh->SetName("Bucket Surface");
    return mesh;
}

}  // namespace

BucketParts Bucket(engine::GameObject& parent) {
    ModelCache& cache = ModelCache::Of(parent.GetEngine());
    const Materials& m = cache.GetMaterials();
    BucketParts parts;
    parts.root = &Child(parent, "Bucket");
    engine::GameObject& floating = Child(*parts.root, "Floating");
    parts.floating = &floating.GetTransform();
    const glm::vec3 pivot(-kLipRadius, kHeight, 0);
    engine::GameObject& p1 = Child(floating, "Pivot", pivot);
    parts.p1 = &p1.GetTransform();

    parts.body = &StaticModel(p1, "Bucket Body", BodyParts);
    parts.body->GetTransform().SetLocalPosition(-pivot);
    engine::GameObject& inner = Child(*parts.body, "Inner Water", {0, kWaterTop, 0});
    parts.innerBucket = &Draw(inner, cache.Mesh("Bucket Inner Water", InnerWater), m.water);
    parts.innerBucket->GetMaterial();  // its own copy: "_High" is this bucket's alone

    engine::GameObject& surfaceParent = Child(p1, "Surface Parent", {kLipRadius, 0, 0});
    parts.surfaceParent = &surfaceParent.GetTransform();
    engine::GameObject& surface = Child(surfaceParent, "Surface", {0, kSurfaceAtRest, 0});
    Draw(surface, cache.Mesh("Bucket Surface", Surface), m.water);
    parts.level = &surface.GetTransform();

    parts.pourPoint = &Child(p1, "Pour Point", {0.015f, 0, 0}).GetTransform();
    parts.progressBarPoint =
        &Child(*parts.root, "Progress Bar Point", {0, 0.75f, 0}).GetTransform();

    parts.collider = &parts.root->AddComponent<engine::BoxCollider>();
    parts.collider->SetCenter({0, 0.23f, 0});
    parts.collider->SetSize({0.34f, 0.47f, 0.34f});
    return parts;
}

}  // namespace content::models
