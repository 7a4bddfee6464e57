#include "construction/kit/EdgeStretch.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "input/CursorBounds.h"
#include "input/CustomGameCursor.h"
#include "input/GroundAxis.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"

void EdgeStretch::LateUpdate() {
    if (_cursor == nullptr || _look == nullptr) return;
    if (!_restTaken) {
        _restLocal = _look->LocalPosition();
        _restTaken = true;
    }
    engine::Engine& engine = GetEngine();
    const engine::Input& input = engine.GetInput();
    const engine::Camera* camera = engine.Cameras().MainCamera();
    glm::vec3 lost{0.0f};
    if (camera != nullptr && _cursor->Handling() && input.PointerHeld()) {
        // The slide the cursor takes at the end of this frame, and what of it the edge eats.
        const glm::vec2 d = input.PointerDelta() * _cursor->_sence;
        const engine::Transform& view = camera->GetTransform();
        const glm::vec3 from = _cursor->GetTransform().Position();
        const glm::vec3 wanted =
            from + GroundAxis(view.Forward()) * d.y + GroundAxis(view.Right()) * d.x;
        lost = wanted - ClampToCursorBounds(wanted, _cursor->_anchorBoundsMouseController,
                                            _cursor->_boundsMouseController);
        lost.y = 0.0f;
    }
    if (glm::length(lost) > 0.0f) {
        _stretch += lost * _give;
        if (const float length = glm::length(_stretch); length > _most) _stretch *= _most / length;
    } else if (_settleSeconds > 0.0f) {
        _stretch *= std::exp(-engine.GetTime().DeltaTime() / _settleSeconds);
    }
    const engine::Transform* parent = _look->Parent();
    const glm::vec3 local =
        parent != nullptr ? parent->InverseTransformPoint(parent->Position() + _stretch) : _stretch;
    _look->SetLocalPosition(_restLocal + local);
}
