#include "content/plot/FinalViewPhase.h"

#include "construction/house/AnimationCameraFullBuild.h"
#include "construction/house/FinalView.h"
#include "content/plot/HousePlan.h"
#include "content/plot/PlotBuilder.h"
#include "content/plot/RigEffects.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/VirtualCamera.h"

namespace content {
namespace {

// The fly-past: from the street's left, low, round the front to the right and up, its eyes
// on the middle of the house, in this many seconds.
constexpr glm::vec3 kFlyFrom{-9.0f, 3.2f, -10.0f};
constexpr glm::vec3 kFlyTo{8.0f, 6.5f, -11.0f};
constexpr float kFlySeconds = 6.0f;
// Confetti bursts from behind the house's corners and its ridge, a moment after the start.
constexpr float kConfettiDelay = 0.6f;
constexpr engine::Color kConfettiColors[] = {{1.0f, 0.32f, 0.36f, 1.0f},
                                             {1.0f, 0.84f, 0.22f, 1.0f},
                                             {0.30f, 0.66f, 1.0f, 1.0f},
                                             {0.42f, 0.86f, 0.38f, 1.0f},
                                             {0.92f, 0.45f, 0.95f, 1.0f}};

}  // namespace

FinalView& FinalViewPhase(PlotBuilder& build, const HousePlan& plan) {
    auto& phase = build.AddPhase<FinalView>(
        build.PhasesRoot(),
        {.name = "Final View", .type = TypeCompleteBuildPhase::ONLY_SELF, .saveKey = "FINAL_VIEW"});
    engine::GameObject& object = phase.GetGameObject();
    const float top = plan.WallTop();
    engine::VirtualCamera& view = build.View("Final View Camera", kFlyFrom, {0, top * 0.6f, 0});
    engine::GameObject& lookAt = PlacedChild(build.Plot(), "Final View Aim", {0, top * 0.6f, 0});
    view.SetLookAt(&lookAt.GetTransform());
    phase._camera = &view;

    auto& fly = object.AddComponent<AnimationCameraFullBuild>();
    fly._virtualCam = &view;
    fly._startpoint = &PlacedChild(build.Plot(), "Fly From", kFlyFrom).GetTransform();
    fly._endPoint = &PlacedChild(build.Plot(), "Fly To", kFlyTo).GetTransform();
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

}  // namespace content
