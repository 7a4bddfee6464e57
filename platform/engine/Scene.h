#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace engine {

// A set of objects loaded together. The engine holds the active scene and one scene of
// objects marked to survive scene changes.
class Scene {
public:
    Scene(int index, std::string name) : _index(index), _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int Index() const { return _index; }
    const std::string& Name() const { return _name; }

    // Live objects at the top of the tree, in creation order.
    std::vector<GameObject*> RootObjects() const;
    // Every live object, in creation order.
    template <class F>
    void ForEachObject(F&& visit) const {
        for (const auto& object : _objects) {
            if (object->IsAlive()) visit(*object);
        }
    }
    int ObjectCount() const;

private:
    friend class Engine;
    friend class GameObject;

    GameObject& Add(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Take(GameObject& object);
    // Frees the objects destroyed since the last call.
    void ReleaseDestroyed();

    int _index;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _objects;
    bool _hasDestroyed = false;
};

}  // namespace engine
