/*
 * Runs the frame loop and owns the lifecycle of objects, components and scenes. Step starts
 * waiting components, delivers the pointer, runs the fixed physics steps, then the updates,
 * routines, tweens, late updates, cameras and sound, and finishes in EndOfFrame. Destroy calls and
 * scene switches made during a frame are queued and carried out there, and the memory of dead
 * objects is released last, because the start queue and other lists hold raw pointers to them.
 * Creation through prefabs and scenes is bracketed by a build depth, so a tree is activated after
 * it has been built.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/assert/Assert.h"
#include "platform/engine/camera/Camera.h"

namespace engine {

Engine* Engine::_current = nullptr;

Engine::Engine(EngineSettings settings)
    : _previous(_current),
      _settings(settings),
      _random(settings.randomSeed),
      _routines(_time),
      _physics(std::make_unique<PhysicsWorld>(*this)),
      _cameras(std::make_unique<CameraSystem>(*this)),
      _interface(std::make_unique<InterfaceSystem>(*this)),
      _audio(std::make_unique<AudioSystem>()),
      _persistentScene(std::make_unique<Scene>(-1, "DontDestroyOnLoad")),
      _activeScene(std::make_unique<Scene>(-2, "Untitled")) {
    _time._fixedDeltaTime = settings.fixedDeltaTime;
    // The pointer reaches the world through the main camera.
    _physics->SetPointerRaySource([this](glm::vec2 screenPixels) -> std::optional<Ray> {
        const Camera* camera = _cameras->MainCamera();
        if (camera == nullptr) return std::nullopt;
        return camera->ScreenPointToRay(screenPixels);
    });
    // Engines can nest: the newest is current, and its destructor hands the place back to the one
    // before.
    _current = this;
}

Engine::~Engine() {
    // Objects die first, so that OnDestroy and OnDisable still find the engine whole.
    for (Scene* scene : {_activeScene.get(), _persistentScene.get()}) {
        for (GameObject* root : scene->RootObjects())
            DestroyNow(*root);
    }
    // These are raw pointers to objects the scenes own, so they go before the scenes do.
    _objectsWithDeadComponents.clear();
    _unloadedScene.reset();
    _activeScene.reset();
    _persistentScene.reset();
    if (_current == this) _current = _previous;
}

// ---------------------------------------------------------------- frame loop

void Engine::Step(float deltaSeconds) {
    ENGINE_ASSERT(OnOwnThread(), "a frame was run from a thread not the engine's");
    _time._unscaledDeltaTime = deltaSeconds;
    _time._deltaTime = deltaSeconds * _time._timeScale;
    _time._time += static_cast<double>(_time._deltaTime);
    ++_time._frameCount;
    _input.BeginFrame();
    // Whatever was enabled since the last frame starts before input can reach it.
    StartPass();
    // The interface has the first claim on the pointer; the world sees it when the interface does
    // not take it.
    if (!_interface->DispatchPointer()) _physics->DispatchPointer();
    // Pointer callbacks may have enabled new components, which start before the physics steps.
    StartPass();

    const float frameDelta = _time._deltaTime;
    // Time left over carries to the next frame: with a step of 0.02 s, a frame of 0.05 s runs two
    // steps and keeps 0.01 s.
    _physicsAccumulator += static_cast<double>(frameDelta);
    const auto fixedStep = static_cast<double>(_time._fixedDeltaTime);
    int steps = 0;
    // A step of zero would never use up the accumulator, hence the second condition.
    while (_physicsAccumulator >= fixedStep && fixedStep > 0.0) {
        // At the limit the remaining time is dropped, so a slow frame does not burden the next
        // ones. With a limit of 3 and a step of 0.02 s, a frame of 0.1 s runs three steps and
        // forgets 0.04 s.
        if (steps++ >= _settings.maxPhysicsStepsPerFrame) {
            _physicsAccumulator = 0.0;
            break;
        }
        _physicsAccumulator -= fixedStep;
        _time._inPhysicsStep = true;
        // Code running inside the step reads the fixed step as its delta time; the frame's own
        // value is put back afterwards.
        _time._deltaTime = _time._fixedDeltaTime;
        _fixedUpdates.ForEach([](Component& c) {
            if (c._started) c.FixedUpdate();
        });
        _physics->Step();
        _routines.ResumeAfterPhysicsStep();
        _time._inPhysicsStep = false;
        _time._deltaTime = frameDelta;
    }

    // Components enabled during the physics steps start here, in time for this frame's Update.
    StartPass();
    _updates.ForEach([](Component& c) {
        if (c._started) c.Update();
    });
    _routines.ResumeTimedAndConditions();
    _tweens.Update(frameDelta);
    // Hooks added by a hook run from the next frame on.
    for (size_t i = 0, count = _frameHooks.size(); i < count; ++i) {
        if (_frameHooks[i].second) _frameHooks[i].second(frameDelta);
    }
    std::erase_if(_frameHooks, [](const auto& hook) { return !hook.second; });
    _lateUpdates.ForEach([](Component& c) {
        if (c._started) c.LateUpdate();
    });
    _cameras->LateUpdate();
    // Sound takes unscaled time, so a time scale of zero does not stop the mixing.
    _audio->Mix(_time._unscaledDeltaTime);
    EndOfFrame();
}

void Engine::StartPass() {
    // Components created by a Start also start in this pass: nothing updates unstarted.
    for (size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i];
        // Cleared before the checks, so a component skipped because it is disabled can be queued
        // again when it is next enabled.
        c->_startQueued = false;
        if (c->IsAlive() && c->_onEnableCalled && !c->_started) {
            // Set before the call, so a component that disables and enables itself inside Start is
            // not queued for a second one.
            c->_started = true;
            c->Start();
        }
    }
    _startQueue.clear();
}

void Engine::EndOfFrame() {
    _routines.ResumeEndOfFrame();

    // Destructions requested during the frame, including those they request in turn.
    while (!_pendingDestroy.empty() || !_pendingComponentDestroy.empty()) {
        // The requests are moved out first, because OnDisable and OnDestroy may queue more while
        // this batch is being worked through. A handle whose target has died in the meantime gives
        // null and is passed over.
        auto objects = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        for (auto& handle : objects) {
            if (GameObject* object = handle.Get()) DestroyNow(*object);
        }
        auto components = std::move(_pendingComponentDestroy);
        _pendingComponentDestroy.clear();
        for (auto& handle : components) {
            if (Component* component = handle.Get()) DestroyNow(*component);
        }
    }

    // Progress climbs to 0.9 over the configured frames and waits there for permission. With three
    // frames it reads 0.3, 0.6 and 0.9, and the switch comes at the end of the fourth frame at the
    // earliest.
    if (_sceneLoad && !_sceneLoad->_done) {
        if (_sceneLoad->_framesLeft > 0) {
            --_sceneLoad->_framesLeft;
            const float loaded =
                1.0f - static_cast<float>(_sceneLoad->_framesLeft) /
                           static_cast<float>(std::max(_settings.sceneLoadFrames, 1));
            _sceneLoad->_progress = 0.9f * loaded;
        } else if (_sceneLoad->_allowActivation) {
            _pendingSceneSwitch = _sceneLoad->_sceneIndex;
            _sceneLoad->_progress = 1.0f;
            _sceneLoad->_done = true;
        }
    }
    if (_pendingSceneSwitch >= 0) {
        // Reset before the switch, so a load requested by the new scene's own start-up code stays
        // pending for the next frame.
        const int index = std::exchange(_pendingSceneSwitch, -1);
        SwitchScene(index);
    }

    // A component made and destroyed within the frame is still waiting for its Start.
    std::erase_if(_startQueue, [](const Component* c) { return !c->IsAlive(); });
    // Dead components are freed here, after the start queue has dropped them and while their
    // objects still exist; the scenes release dead objects only afterwards.
    for (GameObject* object : _objectsWithDeadComponents) {
        std::erase_if(object->_components, [](const auto& c) { return !c->IsAlive(); });
    }
    _objectsWithDeadComponents.clear();
    _persistentScene->ReleaseDestroyed();
    _activeScene->ReleaseDestroyed();
    _unloadedScene.reset();
}

int Engine::AddFrameHook(std::function<void(float)> hook) {
    const int id = _nextFrameHookId++;
    _frameHooks.emplace_back(id, std::move(hook));
    return id;
}

void Engine::RemoveFrameHook(int id) {
    // The entry is emptied and not erased, which keeps positions steady while Step walks the
    // hooks; Step erases empty entries after its loop. An unknown id changes nothing.
    for (auto& [hookId, hook] : _frameHooks) {
        if (hookId == id) hook = nullptr;
    }
}

// ---------------------------------------------------------------- objects

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    ENGINE_ASSERT(OnOwnThread(), "an object was created from a thread not the engine's");
    ENGINE_ASSERT(parent == nullptr || parent->GetGameObject().IsAlive(),
                  "an object was created under a destroyed parent");
    // A child joins its parent's scene, so one created under a persistent object is persistent as
    // well.
    Scene& scene = parent != nullptr ? parent->GetGameObject().GetScene() : *_activeScene;
    GameObject& object = scene.Add(std::make_unique<GameObject>(*this, scene, std::move(name)));
    if (parent != nullptr) {
        object._transform.SetParent(parent, false);
    }
    return object;
}

GameObject& Engine::Instantiate(const Prefab& prefab, Transform* parent, const glm::vec3& position,
                                const glm::quat& rotation) {
    BeginBuild();
    GameObject& root = CreateObject(prefab.name, parent);
    // Position and rotation are relative to the parent, or to the world when there is none.
    root._transform.SetLocalPosition(position);
    root._transform.SetLocalRotation(rotation);
    _pendingActivation.push_back(root.GetHandle());
    if (prefab.build) prefab.build(root);
    EndBuild();
    return root;
}

void Engine::EndBuild() {
    // Inner builds leave their roots in the list for the outermost one to activate.
    if (--_buildDepth > 0) return;
    // Taken out of the member first, since an Awake may instantiate another prefab and fill the
    // list again.
    auto roots = std::move(_pendingActivation);
    _pendingActivation.clear();
    for (auto& handle : roots) {
        if (GameObject* root = handle.Get()) ActivateTree(*root);
    }
}

// Wakes a tree from the top down, leaving out inactive branches. A root nested in another queued
// tree can be visited twice; the flags checked in WakeComponent and EnableComponent make the
// second visit harmless.
void Engine::ActivateTree(GameObject& root) {
    if (!root.IsAlive() || !root._activeInHierarchy) return;
    root.ActivateComponents();
    // A copy, because the callbacks may add or move children.
    const std::vector<Transform*> children = root._transform.Children();
    for (Transform* child : children)
        ActivateTree(child->GetGameObject());
}

void Engine::Destroy(GameObject& object) {
    ENGINE_ASSERT(OnOwnThread(), "an object was destroyed from a thread not the engine's");
    if (object._destroyRequested || object._destroyed) return;
    object._destroyRequested = true;
    _pendingDestroy.push_back(object.GetHandle());
}

void Engine::Destroy(Component& component) {
    ENGINE_ASSERT(OnOwnThread(), "an object was destroyed from a thread not the engine's");
    if (component._destroyed) return;
    // A component may be queued twice in a frame; DestroyNow ignores one that is already
    // destroyed.
    _pendingComponentDestroy.push_back(component.HandleOf<Component>());
}

void Engine::DestroyImmediate(GameObject& object) {
    ENGINE_ASSERT(OnOwnThread(), "an object was destroyed from a thread not the engine's");
    DestroyNow(object);
}

void Engine::DestroyImmediate(Component& component) {
    ENGINE_ASSERT(OnOwnThread(), "an object was destroyed from a thread not the engine's");
    DestroyNow(component);
}

void Engine::DestroyNow(GameObject& object) {
    if (object._destroyed) return;
    // Set before any callback runs, so a callback that destroys this object again returns at once.
    object._destroyed = true;
    if (object._activeInHierarchy) object.PropagateActivation(false);
    // The object's own components are destroyed before its children, so a parent's OnDestroy runs
    // ahead of theirs.
    for (auto& component : object._components) {
        if (component->IsAlive()) DestroyNow(*component);
    }
    const std::vector<Transform*> children = object._transform.Children();
    for (Transform* child : children)
        DestroyNow(child->GetGameObject());
    // A dying object lets go of its children at once when they are done: each child taking
    // itself out of the list would cost a search of its siblings, quadratic in a wide level.
    object._transform.ReleaseChildren();
    const Transform* parent = object._transform.Parent();
    // A parent that is itself dying drops its whole child list later, so the child detaches only
    // from a surviving parent or none.
    if (parent == nullptr || !parent->GetGameObject()._destroyed) {
        object._transform.DetachFromParent();
    }
    object.EndLife();
    object._scene->_hasDestroyed = true;
}

void Engine::DestroyNow(Component& component) {
    if (component._destroyed) return;
    // From here on EnableComponent and SetEnabled refuse the component, so its callbacks cannot
    // bring it back to life.
    component._destroyed = true;
    DisableComponent(component);
    _routines.StopAll(&component);
    // OnDisable has already run if the component was enabled, and its routines are stopped. A
    // component that never woke gets no OnDestroy.
    if (component._awakened) component.OnDestroy();
    component.EndLife();
    _objectsWithDeadComponents.push_back(&component.GetGameObject());
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // The whole tree moves, starting at its root, even when a deep child was passed in.
    GameObject& root = object._transform.Root().GetGameObject();
    if (&root.GetScene() != _persistentScene.get()) root.MoveSubtreeToScene(*_persistentScene);
}

GameObject* Engine::FindObject(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachLiveObject([&](GameObject& object) {
        // Inactive objects are not found, and the first match in walking order wins when names
        // repeat.
        if (found == nullptr && object.ActiveInHierarchy() && object.Name() == name)
            found = &object;
    });
    return found;
}

// ---------------------------------------------------------------- component states

void Engine::WakeComponent(Component& component) {
    if (component._awakened) return;
    component._awakened = true;
    component.Awake();
}

void Engine::EnableComponent(Component& component) {
    if (component._onEnableCalled || component._destroyed) return;
    component._onEnableCalled = true;
    // The lists are filled before OnEnable runs, so a component that disables itself in there is
    // properly taken out again. Until it has started, Step passes over it.
    if (component._callbacks & kFixedUpdate) _fixedUpdates.Add(component);
    if (component._callbacks & kUpdate) _updates.Add(component);
    if (component._callbacks & kLateUpdate) _lateUpdates.Add(component);
    if (!component._started) QueueStart(component);
    component.OnEnable();
}

void Engine::DisableComponent(Component& component) {
    if (!component._onEnableCalled) return;
    component._onEnableCalled = false;
    // Removing from a list the component is not in does nothing, so its callback flags need no
    // check.
    _fixedUpdates.Remove(component);
    _updates.Remove(component);
    _lateUpdates.Remove(component);
    component.OnDisable();
}

void Engine::QueueStart(Component& component) {
    if (component._startQueued) return;
    component._startQueued = true;
    _startQueue.push_back(&component);
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(int index, std::string name, SceneBuilder builder) {
    // Registering an index again replaces the earlier scene.
    _sceneBuilders[index] = {std::move(name), std::move(builder)};
}

void Engine::LoadScene(int index) {
    if (!_sceneBuilders.contains(index)) {
        throw std::out_of_range("no scene with index " + std::to_string(index));
    }
    if (_time._frameCount == 0) {
        SwitchScene(index);  // before the first frame: the scene the game starts with
    } else {
        // Several requests in one frame leave just the last one standing.
        _pendingSceneSwitch = index;
    }
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(int index) {
    if (!_sceneBuilders.contains(index)) {
        throw std::out_of_range("no scene with index " + std::to_string(index));
    }
    // A new request replaces an unfinished one, whose progress then no longer advances.
    _sceneLoad = std::make_shared<SceneLoad>();
    _sceneLoad->_sceneIndex = index;
    _sceneLoad->_framesLeft = _settings.sceneLoadFrames;
    return _sceneLoad;
}

void Engine::SwitchScene(int index) {
    // The old scene's objects are destroyed before the new scene is built; those in the persistent
    // scene are not touched.
    for (GameObject* root : _activeScene->RootObjects())
        DestroyNow(*root);
    // Freed at the end of the frame, with every other destroyed object.
    _unloadedScene = std::move(_activeScene);
    const SceneEntry& entry = _sceneBuilders.at(index);
    // Made active before the builder runs, so parentless objects it creates land in the new scene.
    _activeScene = std::make_unique<Scene>(index, entry.name);
    BeginBuild();
    entry.builder(*this, *_activeScene);
    for (GameObject* root : _activeScene->RootObjects())
        _pendingActivation.push_back(root->GetHandle());
    EndBuild();
}

}  // namespace engine
