#include "content/PlotPhases.h"

#include "construction/foundation/Trough2.h"
#include "content/models/Materials.h"
#include "content/models/ModelKit.h"
#include "content/plot/MortarRig.h"
#include "content/plot/PlotBuilder.h"
#include "content/plot/TapMortarRig.h"
#include "content/plot/ToolChoice.h"
#include "core/phases/BuildingManager.h"
#include "core/phases/EventBuildPhase.h"
#include "core/phases/SwitcherObject.h"
#include "input/MoverBuildPhase.h"
#include "input/SelectTool.h"
#include "platform/engine/camera/VirtualCamera.h"
#include "platform/engine/render/MeshShapes.h"

namespace content {
namespace {

// Where the foundation is mixed: in front of the site, on the street side.
constexpr glm::vec3 kRigAt{-2.2f, 0.0f, -4.6f};
// The slab: 8 m along the street, 6 m deep, 0.25 m thick, in the middle of the plot.
constexpr glm::vec3 kSlabSize{8.0f, 0.25f, 6.0f};

engine::GameObject& Slab(engine::GameObject& parent) {
    return models::StaticModel(
        parent, "Slab", [](models::StaticParts& parts, const models::Materials& materials) {
            parts.Add(materials.concrete, *engine::BoxMesh(kSlabSize), models::Pose({0, 0, 0}));
        });
}

// The mortar goes into the formwork: the slab rises from under the ground to its place. A
// plot restored with its slab shows the slab in place from the start.
MoverBuildPhase& PourSlab(PlotBuilder& build) {
    const float top = kSlabSize.y / 2.0f;
    engine::GameObject& rising = build.Prop("Slab Rising", {0.0f, -top - 0.05f, 0.0f});
    Slab(rising);
    auto& phase =
        build.Mover(build.PhasesRoot(), "Slab", {{&rising.GetTransform(), {0.0f, top, 0.0f}}}, 1.6f,
                    TypeCompleteBuildPhase::ONLY_SELF, "SLAB", TypeEventID::FLOOR_HOUSE);
    engine::GameObject& settled = build.Prop("Slab Settled", {0.0f, top, 0.0f});
    Slab(settled);
    settled.SetActive(false);
    auto& look = phase.GetGameObject().AddComponent<SwitcherObject>();
    look._objectsToDisable = {&rising};
    look._objectsToEnable = {&settled};
    return phase;
}

}  // namespace

void BuildPlotPhases(engine::GameObject& plot, int variant) {
    PlotBuilder build(plot);
    engine::GameObject& root = build.PhasesRoot();
    const float pace = 1.0f + 0.25f * static_cast<float>(variant);

    // The foundation: mortar mixed at the trough. The last plot of the street has the tap
    // rig, the others the hands-on one.
    BuildPhase& foundation = variant < 2 ? static_cast<BuildPhase&>(MortarRig(build, kRigAt))
                                         : static_cast<BuildPhase&>(TapMortarRig(build, kRigAt));
    foundation._camera = &build.View("Foundation View", kRigAt + glm::vec3(0.0f, 3.8f, -6.0f),
                                     kRigAt + glm::vec3(0.0f, 0.1f, 0.2f));

    MoverBuildPhase& slab = PourSlab(build);
    slab._camera = &build.View("Slab View", {5.0f, 7.0f, -10.0f}, {0.0f, 0.0f, 0.0f});

    // Before the walls, the player picks the trowel they will lay bricks with.
    BuildPhase& trowel = ToolChoice(build);

    // Frame: its own glide and its beams must all finish.
    engine::GameObject& frameProp = build.Prop("Frame", {0, 6, 0});
    auto& frame =
        build.Mover(root, "Frame", {{&frameProp.GetTransform(), {0, 0.25f, 0}, {0, 90, 0}}},
                    pace * 1.5f, TypeCompleteBuildPhase::FULL, "FRAME", TypeEventID::WALL_1);
    engine::GameObject& beamsProp = build.Prop("Beams", {6, 4, 0});
    auto& beams =
        build.Mover(frame.GetGameObject(), "Beams", {{&beamsProp.GetTransform(), {0, 2.85f, 0}}},
                    pace, TypeCompleteBuildPhase::ONLY_SELF, "BEAMS");
    frame._nodes = {&beams};

    // Roof: settles onto the frame.
    engine::GameObject& roofProp = build.Prop("Roof", {0, 9, 0});
    auto& roof = build.Mover(root, "Roof", {{&roofProp.GetTransform(), {0, 3.05f, 0}}}, pace,
                             TypeCompleteBuildPhase::ONLY_SELF, "ROOF", TypeEventID::ROOF);

    frame._camera = &build.View("Frame View", {-7, 6, -9}, {0, 2, 0});
    roof._camera = &build.View("Roof View", {6, 10, -10}, {0, 3, 0});

    plot.GetComponent<BuildingManager>()->_phases = {&foundation, &slab, &trowel, &frame, &roof};
}

}  // namespace content
