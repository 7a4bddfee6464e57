#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {

class Engine;
class Scene;

// A node of the scene tree: a name, a tag, a layer, an active flag, a transform and
// components. Objects are made by Engine::CreateObject or Engine::Instantiate and owned by
// their scene; game code holds them by reference or Handle.
class GameObject final : public Object {
public:
    GameObject(Engine& engine, Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activating an object wakes and enables its components (and those of its active
    // children); deactivating disables them and stops their routines.
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    GameObject* Parent() const;
    Scene& GetScene() const { return *_scene; }
    Engine& GetEngine() const { return _engine; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), StepCallbacksOf<T>());
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (c->IsAlive()) {
                if (auto* found = As<T>(c.get())) return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components) {
            if (auto* t = As<T>(c.get()); t != nullptr && c->IsAlive()) found.push_back(t);
        }
        return found;
    }
    // This object's or the first found in its children, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const Transform* child : _transform.Children()) {
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t != nullptr; t = t->Parent()) {
            if (T* found = t->GetGameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // The component as T, or null. A final component class is told by its exact type,
    // which costs a fraction of a cast that walks the class hierarchy (interface walks ask
    // every object this, every frame).
    template <class T>
    static T* As(Component* component) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }
    Handle<GameObject> GetHandle() { return Handle<GameObject>(this, Watch()); }

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class Scene;

    void Attach(std::unique_ptr<Component> component, unsigned callbacks);
    void OnParentChanged();
    void RefreshActiveInHierarchy();
    // Wakes and enables (or disables) the components of this subtree whose state changed.
    void PropagateActivation(bool active);
    void ActivateComponents();
    void DeactivateComponents();
    void MoveSubtreeToScene(Scene& scene);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (T* t : GetComponents<T>())
            found.push_back(t);
        for (const Transform* child : _transform.Children()) {
            child->GetGameObject().CollectInChildren(found, includeInactive);
        }
    }

    Engine& _engine;
    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    bool _destroyed = false;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace engine
