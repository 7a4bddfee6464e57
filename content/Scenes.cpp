/*
 * Ties two scene indices to the builders that fill those scenes.
 */
#include "content/Scenes.h"

#include "content/GameScene.h"
#include "content/LoadingScene.h"

namespace content {

void RegisterScenes(engine::Engine& engine, const GameSettings& settings) {
    // Each lambda holds its own copy of the settings, so the caller's object need not outlive this
    // call.
    engine.RegisterScene(kLoadingScene, "LoadingScene",
                         [settings](engine::Engine& e, engine::Scene& scene) {
                             BuildLoadingScene(e, scene, settings);
                         });
    engine.RegisterScene(kGameScene, "GameScene",
                         [settings](engine::Engine& e, engine::Scene& scene) {
                             BuildGameScene(e, scene, settings);
                         });
}

}  // namespace content
