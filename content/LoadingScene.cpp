#include "content/LoadingScene.h"

#include <string>

#include "analytics/EventsAnalytics.h"
#include "analytics/KorvexManager.h"
#include "content/InterfaceKit.h"
#include "content/Sound.h"
#include "core/events/EventManager.h"
#include "core/session/LoadingSceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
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

// The loading screen: the game's name over a sky, a row of little houses, and the bar
// filling under them.
LoadingBar& LoadingScreen(engine::Engine& engine) {
    using namespace ui;
    engine::GameObject& canvas = engine.CreateObject("Loading Screen");
    canvas.AddComponent<engine::Canvas>().SetReferenceResolution({1080.0f, 2340.0f});
    engine::GameObject& sky = Child(canvas, "Sky");
    Stretch(sky);
    Picture(sky, "", {0.55f, 0.78f, 0.98f, 1.0f});

    Label(canvas, "Title", "Domvale", 190.0f, kAccent, {0.5f, 0.66f}, {1000.0f, 240.0f});
    Label(canvas, "Tagline", "Build your street, house by house", 56.0f, kWhite, {0.5f, 0.585f},
          {1000.0f, 90.0f});
    // Three houses: a wall and a roof each, in the street's colours.
    constexpr engine::Color kWalls[] = {
        {1.0f, 0.93f, 0.8f, 1.0f}, {0.85f, 0.93f, 1.0f, 1.0f}, {1.0f, 0.86f, 0.86f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        const float x = 300.0f * static_cast<float>(i - 1);
        engine::GameObject& house = Child(canvas, "House " + std::to_string(i));
        Place(house, {0.5f, 0.43f}, {220.0f, 180.0f}, {x, 0.0f});
        Picture(house, "rounded", kWalls[i]);
        engine::GameObject& roof = Child(house, "Roof");
        Place(roof, {0.5f, 1.05f}, {260.0f, 90.0f});
        Picture(roof, "pill", {0.93f, 0.36f, 0.28f, 1.0f});
        engine::GameObject& door = Child(house, "Door");
        Place(door, {0.5f, 0.25f}, {60.0f, 90.0f});
        Picture(door, "rounded", {0.55f, 0.36f, 0.22f, 1.0f});
    }

    engine::GameObject& track = Child(canvas, "Loading Bar");
    Place(track, {0.5f, 0.3f}, {760.0f, 70.0f});
    Picture(track, "pill", kTrack);
    engine::GameObject& fill = Child(track, "Fill");
    Stretch(fill, 10.0f);
    auto& bar = track.AddComponent<LoadingBar>();
    bar._imgProgress = &Picture(fill, "pill", {0.4f, 0.82f, 0.36f, 1.0f});
    Label(canvas, "Loading", "Loading...", 52.0f, kWhite, {0.5f, 0.26f}, {600.0f, 80.0f});
    return bar;
}

}  // namespace

void BuildLoadingScene(engine::Engine& engine, engine::Scene&, const GameSettings& settings) {
    engine.CreateObject("EventManager").AddComponent<MyUtilites::EventManager>();
    BuildSoundServices(engine);

    LoadingBar& bar = LoadingScreen(engine);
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
