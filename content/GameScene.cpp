#include "content/GameScene.h"

#include <string>

#include "content/Interface.h"
#include "content/Lens.h"
#include "content/LevelTemplate.h"
#include "content/PhysicsSettings.h"
#include "content/Sound.h"
#include "content/models/Ground.h"
#include "content/models/ModelCache.h"
#include "content/plot/Jobs.h"
#include "core/cameras/CameraAdaptiveFOV.h"
#include "core/cameras/CameraManager.h"
#include "core/session/GameConfig.h"
#include "core/session/GameManager.h"
#include "core/session/VersionController.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/camera/VirtualCamera.h"

namespace content {

namespace {

// What the plots' jobs need of the scene: the object layers their ray casts look for by name,
// and the models a plot may remember by name (the chosen windows, doors, furniture and tree).
void ProvideForJobs(engine::Engine& engine, GameConfig& config) {
    for (const Job& job : PlotJobs()) {
        if (job.needs == nullptr) continue;
        JobNeeds needs = job.needs();
        for (const NamedLayer& layer : needs.layers)
            engine.Physics().GetLayers().SetName(layer.index, std::string(layer.name));
        for (engine::Prefab& model : needs.catalogue)
            config._objectCatalogue.push_back(std::move(model));
    }
}

void BuildCameras(engine::Engine& engine) {
    engine::GameObject& main = engine.CreateObject("Main Camera");
    main.SetTag("MainCamera");
    auto& camera = main.AddComponent<engine::Camera>();
    main.GetTransform().SetPosition({0.0f, 12.0f, -18.0f});

    engine.CreateObject("CameraAdaptiveFOV").AddComponent<CameraAdaptiveFOV>()._curve =
        AspectToFieldOfView();

    // The street seen from above until the first phase picks its own view.
    engine::GameObject& overview = engine.CreateObject("Overview Camera");
    overview.GetTransform().SetPosition({14.0f, 16.0f, -22.0f});
    overview.GetTransform().LookAt({14.0f, 0.0f, 0.0f});
    auto& overviewCamera = overview.AddComponent<engine::VirtualCamera>();
    overviewCamera.SetPriority(1);

    auto& manager = engine.CreateObject("CameraManager").AddComponent<CameraManager>();
    manager._camera = camera.HandleOf<engine::Camera>();
    manager._virtualCameraActive = overviewCamera.HandleOf<engine::VirtualCamera>();
    engine.Cameras().SetDefaultBlend({engine::Ease::InOutSine, 1.2f});
}

}  // namespace

void BuildGameScene(engine::Engine& engine, engine::Scene&, const GameSettings& settings) {
    engine.Physics().SetCellSize(kPhysicsCellSize);
    BuildCameras(engine);
    models::Ground(engine.CreateObject("World"));
    // Some choices are behind a rewarded ad where there are ads to unlock them with.
    BuildInterface(engine,
                   {.rewardedChoices = settings.ads.has_value(), .debugTools = settings.debug});
    BuildHaptics(engine);
    BuildSoundCues(engine);
    auto& config = engine.CreateObject("GameConfig").AddComponent<GameConfig>();
    config._maxTimeBuildinglevel = 300.0f;
    config._debugTools = settings.debug;
    config._prefLevels = {LevelTemplate()};
    ProvideForJobs(engine, config);
    config._transparentShadow = models::ModelCache::Of(engine).GetMaterials().ghost;

    engine.CreateObject("VersionController").AddComponent<VersionController>();
    engine.CreateObject("GameManager").AddComponent<GameManager>();
}

}  // namespace content
