#include "content/plot/FenceRound.h"

#include <cmath>
#include <vector>

#include "construction/fence/Fence.h"
#include "construction/fence/FenceComposite.h"
#include "construction/fence/FenceGuide.h"
#include "construction/fence/FenceManager.h"
#include "construction/fence/FenceRunView.h"
#include "construction/fence/ToolFence.h"
#include "content/models/Fence.h"
#include "content/models/JobTools.h"
#include "content/models/ModelCache.h"
#include "content/plot/CursorRig.h"
#include "content/plot/PlotBuilder.h"
#include "core/phases/SwitcherObject.h"
#include "input/BasePointCuriosity.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"

namespace content {
namespace {

// The fence stands on the edge of the 10 x 10 m site; the path comes in through a gap of
// this half-width in the middle of the front.
constexpr float kEdge = 5.0f;
constexpr float kGateHalfWidth = 1.0f;
// How much of a section's length (and depth) its ghost's trigger covers.
constexpr glm::vec3 kTriggerShare{0.8f, 1.0f, 1.0f};

struct Run {
    glm::vec2 from;  // plot x, z
    glm::vec2 to;
    // Where the view stands relative to the tool while this run is built: behind the tool
    // along the run and above it, so the ghosts ahead rise up the screen.
    glm::vec3 view;
};

// The front and back runs are seen from outside the fence, over the street and the garden
// behind. The side runs are seen from just inside the fence line: there the street's trees
// stand two metres out and the roof overhangs a metre in.
constexpr float kViewUp = 5.5f;
constexpr float kSideViewUp = 5.0f;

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
        {{-kGateHalfWidth, -kEdge}, {-kEdge, -kEdge}, {3.5f, kViewUp, -3.5f}},
        {{-kEdge, -kEdge}, {-kEdge, kEdge}, {0.4f, kSideViewUp, -5.0f}},
        {{-kEdge, kEdge}, {kEdge, kEdge}, {-3.5f, kViewUp, 3.5f}},
        {{kEdge, kEdge}, {kEdge, -kEdge}, {-0.4f, kSideViewUp, 5.0f}},
        {{kEdge, -kEdge}, {kGateHalfWidth, -kEdge}, {3.5f, kViewUp, -3.5f}},
    };
    engine::GameObject& done = build.Prop("Fence Done", glm::vec3(0.0f));
    done.SetActive(false);
    fence.GetGameObject().AddComponent<SwitcherObject>()._objectsToEnable = {&done};
    std::vector<FenceRunView::RunView> views;
    for (const Run& run : runs) {
        engine::GameObject& runObject = PlacedChild(phase, "Run", glm::vec3(0.0f));
        views.push_back({&runObject.AddComponent<FenceComposite>(), run.view});
        Sections(runObject, done, run, style);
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
                                         .start = {-kGateHalfWidth - 0.5f, 0.0f, -kEdge - 0.6f},
                                         .areaCentre = {0.0f, 0.0f, 0.0f},
                                         .areaHalfSize = {kEdge + 0.6f, 0.0f, kEdge + 0.6f},
                                         .viewOffset = runs[0].view,
                                         .reach = 0.35f},
                                        models::FenceMallet);
    rig.cursor->GetGameObject().AddComponent<ToolFence>();
    fence._cursor = rig.cursor;
    fence._curiosity = rig.curiosity;
    fence._camera = rig.camera;
    auto& runView = phase.AddComponent<FenceRunView>();
    runView._eye = rig.curiosity->_camFollow;
    runView._runs = std::move(views);
    phase.AddComponent<FenceGuide>();
    return fence;
}

}  // namespace content
