#include "content/plot/Yard.h"

#include <iterator>

#include "content/plot/OpenGround.h"
#include "content/plot/PlotBuilder.h"
#include "core/phases/BuildPhase.h"
#include "core/phases/RevealOnComplete.h"
#include "core/phases/SwitcherObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/MeshRenderer.h"

namespace content {
namespace {

using models::BedEdging;
using models::Bush;

constexpr engine::Color kPink{0.98f, 0.55f, 0.72f, 1.0f};
constexpr engine::Color kWhite{1.0f, 0.97f, 0.94f, 1.0f};
constexpr engine::Color kYellow{1.0f, 0.84f, 0.3f, 1.0f};
constexpr engine::Color kViolet{0.64f, 0.46f, 0.92f, 1.0f};
constexpr engine::Color kSky{0.5f, 0.72f, 1.0f, 1.0f};
constexpr engine::Color kRed{0.9f, 0.18f, 0.24f, 1.0f};
constexpr engine::Color kRose{0.96f, 0.4f, 0.55f, 1.0f};
constexpr engine::Color kCream{1.0f, 0.93f, 0.78f, 1.0f};
constexpr engine::Color kFreshLeaves{1.05f, 1.1f, 0.95f, 1.0f};
constexpr engine::Color kDarkLeaves{0.78f, 0.86f, 0.8f, 1.0f};

// Inside the fence, which stands on the edge of the 10 x 10 m site.
constexpr models::GroundRect kInsideFence{{-5.0f, -5.0f}, {5.0f, 5.0f}};

// Left of the path, between it and the fence: the cottage's timber bed of pink, white and
// yellow between two round bushes; the villa's stone-edged bed of violets and blues with
// three clipped bushes; the manor's long bed of red roses among dark shrubs.
const YardPlan kYards[] = {
    {.name = "Cottage Yard",
     .inside = kInsideFence,
     .bedAt = {-2.6f, -4.0f},
     .bed = {.name = "Cottage Flower Bed",
             .size = {2.7f, 1.0f},
             .edging = BedEdging::Timber,
             .bushes = {{{-1.0f, 0.0f}, 0.6f, kFreshLeaves}, {{1.0f, 0.05f}, 0.52f, kFreshLeaves}},
             .blossoms = {kPink, kWhite, kYellow},
             .flowers = 34,
             .flowerHeight = 0.22f,
             .seed = 7}},
    {.name = "Villa Yard",
     .inside = kInsideFence,
     .bedAt = {-2.65f, -4.05f},
     .bed = {.name = "Villa Flower Bed",
             .size = {2.8f, 1.15f},
             .edging = BedEdging::Stone,
             .bushes = {{{-1.05f, 0.0f}, 0.42f, kFreshLeaves},
                        {{0.0f, 0.0f}, 0.42f, kFreshLeaves},
                        {{1.05f, 0.0f}, 0.42f, kFreshLeaves}},
             .blossoms = {kViolet, kWhite, kSky},
             .flowers = 40,
             .flowerHeight = 0.2f,
             .seed = 19}},
    {.name = "Manor Yard",
     .inside = kInsideFence,
     .bedAt = {-2.6f, -4.0f},
     .bed = {.name = "Manor Flower Bed",
             .size = {2.9f, 1.25f},
             .edging = BedEdging::Stone,
             .bushes = {{{-1.05f, 0.1f}, 0.68f, kDarkLeaves},
                        {{1.05f, 0.1f}, 0.68f, kDarkLeaves},
                        {{0.0f, 0.25f}, 0.5f, kDarkLeaves}},
             .blossoms = {kRed, kRose, kCream},
             .flowers = 44,
             .flowerHeight = 0.28f,
             .seed = 31}},
};

// The flower bed's pieces pop up one after another, each overshooting a little, once the
// view has nearly come round to the next job's (its blend takes 1.2 s).
constexpr float kPopDelay = 0.9f;
constexpr float kPopSeconds = 0.45f;
constexpr float kPopStagger = 0.2f;

// Where `look` lies on the ground, in plot space.
models::GroundRect Footprint(const engine::GameObject& look, const engine::Transform& plot) {
    models::GroundRect footprint{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const engine::MeshRenderer* renderer :
         look.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Bounds bounds = renderer->WorldBounds();
        const glm::vec3 min = plot.InverseTransformPoint(bounds.min);
        const glm::vec3 max = plot.InverseTransformPoint(bounds.max);
        footprint.min = glm::min(footprint.min, glm::vec2(min.x, min.z));
        footprint.max = glm::max(footprint.max, glm::vec2(max.x, max.z));
    }
    return footprint;
}

}  // namespace

const YardPlan& YardOfPlot(int variant) {
    return kYards[static_cast<size_t>(variant) % std::size(kYards)];
}

engine::GameObject& FinishedYard(PlotBuilder& build, const YardPlan& plan, BuildPhase& garden,
                                 const std::vector<engine::GameObject*>& cleared,
                                 const std::vector<BuildPhase*>& laid) {
    const glm::vec2 half = 0.5f * plan.bed.size;
    std::vector<models::GroundRect> covered{{plan.bedAt - half, plan.bedAt + half}};
    // What each phase leaves on the ground is the finished look its switcher restores.
    for (const BuildPhase* phase : laid) {
        for (const engine::GameObject* look :
             phase->GetComponent<SwitcherObject>()->_objectsToEnable)
            covered.push_back(Footprint(*look, build.Plot().GetTransform()));
    }

    engine::GameObject& yard = build.Prop(plan.name, glm::vec3(0.0f));
    models::YardLawn(yard, plan.name + " Lawn", OpenGround(plan.inside, covered));
    engine::GameObject& bedObject =
        PlacedChild(yard, plan.bed.name, {plan.bedAt.x, 0, plan.bedAt.y});
    const models::FlowerBedParts bed = models::FlowerBed(bedObject, plan.bed);
    yard.SetActive(false);

    // The garden's finished look takes the yard in: a restored plot shows it at once, and in
    // play it comes as the garden is finished.
    auto& look = *garden.GetComponent<SwitcherObject>();
    look._objectsToEnable.push_back(&yard);
    look._objectsToDisable.insert(look._objectsToDisable.end(), cleared.begin(), cleared.end());
    auto& reveal = garden.GetGameObject().AddComponent<RevealOnComplete>();
    reveal._objectsToShow = {&yard};
    reveal._objectsToHide = cleared;
    reveal._popIn = {&bed.bed->GetTransform(), &bed.bushes->GetTransform(),
                     &bed.flowers->GetTransform()};
    reveal._delay = kPopDelay;
    reveal._timeAnimation = kPopSeconds;
    reveal._stagger = kPopStagger;
    return yard;
}

}  // namespace content
