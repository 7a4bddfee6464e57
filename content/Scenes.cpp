#include "content/Scenes.h"

#include "content/GameScene.h"
#include "content/LoadingScene.h"

namespace content {

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene(kLoadingScene, "LoadingScene", BuildLoadingScene);
    engine.RegisterScene(kGameScene, "GameScene", BuildGameScene);
}

}  // namespace content
