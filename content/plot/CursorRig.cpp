#include "content/plot/CursorRig.h"

#include "content/plot/PlotBuilder.h"
#include "input/CursorUnderFinger.h"
#include "input/CustomGameCursor.h"
#include "input/PointCuriosity.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace content {
namespace {

// A trailing view follows the tool with a little lag, so a fast sweep does not shake it.
constexpr float kViewLagSeconds = 0.2f;

}  // namespace

CursorRig MakeCursorRig(PlotBuilder& build, engine::GameObject& phase,
                        const CursorRigSettings& settings,
                        engine::GameObject& (*model)(engine::GameObject&)) {
    engine::Engine& engine = build.GetEngine();
    const engine::Transform& plot = build.Plot().GetTransform();
    CursorRig rig;

    engine::GameObject& tool = engine.CreateObject(settings.name, &phase.GetTransform());
    tool.GetTransform().SetPosition(plot.TransformPoint(settings.start));
    model(tool);
    tool.AddComponent<engine::Rigidbody>();
    auto& touch = tool.AddComponent<engine::SphereCollider>();
    touch.SetRadius(settings.reach);
    touch.SetCenter({0.0f, settings.reach * 0.5f, 0.0f});
    touch.SetIsTrigger(true);
    rig.cursor = &tool.AddComponent<CustomGameCursor>();
    engine::GameObject& area =
        engine.CreateObject(std::string(settings.name) + " Area", &phase.GetTransform());
    area.GetTransform().SetPosition(plot.TransformPoint(settings.areaCentre));
    rig.cursor->_anchorBoundsMouseController = &area.GetTransform();
    rig.cursor->_boundsMouseController = settings.areaHalfSize;
    const std::string view = std::string(settings.name) + " View";
    if (!settings.trailTool) {
        // Over a view that holds still, what the tool carries stays under the finger.
        tool.AddComponent<CursorUnderFinger>();
        rig.camera = &JobView(build, view, settings.view);
        return rig;
    }
    engine::GameObject& point =
        engine.CreateObject(std::string(settings.name) + " Follow", &phase.GetTransform());
    point.GetTransform().SetPosition(plot.TransformPoint(settings.start));
    auto& curiosity = point.AddComponent<PointCuriosity>();
    curiosity._smoothFollowType = true;
    curiosity._applayDeadZone = false;
    curiosity._lerp = kViewLagSeconds;
    curiosity._camFollow =
        &PlacedChild(point, "Eye", JobViewPosition(settings.view)).GetTransform();
    curiosity._camLook = &PlacedChild(point, "Aim", JobViewAim(settings.view)).GetTransform();
    rig.curiosity = &curiosity;
    rig.camera = &build.View(view, settings.start + JobViewPosition(settings.view),
                             settings.start + JobViewAim(settings.view));
    return rig;
}

}  // namespace content
