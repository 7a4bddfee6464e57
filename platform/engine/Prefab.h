#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A template of objects. Instantiating it makes a new root object with the template's
// name and runs `build` on it to add components, fields and children; the new objects
// wake only once the whole copy is built, so every field is in place before Awake.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
