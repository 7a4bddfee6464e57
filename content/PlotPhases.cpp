#include "content/PlotPhases.h"

#include "construction/fence/FenceManager.h"
#include "construction/foundation/Trough2.h"
#include "construction/interior/HouseExteriorSelect.h"
#include "construction/interior/Interior.h"
#include "content/models/House.h"
#include "content/models/PlotBase.h"
#include "content/plot/ExteriorChoice.h"
#include "content/plot/FenceRound.h"
#include "content/plot/FloorTiles.h"
#include "content/plot/InteriorFurnishing.h"
#include "content/plot/LawnMowing.h"
#include "content/plot/MortarRig.h"
#include "content/plot/PlotBuilder.h"
#include "content/plot/Roof.h"
#include "content/plot/TapMortarRig.h"
#include "content/plot/ToolChoice.h"
#include "content/plot/TreePlanting.h"
#include "core/phases/BuildingManager.h"
#include "core/phases/EventBuildPhase.h"
#include "core/phases/SwitcherObject.h"
#include "garden/TileGrass.h"
#include "garden/TileTree.h"
#include "input/MoverBuildPhase.h"
#include "input/ScaleViewsRender.h"
#include "input/SelectTool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/VirtualCamera.h"

namespace content {
namespace {

// Where the foundation is mixed: in front of the site, on the street side.
constexpr glm::vec3 kRigAt{-2.2f, 0.0f, -4.6f};
// The house frame's walls are this tall: the roof stands on them.
constexpr float kFrameHeight = 2.4f;
using Model = engine::GameObject& (*)(engine::GameObject&);

// A plot restored with `phase` done shows a copy of `model` at `at` in place of `moving`,
// which the phase would have brought there.
void RestoredLook(PlotBuilder& build, BuildPhase& phase, engine::GameObject& moving,
                  const glm::vec3& at, Model model) {
    engine::GameObject& done = build.Prop(moving.Name() + " Done", at);
    model(done);
    done.SetActive(false);
    auto& look = phase.GetGameObject().AddComponent<SwitcherObject>();
    look._objectsToDisable = {&moving};
    look._objectsToEnable = {&done};
}

// The mortar goes into the formwork: the site's slab rises from nothing to its thickness.
MoverBuildPhase& PourSlab(PlotBuilder& build, engine::GameObject& siteSlab) {
    engine::Transform& slab = siteSlab.GetTransform();
    auto& phase =
        build.Mover(build.PhasesRoot(), {.phase = {.name = "Slab",
                                                   .type = TypeCompleteBuildPhase::ONLY_SELF,
                                                   .saveKey = "SLAB",
                                                   .eventId = TypeEventID::FLOOR_HOUSE},
                                         .glides = {{&slab, slab.LocalPosition()}},
                                         .seconds = 1.6f});
    auto& poured = phase.GetGameObject().AddComponent<ScaleViewsRender>();
    poured._scale = glm::vec3(1.0f);
    phase._data.front().targetobject = &siteSlab.AddComponent<ScaleViewsRender>();
    phase._data.front().refScale = &poured;
    RestoredLook(build, phase, siteSlab, slab.LocalPosition(), models::SiteSlab);
    return phase;
}

// A part of the house that drops in: built by `model`, it shows high above the plot at
// `waiting` (plot space) when its phase starts, and glides to `at` in `seconds`.
struct StageSettings {
    PhaseSettings phase{};
    Model model = nullptr;
    glm::vec3 waiting{0.0f};
    glm::vec3 at{0.0f};
    float seconds = 1.0f;
};

MoverBuildPhase& Stage(PlotBuilder& build, engine::GameObject& parent,
                       const StageSettings& settings) {
    auto& phase = build.Mover(parent, {.phase = settings.phase, .seconds = settings.seconds});
    engine::GameObject& stage =
        build.GetEngine().CreateObject(settings.phase.name, &phase.GetGameObject().GetTransform());
    stage.GetTransform().SetPosition(build.Plot().GetTransform().TransformPoint(settings.waiting));
    settings.model(stage);
    build.AddGlide(phase, {&stage.GetTransform(), settings.at});
    RestoredLook(build, phase, stage, settings.at, settings.model);
    return phase;
}

}  // namespace

void BuildPlotPhases(engine::GameObject& plot, int variant) {
    PlotBuilder build(plot);
    engine::GameObject& root = build.PhasesRoot();
    const float pace = 1.0f + 0.25f * static_cast<float>(variant);
    const models::PlotBaseParts site = models::PlotBase(plot);

    // The foundation: mortar mixed at the trough. The last plot of the street has the tap
    // rig, the others the hands-on one.
    BuildPhase& foundation = variant < 2 ? static_cast<BuildPhase&>(MortarRig(build, kRigAt))
                                         : static_cast<BuildPhase&>(TapMortarRig(build, kRigAt));
    foundation._camera = &build.View("Foundation View", kRigAt + glm::vec3(0.0f, 3.8f, -6.0f),
                                     kRigAt + glm::vec3(0.0f, 0.1f, 0.2f));

    MoverBuildPhase& slab = PourSlab(build, *site.slab);
    slab._camera = &build.View("Slab View", {1.5f, 13.0f, -11.0f}, {0.0f, 0.0f, 0.5f});

    // Before the walls, the player picks the trowel they will lay bricks with.
    BuildPhase& trowel = ToolChoice(build);

    // The house's frame stands on the slab.
    const float frameAt = models::kSlabThickness;
    auto& frame = Stage(build, root,
                        {.phase = {.name = "Frame",
                                   .type = TypeCompleteBuildPhase::FULL,
                                   .saveKey = "FRAME",
                                   .eventId = TypeEventID::WALL_1},
                         .model = models::HouseFrame,
                         .waiting = {0, 7, 0},
                         .at = {0, frameAt, 0},
                         .seconds = pace * 1.5f});
    // The roof over the frame, built by the player from the beams to the ridge, then painted.
    const RoofPhases roof = Roof(build, {.shape = RoofShapeOf(variant),
                                         .at = {0.0f, frameAt + kFrameHeight, 0.0f},
                                         .variant = variant});

    frame._camera = &build.View("Frame View", {-6, 9, -15}, {0, 1.5f, 0});

    // The house as it stands, moving or restored, and its windows and door: what the
    // interior lifts open.
    const std::string& frameName = frame.GetGameObject().Name();
    std::vector<engine::Transform*> house{
        frame.GetTransform().Find(frameName),
        build.Props().GetTransform().Find(frameName + " Done"), &roof.model.GetTransform()};
    BuildPhase& windows = ExteriorChoice(build, variant, house);
    BuildPhase& fence = FenceRound(build, variant);
    BuildPhase& paving = FloorTiles(build, variant);
    // The garden: the lawn is mowed, then the tree planted in it.
    BuildPhase& lawn = LawnMowing(build, LawnOfPlot(variant));
    BuildPhase& tree = TreePlanting(build, TreeHoleOfPlot(variant));
    BuildPhase& interior = InteriorFurnishing(build, variant, house);

    plot.GetComponent<BuildingManager>()->_phases = {
        &foundation, &slab,   &trowel, &frame, &roof.assembly, &roof.painting,
        &windows,    &fence,  &paving, &lawn,  &tree,          &interior};
}

}  // namespace content
