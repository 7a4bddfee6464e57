#pragma once

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace engine {

// Fades everything drawn on its object and below it: the interface draws their colours with
// their alpha times the group's (and that of any group above), and nothing at 0.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

private:
    float _alpha = 1.0f;
};

// The alpha of the object's own enabled group, 1 without one.
inline float GroupAlphaOf(const GameObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    return group != nullptr && group->Enabled() ? group->Alpha() : 1.0f;
}

}  // namespace engine
