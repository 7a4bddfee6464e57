#include "content/plot/FinalViewPhase.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "construction/house/AnimationCameraFullBuild.h"
#include "construction/house/FinalView.h"
#include "content/models/RoofPieces.h"
#include "content/plot/HousePlan.h"
#include "content/plot/PlotBuilder.h"
#include "content/plot/RigEffects.h"
#include "content/plot/Roof.h"
#include "core/cameras/CameraAdaptiveFOV.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/VirtualCamera.h"

namespace content {
namespace {

// The fly-past: from the front's left, round to its right and a little up, its eyes on the
// middle of the house, in this many seconds. Degrees about the house from straight ahead
// and above the ground.
constexpr float kFlyFromAround = -35.0f;
constexpr float kFlyToAround = 20.0f;
constexpr float kFlyFromUp = 18.0f;
constexpr float kFlyToUp = 26.0f;
constexpr float kFlySeconds = 6.0f;
// Room round the house: the view is this much farther than the closest that holds it all,
// and the straight line between the path's ends passes closer than its ends by up to
// cos((kFlyToAround - kFlyFromAround) / 2).
constexpr float kFramingRoom = 1.2f;
// Confetti bursts from behind the house's corners and its ridge, a moment after the start.
constexpr float kConfettiDelay = 0.6f;
constexpr engine::Color kConfettiColors[] = {{1.0f, 0.32f, 0.36f, 1.0f},
                                             {1.0f, 0.84f, 0.22f, 1.0f},
                                             {0.30f, 0.66f, 1.0f, 1.0f},
                                             {0.42f, 0.86f, 0.38f, 1.0f},
                                             {0.92f, 0.45f, 0.95f, 1.0f}};

// How far from its middle a view must stand to hold a ball of `radius` whole on this screen,
// with the field of view every phase's camera is given.
float HoldingDistance(engine::Engine& engine, float radius) {
    const engine::Screen& screen = engine.Cameras().GetScreen();
    const float halfHigh = glm::radians(CameraAdaptiveFOV::FOV) * 0.5f;
    const float halfWide = std::atan(std::tan(halfHigh) * screen.Aspect());
    return radius / std::sin(std::min(halfHigh, halfWide));
}

glm::vec3 Around(const glm::vec3& middle, float distance, float aroundDegrees, float upDegrees) {
    const float around = glm::radians(aroundDegrees);
    const float up = glm::radians(upDegrees);
    return middle + distance * glm::vec3(std::sin(around) * std::cos(up), std::sin(up),
                                         -std::cos(around) * std::cos(up));
}

}  // namespace

FinalView& FinalViewPhase(PlotBuilder& build, const HousePlan& plan,
                          const models::RoofShape& roof) {
    auto& phase = build.AddPhase<FinalView>(
        build.PhasesRoot(),
        {.name = "Final View", .type = TypeCompleteBuildPhase::ONLY_SELF, .saveKey = "FINAL_VIEW"});
    engine::GameObject& object = phase.GetGameObject();
    const float top = plan.WallTop();
    // The whole house, roof and overhangs with it, in a box about its middle.
    const glm::vec3 half{roof.length * 0.5f, (top + roof.ridge) * 0.5f, roof.eaves};
    const glm::vec3 middle{0.0f, half.y, 0.0f};
    const float distance = kFramingRoom * HoldingDistance(object.GetEngine(), glm::length(half));
    const glm::vec3 from = Around(middle, distance, kFlyFromAround, kFlyFromUp);
    const glm::vec3 to = Around(middle, distance, kFlyToAround, kFlyToUp);
    engine::VirtualCamera& view = build.View("Final View Camera", from, middle);
    engine::GameObject& lookAt = PlacedChild(build.Plot(), "Final View Aim", middle);
    view.SetLookAt(&lookAt.GetTransform());
    phase._camera = &view;

    auto& fly = object.AddComponent<AnimationCameraFullBuild>();
    fly._virtualCam = &view;
    fly._startpoint = &PlacedChild(build.Plot(), "Fly From", from).GetTransform();
    fly._endPoint = &PlacedChild(build.Plot(), "Fly To", to).GetTransform();
    fly._timeMove = kFlySeconds;
    phase._camAnimation = &fly;

    phase._delayEnableConfetti = kConfettiDelay;
    const float x = plan.size.x * 0.5f;
    const float z = plan.size.y * 0.5f;
    const glm::vec3 spots[] = {
        {-x, top, z}, {x, top, z}, {0, top + 1.0f, z}, {-x, 0.5f, -z - 1.0f}, {x, 0.5f, -z - 1.0f}};
    int colour = 0;
    for (const glm::vec3& spot : spots) {
        // The emitters fire up: their forward is the sky.
        engine::GameObject& burst = PlacedChild(object, "Confetti", spot, {-80.0f, 0, 0});
        effects::Confetti(burst.GetTransform(), kConfettiColors[colour++ % 5]);
        burst.SetActive(false);
        phase._confetti.push_back(&burst);
    }
    return phase;
}

Job FinalViewJob() {
    return {.name = "final view", .build = [](PlotSoFar& plot) {
                const HousePlan& plan = HousePlanOf(plot.variant);
                plot.phases.push_back(
                    &FinalViewPhase(plot.build, plan, RoofShapeOf(plan, plot.variant)));
            }};
}

}  // namespace content
