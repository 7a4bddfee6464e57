#include "content/LoadingScene.h"

#include "analytics/EventsAnalytics.h"
#include "analytics/KorvexManager.h"
#include "core/events/EventManager.h"
#include "core/session/LoadingSceneManager.h"
#include "ui/progress/LoadingBar.h"

namespace content {
namespace {

// Timing of the start-up: a short settle, then one service every few frames, while the
// bar fills for long enough to read the logo.
constexpr float kDelayStartSeconds = 0.25f;
constexpr float kDelayBetweenServicesSeconds = 0.1f;
constexpr int kFramesBeforeEachService = 2;
constexpr float kLoadingBarSeconds = 1.5f;

// A service object, inactive until the loading sequence brings it up.
template <class T>
T& Service(engine::Engine& engine, const char* name) {
    engine::GameObject& object = engine.CreateObject(name);
    object.SetActive(false);
    return object.AddComponent<T>();
}

}  // namespace

void BuildLoadingScene(engine::Engine& engine, engine::Scene&, const GameSettings& settings) {
    engine.CreateObject("EventManager").AddComponent<MyUtilites::EventManager>();

    auto& bar = engine.CreateObject("LoadingBar").AddComponent<LoadingBar>();
    bar._timeLoad = kLoadingBarSeconds;

    auto& manager = engine.CreateObject("LoadingSceneManager").AddComponent<LoadingSceneManager>();
    manager._bar = &bar;
    manager._delayStartSeconds = kDelayStartSeconds;
    manager._delayEnableBetweenEachComponenSeconds = kDelayBetweenServicesSeconds;
    manager._delayFramesBetweenInitializeComponents = kFramesBeforeEachService;
    auto& korvex = Service<KorvexManager>(engine, "KorvexManager");
    korvex._settings = settings.korvex;
    manager._objectsForEnable = {
        &Service<EventsAnalytics>(engine, "EventsAnalytics").GetGameObject(),
        &korvex.GetGameObject(),
    };
}

}  // namespace content
