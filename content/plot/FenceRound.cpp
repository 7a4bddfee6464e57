#include "content/plot/FenceRound.h"

#include <cmath>

#include "construction/fence/Fence.h"
#include "construction/fence/FenceComposite.h"
#include "construction/fence/FenceGuide.h"
#include "construction/fence/FenceManager.h"
#include "construction/fence/FenceProgress.h"
#include "construction/fence/ToolFence.h"
#include "construction/kit/ToolOverTarget.h"
#include "content/models/Fence.h"
#include "content/models/JobTools.h"
#include "content/models/ModelCache.h"
#include "content/plot/AimedHint.h"
#include "content/plot/CursorRig.h"
#include "content/plot/JobFeedback.h"
#include "content/plot/PlotBuilder.h"
#include "core/phases/SwitcherObject.h"
#include "input/CursorPath.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"

namespace content {
namespace {

// The fence stands on the edge of the 10 x 10 m site; the path comes in through a gap of
// this half-width in the middle of the front.
constexpr float kEdge = 5.0f;
constexpr float kGateHalfWidth = 1.0f;
// The wood's splinters when a section goes in, and how far the hint's hand slides.
constexpr engine::Color kSplinters{0.93f, 0.86f, 0.72f, 1.0f};
constexpr float kHintSlide = 1.2f;
// How near a ghost the mallet looks ready to drive it.
constexpr float kMalletStroke = 1.0f;
// The hand goes over the posts, not into them.
constexpr float kPostsHeight = 1.1f;
// How much of a section's length (and depth) its ghost's trigger covers.
constexpr glm::vec3 kTriggerShare{0.8f, 1.0f, 1.0f};

struct Run {
    glm::vec2 from;  // plot x, z
    glm::vec2 to;
};

// The view trails the mallet round the plot looking from the street, down steeply enough
// that the roof hides little of the back run, and takes in this much of the ground round
// it: a run's next few sections ahead. The mallet stays in the middle of the screen: aimed
// past it, the front run's work sat at the screen's bottom edge with the way ahead off it.
// It never turns, so a slide of the finger moves the mallet the same way from the first
// section to the last.
constexpr JobFrame kMalletView{
    .centre = {0.0f, 0.0f, 0.0f}, .halfSize = {2.2f, 2.2f}, .height = 1.0f, .pitch = 80.0f};

// Sections `kFenceSectionLength` long from `run.from` to `run.to`, turned along the run;
// and, under `done`, the same sections standing, for a plot restored with its fence up.
void Sections(engine::GameObject& runObject, engine::GameObject& done, const Run& run,
              models::FenceStyle style) {
    const glm::vec2 along = run.to - run.from;
    const int count =
        static_cast<int>(std::round(glm::length(along) / models::kFenceSectionLength));
    const float yaw = -glm::degrees(std::atan2(along.y, along.x));
    for (int i = 0; i < count; ++i) {
        const glm::vec2 at =
            run.from + along * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        engine::GameObject& section = PlacedChild(runObject, "Section " + std::to_string(i),
                                                  {at.x, 0.0f, at.y}, {0.0f, yaw, 0.0f});
        section.AddComponent<Fence>();
        models::FenceSection(section, style);
        models::FenceSection(
            PlacedChild(done, section.Name(), {at.x, 0.0f, at.y}, {0.0f, yaw, 0.0f}), style);
    }
}

}  // namespace

FenceManager& FenceRound(PlotBuilder& build, int variant) {
    auto& fence =
        build.AddPhase<FenceManager>(build.PhasesRoot(), {.name = "Fence",
                                                          .type = TypeCompleteBuildPhase::ONLY_SELF,
                                                          .saveKey = "FENCE",
                                                          .eventId = TypeEventID::FENCE});
    engine::GameObject& phase = fence.GetGameObject();
    const models::FenceStyle style = static_cast<models::FenceStyle>(variant % 3);
    // Clockwise from the front left, as a player walking round would build it.
    const Run runs[] = {
        {{-kGateHalfWidth, -kEdge}, {-kEdge, -kEdge}},
        {{-kEdge, -kEdge}, {-kEdge, kEdge}},
        {{-kEdge, kEdge}, {kEdge, kEdge}},
        {{kEdge, kEdge}, {kEdge, -kEdge}},
        {{kEdge, -kEdge}, {kGateHalfWidth, -kEdge}},
    };
    engine::GameObject& done = build.Prop("Fence Done", glm::vec3(0.0f));
    done.SetActive(false);
    fence.GetGameObject().AddComponent<SwitcherObject>()._objectsToEnable = {&done};
    // The mallet keeps to the fence line, from one side of the gate round to the other.
    auto& line = PlacedChild(phase, "Fence Line", glm::vec3(0.0f)).AddComponent<CursorPath>();
    line._points.push_back({runs[0].from.x, 0.0f, runs[0].from.y});
    for (const Run& run : runs) {
        engine::GameObject& runObject = PlacedChild(phase, "Run", glm::vec3(0.0f));
        runObject.AddComponent<FenceComposite>();
        Sections(runObject, done, run, style);
        line._points.push_back({run.to.x, 0.0f, run.to.y});
    }
    fence._shadowMaterial = models::ModelCache::Of(build.GetEngine()).GetMaterials().ghost;
    fence.CreateShadow();
    // Each section is a body of its own: its ghost's trigger falls short of its neighbours',
    // so that standing ghosts never touch one another and cost nothing until the mallet
    // comes near.
    for (const Fence* section : phase.GetComponentsInChildren<Fence>(true)) {
        section->_collider->SetSize(section->_collider->Size() * kTriggerShare);
    }

    const CursorRig rig = MakeCursorRig(build, phase,
                                        {.name = "Fence Mallet",
                                         .start = {-kGateHalfWidth, 0.0f, -kEdge},
                                         .areaCentre = {0.0f, 0.0f, 0.0f},
                                         .areaHalfSize = {kEdge, 0.0f, kEdge},
                                         .view = kMalletView,
                                         .trailTool = true,
                                         .reach = 0.35f},
                                        models::FenceMallet);
    rig.cursor->GetGameObject().AddComponent<ToolFence>();
    rig.cursor->_path = &line;
    fence._cursor = rig.cursor;
    fence._curiosity = rig.curiosity;
    fence._camera = rig.camera;
    phase.AddComponent<FenceGuide>();
    phase.AddComponent<FenceProgress>();
    AddHitFeedback(phase, kSplinters, SoundEvents::BRICK_PUTT_ON);
    // A hand at the mallet slides it on along the line, towards the nearest ghost left.
    engine::GameObject& hint =
        AimedDragHint(phase, "Fence Hint", rig.cursor->GetTransform(),
                      [&fence, tool = &rig.cursor->GetTransform()]() -> const engine::Transform* {
                          const Fence* next = NearestStandingSection(fence, tool->Position());
                          return next != nullptr ? &next->GetTransform() : nullptr;
                      },
                      {.scale = HintScale(kMalletView), .slide = kHintSlide, .lift = kPostsHeight});
    fence._disableAfteComplete.push_back(&hint);
    // The mallet warms up while a ghost still stands within its stroke.
    auto& over = rig.cursor->GetGameObject().AddComponent<ToolOverTarget>();
    over._highlight = &AddTargetHighlight(rig.cursor->GetGameObject());
    over._overTarget = [&fence, tool = &rig.cursor->GetTransform()] {
        const Fence* next = NearestStandingSection(fence, tool->Position());
        return next != nullptr &&
               glm::distance(next->GetTransform().Position(), tool->Position()) < kMalletStroke;
    };
    return fence;
}

Job FenceJob() {
    return {.name = "fence", .build = [](PlotSoFar& plot) {
                BuildPhase& fence = FenceRound(plot.build, plot.variant);
                plot.phases.push_back(&fence);
                plot.settled.push_back({&fence, {&fence.GetGameObject()}});
            }};
}

}  // namespace content
