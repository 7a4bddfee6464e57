#include "content/PlotPhases.h"

#include "construction/fence/FenceManager.h"
#include "construction/foundation/Trough2.h"
#include "construction/house/FinalView.h"
#include "construction/house/House.h"
#include "construction/interior/HouseExteriorSelect.h"
#include "construction/interior/Interior.h"
#include "content/models/ModelCache.h"
#include "content/models/PlotBase.h"
#include "content/plot/ExteriorChoice.h"
#include "content/plot/FenceRound.h"
#include "content/plot/FinalViewPhase.h"
#include "content/plot/FinishedPlot.h"
#include "content/plot/FloorTiles.h"
#include "content/plot/HousePlan.h"
#include "content/plot/HouseWalls.h"
#include "content/plot/InteriorFurnishing.h"
#include "content/plot/LawnMowing.h"
#include "content/plot/MortarRig.h"
#include "content/plot/PlotBuilder.h"
#include "content/plot/Roof.h"
#include "content/plot/TapMortarRig.h"
#include "content/plot/ToolChoice.h"
#include "content/plot/TreePlanting.h"
#include "content/plot/Yard.h"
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
constexpr glm::vec3 kRigAt{-2.2f, 0.0f, -4.4f};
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
    // The glide is added after the phase is made: GCC 12 at -O3 warns falsely of an
    // uninitialised string when the settings carry it.
    auto& phase =
        build.Mover(build.PhasesRoot(), {.phase = {.name = "Slab",
                                                   .type = TypeCompleteBuildPhase::ONLY_SELF,
                                                   .saveKey = "SLAB",
                                                   .eventId = TypeEventID::FLOOR_HOUSE},
                                         .seconds = 1.6f});
    build.AddGlide(phase, {&slab, slab.LocalPosition()});
    auto& poured = phase.GetGameObject().AddComponent<ScaleViewsRender>();
    poured._scale = glm::vec3(1.0f);
    phase._data.front().targetobject = &siteSlab.AddComponent<ScaleViewsRender>();
    phase._data.front().refScale = &poured;
    RestoredLook(build, phase, siteSlab, slab.LocalPosition(), models::SiteSlab);
    return phase;
}

}  // namespace

void BuildPlotPhases(engine::GameObject& plot, int variant) {
    PlotBuilder build(plot);
    const models::PlotBaseParts site = models::PlotBase(plot);

    // The foundation: mortar mixed at the trough. The last plot of the street has the tap
    // rig, the others the hands-on one.
    BuildPhase& foundation = variant < 2 ? static_cast<BuildPhase&>(MortarRig(build, kRigAt))
                                         : static_cast<BuildPhase&>(TapMortarRig(build, kRigAt));
    // Looking down on the trough from beyond its left end, so that its length runs up a
    // tall screen: the bag pours over its near end, the bucket over its far one, and the rig
    // fills the screen instead of a strip across it.
    foundation._camera = &build.View("Foundation View", kRigAt + glm::vec3(-2.1f, 3.8f, -0.35f),
                                     kRigAt + glm::vec3(0.0f, 0.35f, -0.35f));

    MoverBuildPhase& slab = PourSlab(build, *site.slab);
    // Once the slab is poured the rig is cleared away, as a restored plot never shows it.
    slab._disableAfteComplete.push_back(&foundation.GetGameObject());
    slab._camera = &build.View("Slab View", {1.5f, 13.0f, -11.0f}, {0.0f, 0.0f, 0.5f});

    // Before the walls, the player picks the trowel they will lay bricks with.
    BuildPhase& trowel = ToolChoice(build);

    // The brick walls: one laid by hand, the others rising by themselves.
    const HousePlan& plan = HousePlanOf(variant);
    House& house = HouseWalls(build, variant);
    // The roof on the walls, built by the player from the joists to the ridge, then painted.
    const RoofPhases roof = Roof(build, plan, variant);

    // The house as it stands, moving or restored, and its windows and door: what the
    // interior lifts open.
    std::vector<engine::Transform*> houseParts{
        &house.GetTransform(), build.Props().GetTransform().Find("House Walls Done"),
        &roof.model.GetTransform()};
    BuildPhase& windows = ExteriorChoice(build, variant, houseParts);
    BuildPhase& fence = FenceRound(build, variant);
    BuildPhase& paving = FloorTiles(build, variant);
    // The garden: the lawn is mowed, then the tree planted in it.
    BuildPhase& lawn = LawnMowing(build, LawnOfPlot(variant));
    BuildPhase& tree = TreePlanting(build, TreeHoleOfPlot(variant));
    // Once the tree is planted, the rest of the site inside the fence becomes a finished yard.
    FinishedYard(build, YardOfPlot(variant), tree, {site.spoil, site.stakes},
                 {&slab, &paving, &lawn});
    BuildPhase& interior = InteriorFurnishing(build, variant, houseParts);

    // Last, always: the fly-past of the finished house.
    FinalView& finalView = FinalViewPhase(build, plan, RoofShapeOf(plan, variant));

    plot.GetComponent<BuildingManager>()->_phases = {
        &foundation, &slab,   &trowel, &house, &roof.assembly, &roof.painting, &windows,
        &fence,      &paving, &lawn,   &tree,  &interior,      &finalView};
    auto& finished = plot.AddComponent<FinishedPlot>();
    // What stays as it is once built: the laid walls, the painted roof, the fence, the tiles.
    const engine::Transform& walls = house.GetTransform();
    finished._settled = {{.phase = &house,
                          .parts = {&walls.Find("Hand Wall/Bricks")->GetGameObject(),
                                    &walls.Find("Raised Walls/Courses")->GetGameObject()}},
                         {.phase = &roof.painting, .parts = {&roof.model}},
                         {.phase = &fence, .parts = {&fence.GetGameObject()}},
                         {.phase = &paving, .parts = {&paving.GetGameObject()}}};
    // The rooms as furnished in play and as restored.
    finished._closedIn = {&interior.GetGameObject(),
                          &build.Props().GetTransform().Find("Furnished Rooms")->GetGameObject()};
    finished._placeMarks = models::ModelCache::Of(build.GetEngine()).GetMaterials().ghost;
}

}  // namespace content
