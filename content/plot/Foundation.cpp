#include "content/plot/Foundation.h"

#include "construction/foundation/Trough2.h"
#include "construction/kit/GlideProgress.h"
#include "content/models/PlotBase.h"
#include "content/plot/MortarRig.h"
#include "content/plot/PlotBuilder.h"
#include "content/plot/TapMortarRig.h"
#include "core/phases/EventBuildPhase.h"
#include "core/phases/SwitcherObject.h"
#include "input/MoverBuildPhase.h"
#include "input/ScaleViewsRender.h"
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
    // It plays itself: the bar shows it under way and how long it has left.
    phase.GetGameObject().AddComponent<GlideProgress>();
    return phase;
}

void BuildFoundation(PlotSoFar& plot) {
    PlotBuilder& build = plot.build;
    BuildPhase& foundation = plot.variant < 2
                                 ? static_cast<BuildPhase&>(MortarRig(build, kRigAt))
                                 : static_cast<BuildPhase&>(TapMortarRig(build, kRigAt));
    // Looking down on the trough from beyond its left end, so that its length runs up a
    // tall screen: the bag pours over its near end, the bucket over its far one, and the rig
    // fills the screen instead of a strip across it.
    foundation._camera = &build.View("Foundation View", kRigAt + glm::vec3(-2.1f, 3.8f, -0.35f),
                                     kRigAt + glm::vec3(0.0f, 0.35f, -0.35f));

    MoverBuildPhase& slab = PourSlab(build, *plot.site.slab);
    // Once the slab is poured the rig is cleared away, as a restored plot never shows it.
    slab._disableAfteComplete.push_back(&foundation.GetGameObject());
    // The slab seen from beyond its left end, as the trough was, its length up a tall screen:
    // it stands in the middle with the dug earth round it, the street out of sight.
    slab._camera = &build.View("Slab View", {-7.0f, 16.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    plot.phases.insert(plot.phases.end(), {&foundation, &slab});
    plot.laid.push_back(&slab);
}

}  // namespace

Job FoundationJob() {
    return {.name = "foundation", .build = BuildFoundation};
}

}  // namespace content
