/*
 * Turns a change of an object's own active flag or of its parent into wake, enable and disable
 * calls on the engine for the components of the affected subtree. SetActive and OnParentChanged
 * both lead to RefreshActiveInHierarchy, which works out the effective state and goes down the
 * tree only where it changed. Handlers run by these calls can change the tree, so flags and
 * liveness are read again after them.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/assert/Assert.h"

namespace engine {

GameObject::GameObject(Engine& engine, Scene& scene, std::string name)
    : _engine(engine), _scene(&scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Parent() const {
    Transform* parent = _transform.Parent();
    return parent != nullptr ? &parent->GetGameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const GameObject* parent = Parent();
    const bool now = _activeSelf && (parent == nullptr || parent->_activeInHierarchy);
    // A child whose own flag is off stays inactive when its parent is activated: the result is
    // false as before, so its subtree is skipped.
    if (now == _activeInHierarchy) return;
    PropagateActivation(now);
}

void GameObject::PropagateActivation(bool active) {
    // Set before any handler runs, because the components and the children's refresh below read
    // it.
    _activeInHierarchy = active;
    if (active) {
        ActivateComponents();
    } else {
        DeactivateComponents();
    }
    // A handler above may have re-parented or destroyed children: walk a snapshot.
    const std::vector<Transform*> children = _transform.Children();
    for (Transform* child : children) {
        GameObject& object = child->GetGameObject();
        if (object.IsAlive()) object.RefreshActiveInHierarchy();
    }
}

void GameObject::ActivateComponents() {
    if (_engine.Building()) return;  // the engine wakes the copy once it is built
    // The size is read again each turn because Awake may add components and reallocate the vector.
    // The loop ends early if a handler deactivates or destroys this object.
    for (size_t i = 0; i < _components.size() && _activeInHierarchy && IsAlive(); ++i) {
        Component& component = *_components[i];
        if (!component.IsAlive()) continue;
        _engine.WakeComponent(component);
        if (component.IsAlive() && component._enabled && _activeInHierarchy && IsAlive()) {
            _engine.EnableComponent(component);
        }
    }
}

void GameObject::DeactivateComponents() {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component.IsAlive()) _engine.DisableComponent(component);
        _engine.Routines().StopAll(&component);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, unsigned callbacks) {
    ENGINE_ASSERT(_engine.OnOwnThread(), "a component was added from a thread not the engine's");
    component->_gameObject = this;
    component->_callbacks = callbacks;
    Component& attached = *component;
    _components.push_back(std::move(component));
    // On an inactive object or during a build the component is only stored; waking it is left to
    // the later activation.
    if (_activeInHierarchy && !_engine.Building()) {
        _engine.WakeComponent(attached);
        if (attached.IsAlive() && attached._enabled && _activeInHierarchy) {
            _engine.EnableComponent(attached);
        }
    }
}

void GameObject::OnParentChanged() {
    GameObject* parent = Parent();
    // The scene changes before the refresh, so handlers run by it find the object in its new
    // scene. An object left without a parent keeps its scene.
    if (parent != nullptr && &parent->GetScene() != _scene) MoveSubtreeToScene(parent->GetScene());
    RefreshActiveInHierarchy();
}

void GameObject::MoveSubtreeToScene(Scene& scene) {
    scene.Add(_scene->Take(*this));
    for (Transform* child : _transform.Children())
        child->GetGameObject().MoveSubtreeToScene(scene);
}

}  // namespace engine
