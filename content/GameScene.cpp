#include "content/GameScene.h"

#include "content/LevelTemplate.h"
#include "core/session/GameConfig.h"
#include "core/session/GameManager.h"
#include "core/session/VersionController.h"

namespace content {

void BuildGameScene(engine::Engine& engine, engine::Scene&) {
    auto& config = engine.CreateObject("GameConfig").AddComponent<GameConfig>();
    config._maxTimeBuildinglevel = 300.0f;
    config._prefLevels = {LevelTemplate()};

    engine.CreateObject("VersionController").AddComponent<VersionController>();
    engine.CreateObject("GameManager").AddComponent<GameManager>();
}

}  // namespace content
