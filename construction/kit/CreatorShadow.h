#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine

// Makes the see-through ghost outline that shows where a piece belongs.
class CreatorShadow : public engine::Component {
public:
    // Where the piece belongs, and its ghost.
    struct DataShadow {
        glm::vec3 startPosition{0.0f};
        glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 startScale{1.0f};
        engine::MeshRenderer* renderShadow = nullptr;
    };

    // A ghost of the renderer's object beside it (same parent, same world pose) drawn with
    // the game configuration's see-through material; the source is deactivated when
    // `disableRef`.
    DataShadow Create(engine::MeshRenderer& refRenderer, bool disableRef);

    // A copy of `source`'s look (its renderers and their objects' poses, children
    // included) under `parent` at `source`'s local pose, every renderer drawing with
    // `material`. Copies share the source's meshes, so many ghosts draw instanced.
    static engine::GameObject& CopyLook(const engine::GameObject& source,
                                        engine::GameObject& parent,
                                        const std::shared_ptr<engine::Material>& material);
};
