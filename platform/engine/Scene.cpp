/*
 * Holds a scene's objects in creation order, hands their ownership in and out, and frees the dead
 * ones in one sweep.
 */
#include "platform/engine/Scene.h"

#include <algorithm>

namespace engine {

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects) {
        if (object->IsAlive() && object->GetTransform().Parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

int Scene::ObjectCount() const {
    return static_cast<int>(std::count_if(_objects.begin(), _objects.end(),
                                          [](const auto& o) { return o->IsAlive(); }));
}

GameObject& Scene::Add(std::unique_ptr<GameObject> object) {
    object->_scene = this;
    _objects.push_back(std::move(object));
    return *_objects.back();
}

// The object must belong to this scene. Its _scene pointer keeps the old value until another scene
// adds it.
std::unique_ptr<GameObject> Scene::Take(GameObject& object) {
    auto it = std::find_if(_objects.begin(), _objects.end(),
                           [&](const auto& owned) { return owned.get() == &object; });
    std::unique_ptr<GameObject> taken = std::move(*it);
    _objects.erase(it);
    return taken;
}

void Scene::ReleaseDestroyed() {
    if (!_hasDestroyed) return;
    // Cleared before erasing, so that a destruction flagged while objects are being freed is kept
    // for the next call.
    _hasDestroyed = false;
    std::erase_if(_objects, [](const auto& o) { return !o->IsAlive(); });
}

}  // namespace engine
