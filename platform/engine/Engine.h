#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/ComponentList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Random.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneLoad.h"
#include "platform/engine/Time.h"
#include "platform/engine/assert/Assert.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/camera/CameraSystem.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/tween/TweenRunner.h"
#include "platform/engine/ui/InterfaceSystem.h"
#include "platform/registry/TypeRegistry.h"

namespace engine {

using SceneBuilder = std::function<void(Engine& engine, Scene& scene)>;

struct EngineSettings {
    float fixedDeltaTime = 0.02f;
    uint64_t randomSeed = 1;
    // Frames a background scene load takes before it is ready to activate.
    int sceneLoadFrames = 3;
    // Physics steps run at most this often per frame, so a long frame cannot snowball.
    int maxPhysicsStepsPerFrame = 8;
};

// The engine: the scenes with their objects, the frame loop, time, input, randomness and
// routines.
//
// Lifecycle of a component (the order the game relies on):
// - Awake: once, when the component exists on an object that is active in the hierarchy
//   (at once for AddComponent on a live object; for scenes and templates, only after the
//   whole scene or copy has been built, object by object in tree order, each object's
//   components in the order they were added). Awake runs even when the component is
//   disabled.
// - OnEnable: right after Awake when the component is enabled, and whenever it or its
//   object becomes enabled or active again. OnDisable mirrors it.
// - Start: once, at the first start pass after the component is enabled, and before
//   anything else reaches it: no physics step, frame, pointer or trigger callback goes to a
//   component that has not started. A component enabled between frames or during input
//   starts before that frame's physics; one enabled during physics starts in the same
//   frame, before Update; one enabled later in a frame starts in the next frame.
// - OnDestroy: when the component or its object is destroyed, after OnDisable; only for
//   components that were awake. Children are disabled and destroyed after their parent.
//   Destroy() takes effect at the end of the frame, DestroyImmediate() at once; either
//   way a destroyed object is dead to handles and queries at that moment, and its memory
//   is released only at the end of the frame.
// Deactivating an object stops the routines of its components.
//
// Preconditions, checked by ENGINE_ASSERT in debug and sanitizer builds: the engine, its
// objects and components are used from the thread that made the engine; a handle is
// followed (-> or *) only while its target lives; no object is created under a destroyed
// one. (A component added to a destroyed object is allowed: it is never woken.)
//
// One frame (Step):
// 1. time advances; queued input is applied; start pass;
// 2. a press or release on the interface reaches its element, otherwise one on a collider
//    reaches that object's components; start pass for components enabled by them;
// 3. physics steps at the fixed rate: FixedUpdate of each component, trigger contacts,
//    then routines waiting for a physics step;
// 4. start pass for components enabled during physics;
// 5. Update of each component, in the order they were enabled;
// 6. routines waiting for seconds, frames or a condition;
// 7. tweens, then the per-frame hooks (services such as the SDK's scheduler);
// 8. LateUpdate of each component, then the cameras follow, then the frame's sound is
//    mixed (for the frame's unscaled seconds, with what the frame started and stopped);
// 9. end of frame: routines waiting for it, deferred destructions, a pending scene
//    switch, release of destroyed objects.
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine running the game: the one made last and not yet destroyed. For the few
    // static fronts (the sole instances, the vendor clients) that hold no object of their own.
    static Engine* Current() { return _current; }

    const Time& GetTime() const { return _time; }
    Time& GetTime() { return _time; }
    Input& GetInput() { return _input; }
    Random& GetRandom() { return _random; }
    // What the run's random numbers were seeded with, for generators of their own that
    // follow the run's seed.
    uint64_t RandomSeed() const { return _settings.randomSeed; }
    RoutineRunner& Routines() { return _routines; }
    TweenRunner& Tweens() { return _tweens; }
    PhysicsWorld& Physics() { return *_physics; }
    CameraSystem& Cameras() { return *_cameras; }
    InterfaceSystem& Interface() { return *_interface; }
    AudioSystem& Audio() { return *_audio; }

    // The engine's one service of type T (default-constructed on first use), which lives as
    // long as the engine: for what is kept per engine, such as the render world.
    template <class T>
    T& Service() {
        return _services.Get<T>();
    }
    // The running engine's (Current's) service of type T: for what the game reaches
    // without an object of its own, such as the vendor clients' stand-ins.
    template <class T>
    static T& CurrentService() {
        ENGINE_ASSERT(_current != nullptr, "an engine service was asked for with no engine");
        return _current->Service<T>();
    }

    // The engine is used from the thread that made it, and only from that one.
    bool OnOwnThread() const { return std::this_thread::get_id() == _thread; }

    // Runs one frame of `deltaSeconds` unscaled time.
    void Step(float deltaSeconds);

    // Something that runs once per frame at step 7 (the SDK's scheduler, for one).
    // Returns an id for RemoveFrameHook.
    int AddFrameHook(std::function<void(float deltaSeconds)> hook);
    void RemoveFrameHook(int id);

    // Objects. With no parent the object is a root of the active scene (or of the scene
    // being built).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr,
                            const glm::vec3& position = glm::vec3(0.0f),
                            const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    // Moves the object's root to the scene that survives scene changes.
    void DontDestroyOnLoad(GameObject& object);

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        ForEachLiveObject([&](GameObject& object) {
            if (!includeInactive && !object.ActiveInHierarchy()) return;
            for (T* t : object.GetComponents<T>())
                found.push_back(t);
        });
        return found;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        const auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    GameObject* FindObject(std::string_view name) const;

    // Scenes.
    void RegisterScene(int index, std::string name, SceneBuilder builder);
    // Unloads the active scene and builds the given one at the end of this frame.
    void LoadScene(int index);
    std::shared_ptr<SceneLoad> LoadSceneAsync(int index);
    Scene& ActiveScene() { return *_activeScene; }
    Scene& PersistentScene() { return *_persistentScene; }

private:
    friend class GameObject;
    friend class Component;

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };

    void StartPass();
    void EndOfFrame();
    void SwitchScene(int index);
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();
    bool Building() const { return _buildDepth > 0; }
    void ActivateTree(GameObject& root);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

    // Component state changes, called by GameObject and Component.
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void WakeComponent(Component& component);
    void QueueStart(Component& component);

    template <class F>
    void ForEachLiveObject(F&& visit) const {
        _persistentScene->ForEachObject(visit);
        _activeScene->ForEachObject(visit);
    }

    static Engine* _current;
    Engine* _previous;
    std::thread::id _thread = std::this_thread::get_id();
    // Made before the scenes, so that it is destroyed after them: objects that die with the
    // engine still find their services.
    platform::TypeRegistry _services;
    EngineSettings _settings;
    Time _time;
    Input _input;
    Random _random;
    RoutineRunner _routines;
    TweenRunner _tweens;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<CameraSystem> _cameras;
    std::unique_ptr<InterfaceSystem> _interface;
    std::unique_ptr<AudioSystem> _audio;
    ComponentList _fixedUpdates{0};
    ComponentList _updates{1};
    ComponentList _lateUpdates{2};
    std::vector<Component*> _startQueue;
    std::vector<Handle<GameObject>> _pendingDestroy;
    std::vector<Handle<Component>> _pendingComponentDestroy;
    std::vector<Handle<GameObject>> _pendingActivation;
    std::vector<GameObject*> _objectsWithDeadComponents;
    // A deque, so that a hook may add hooks while it runs without moving the running one.
    std::deque<std::pair<int, std::function<void(float)>>> _frameHooks;
    int _nextFrameHookId = 1;
    double _physicsAccumulator = 0.0;
    int _buildDepth = 0;

    std::map<int, SceneEntry> _sceneBuilders;
    std::unique_ptr<Scene> _persistentScene;
    std::unique_ptr<Scene> _activeScene;
    std::unique_ptr<Scene> _unloadedScene;
    std::shared_ptr<SceneLoad> _sceneLoad;
    int _pendingSceneSwitch = -1;
};

}  // namespace engine
