#include "content/plot/LawnMowing.h"

#include <iterator>

#include "construction/kit/CursorSteering.h"
#include "construction/kit/HitFeedback.h"
#include "construction/kit/ToolOverTarget.h"
#include "content/models/Lawn.h"
#include "content/models/LawnMower.h"
#include "content/plot/AimedHint.h"
#include "content/plot/GardenEffects.h"
#include "content/plot/JobFeedback.h"
#include "content/plot/JobView.h"
#include "content/plot/PlotBuilder.h"
#include "core/phases/SwitcherObject.h"
#include "garden/BF_MowingManager.h"
#include "garden/BF_MowingTool.h"
#include "garden/BF_MowingUI.h"
#include "garden/Grass.h"
#include "garden/LawnMower.h"
#include "garden/LawnProgress.h"
#include "garden/MowedTrail.h"
#include "garden/MowingGuide.h"
#include "garden/TileGrass.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace content {
namespace {

// Half the mower's cutting width: its trigger's radius.
constexpr float kCutReach = 0.26f;
// The finger's rows across the lawn, a little closer than the mower is wide.
constexpr float kRowSpacing = 0.42f;
// A finger pushing a mower slides slowly: this many screen heights a second.
constexpr float kFingerSpeed = 0.3f;
// How far the mower may run past the lawn's edge, and how high it stands.
constexpr float kEdgeRoom = 0.2f;
constexpr float kMowerHeight = 0.5f;
// The lawn is seen from the path, along +x.
constexpr float kViewYaw = 90.0f;
// The clippings a cut tuft throws, and how far the hint's hand pushes the mower (metres).
constexpr engine::Color kClippings{0.55f, 0.82f, 0.35f, 1.0f};
constexpr int kPuffPerTuft = 4;
constexpr float kHintSlide = 1.0f;
// The cut grass's spray: credit a tuft adds, and what each frame takes away (a quarter of
// a second of spray for a tuft at 60 frames a second).
constexpr float kSprayPerTuft = 0.25f;
constexpr float kSprayFadePerFrame = 1.0f / 60.0f;

engine::Prefab TuftTemplate() {
    return {"Grass Tuft", [](engine::GameObject& root) {
                models::GrassTuft(root);
                auto& trigger = root.AddComponent<engine::SphereCollider>();
                trigger.SetIsTrigger(true);
                trigger.SetRadius(0.05f);
                trigger.SetCenter({0.0f, 0.1f, 0.0f});
                // Off until the phase starts, so an idle lawn costs the physics nothing.
                trigger.SetEnabled(false);
                root.AddComponent<Grass>();
            }};
}

// The mower under the cursor: its trigger, its model turning to its heading, the spray.
CustomGameCursor& Mower(TileGrass& phase, engine::Transform& anchor, const LawnPlan& plan) {
    engine::Engine& engine = phase.GetEngine();
    engine::GameObject& object = engine.CreateObject("Mower", &phase.GetTransform());
    // It waits at the lawn's front left corner, shrunk to nothing until the phase shows it.
    object.GetTransform().SetLocalPosition(
        {-0.5f * plan.size.x, models::kLawnHeight, -0.5f * plan.size.y});
    object.GetTransform().SetLocalScale(glm::vec3(0.0f));
    object.AddComponent<engine::Rigidbody>();
    auto& reach = object.AddComponent<engine::SphereCollider>();
    reach.SetIsTrigger(true);
    reach.SetRadius(kCutReach);
    auto& cursor = object.AddComponent<CustomGameCursor>();
    cursor._anchorBoundsMouseController = &anchor;
    cursor._boundsMouseController = {0.5f * plan.size.x + kEdgeRoom, 0.0f,
                                     0.5f * plan.size.y + kEdgeRoom};

    const models::LawnMowerParts parts = models::LawnMower(object);
    auto& mower = object.AddComponent<LawnMower>();
    mower._renderLawnmower = &parts.body->GetTransform();
    mower._renderContainer = parts.root;
    mower._capacityStack = 8;
    mower._particles = &effects::GrassSpray(parts.chute->GetTransform());
    mower._timeAdditional = kSprayPerTuft;
    mower._timeFading = kSprayFadePerFrame;
    return cursor;
}

// The long grass as one surface, its markers erased by a blade under the mower's deck that
// leaves cut clippings where it passes.
void ContinuousLawn(TileGrass& phase, CustomGameCursor& mower, const LawnPlan& plan) {
    engine::GameObject& surface = models::LongGrassSurface(phase.GetGameObject(), plan.size);
    auto& manager = surface.AddComponent<BF_MowingManager>();
    manager.precisionValue = 16;
    auto& ui = phase.GetGameObject().AddComponent<BF_MowingUI>();
    ui.mowingManager = &manager;

    engine::GameObject& blade = phase.GetEngine().CreateObject("Blade", &mower.GetTransform());
    auto& clippings = blade.AddComponent<engine::ParticleEmitter>();
    engine::ParticleMain& main = clippings.Main();
    // Clippings stay where they are cut: a tool standing still finds them under it.
    main.simulationSpace = engine::ParticleSpace::World;
    main.startSpeed = 0.0f;
    main.startLifetime = 0.6f;
    main.startSize = 0.05f;
    main.startColor = {0.62f, 0.86f, 0.4f, 1.0f};
    main.maxParticles = 60;
    clippings.Emission().rateOverTime = 40.0f;
    clippings.Shape().radius = 0.0f;
    auto& tool = blade.AddComponent<BF_MowingTool>();
    tool.distanceToFillMarkers = kCutReach + 0.1f;
    blade.AddComponent<MowedTrail>()._radius = kCutReach;
}

// The front gardens, right of the path to the door: the cottage's tufts, the villa's one
// surface of long grass, the manor's wider and thicker tufts.
constexpr LawnPlan kLawns[] = {
    {{2.75f, 0.0f, -4.1f}, {3.9f, 1.5f}, false, 320.0f, 11},
    {{2.75f, 0.0f, -4.1f}, {3.9f, 1.5f}, true, 0.0f, 0},
    {{2.85f, 0.0f, -4.05f}, {4.1f, 1.7f}, false, 380.0f, 29},
};

}  // namespace

LawnPlan LawnOfPlot(int variant) {
    return kLawns[static_cast<size_t>(variant) % std::size(kLawns)];
}

TileGrass& LawnMowing(PlotBuilder& build, const LawnPlan& plan) {
    auto& phase =
        build.AddPhase<TileGrass>(build.PhasesRoot(), {.name = "Lawn",
                                                       .type = TypeCompleteBuildPhase::ONLY_SELF,
                                                       .saveKey = "LAWN",
                                                       .eventId = TypeEventID::GRASS});
    engine::GameObject& object = phase.GetGameObject();
    object.GetTransform().SetLocalPosition(plan.centre);
    engine::Transform& anchor = PlacedChild(object, "Lawn Anchor", {0, 0, 0}).GetTransform();

    // Short grass under the long: shown when mowing begins, and on a restored plot.
    engine::GameObject& bed = build.Prop("Lawn", plan.centre);
    models::LawnBed(bed, plan.size);
    bed.SetActive(false);
    phase._enableToStart = {&bed};
    phase.GetGameObject().AddComponent<SwitcherObject>()._objectsToEnable = {&bed};

    CustomGameCursor& mower = Mower(phase, anchor, plan);
    phase._cursor = &mower;
    if (plan.continuous) {
        ContinuousLawn(phase, mower, plan);
    } else {
        phase._prefGrass = TuftTemplate();
        phase._pointAnchorRandom = &anchor;
        phase._sizeGenerate = {plan.size.x, 0.0f, plan.size.y};
        phase._countgenerate =
            static_cast<int>(plan.tuftsPerSquareMetre * plan.size.x * plan.size.y);
        phase._randomScale = 0.25f;
        phase._liftGenerate = models::kLawnHeight;
        phase._seedGenerate = plan.seed;
    }

    // Seen from the path, so that the long strip runs up the screen and the fence along the
    // street stands beside it, not in front of it.
    const JobFrame view{.centre = plan.centre,
                        .halfSize = glm::vec2(plan.size.x, plan.size.y) * 0.5f + kEdgeRoom,
                        .height = kMowerHeight,
                        .yaw = kViewYaw,
                        .pitch = 60.0f};
    phase._camera = &JobView(build, "Lawn View", view);
    auto& guide = object.AddComponent<MowingGuide>();
    guide._sweepCentre = &anchor;
    guide._sweepSize = plan.size;
    guide._rowSpacing = kRowSpacing;
    guide._steering._speed = kFingerSpeed;

    object.AddComponent<LawnProgress>();
    // Every tuft cut gives a puff of clippings and a pulse, and no sound: hundreds are cut.
    AddHitFeedback(object, kClippings, std::nullopt)._burstCount = kPuffPerTuft;
    // A hand on the mower pushes it towards the nearest long tuft (kept until it is cut), or
    // on a lawn of one surface towards its middle.
    engine::GameObject& hint = AimedDragHint(
        object, "Lawn Hint", mower.GetTransform(),
        [&phase, &anchor, tool = &mower.GetTransform(),
         next = static_cast<const Grass*>(nullptr)]() mutable -> const engine::Transform* {
            const auto uncut = [](const Grass& tuft) {
                return tuft.Collider() != nullptr && tuft.Collider()->Enabled();
            };
            if (next == nullptr || !uncut(*next))
                next = NearestUntouched(phase.Grasses(), tool->Position(), uncut);
            return next != nullptr ? &next->GetTransform() : &anchor;
        },
        {.scale = HintScale(view), .slide = kHintSlide, .lift = models::kLawnHeight});
    phase._disableAfteComplete.push_back(&hint);
    // The mower warms up while it cuts: its spray has credit, or its blade has grass left
    // beside it on a lawn of one surface.
    auto& over = mower.GetGameObject().AddComponent<ToolOverTarget>();
    over._highlight = &AddTargetHighlight(mower.GetGameObject());
    const LawnMower* cutter = mower.GetGameObject().GetComponent<LawnMower>();
    const BF_MowingTool* blade = mower.GetGameObject().GetComponentInChildren<BF_MowingTool>();
    over._overTarget = [cutter, blade] {
        if (blade != nullptr) return blade->closestMarker < 2.0f * blade->distanceToFillMarkers;
        return cutter != nullptr && cutter->SprayCredit() > 0.0f;
    };
    return phase;
}

Job LawnJob() {
    return {.name = "lawn", .build = [](PlotSoFar& plot) {
                TileGrass& lawn = LawnMowing(plot.build, LawnOfPlot(plot.variant));
                plot.phases.push_back(&lawn);
                plot.laid.push_back(&lawn);
            }};
}

}  // namespace content
