#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

class CustomGameCursor;

namespace engine {
class Transform;
}

// Answers a slide that pushes a tool against the edge of its area, where the cursor stops it
// dead: the tool's look leans on past the edge by a share (_give) of the push, at most
// _most, and settles back within about _settleSeconds once the push stops. The finger sees
// that it was heard and where the edge runs; the cursor itself and what it touches stay at
// the edge. A slide along the edge moves the tool along it as ever.
class EdgeStretch : public engine::Component {
public:
    void LateUpdate() override;

    CustomGameCursor* _cursor = nullptr;
    // The tool's look, a child of the cursor's object.
    engine::Transform* _look = nullptr;
    float _give = 0.5f;
    float _most = 0.35f;
    float _settleSeconds = 0.12f;

private:
    glm::vec3 _stretch{0.0f};
    glm::vec3 _restLocal{0.0f};
    bool _restTaken = false;
};
