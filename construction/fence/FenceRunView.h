#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "core/events/Payload.h"
#include "platform/engine/Component.h"
#include "platform/engine/tween/Tween.h"

class FenceComposite;

// Turns the fence phase's view towards the run being built: when a section pops up on a run
// other than the one in view, the view's eye (a child of the point that trails the tool)
// swings to that run's place, so each run is seen from outside the fence, clear of the house.
class FenceRunView : public engine::Component {
public:
    struct RunView {
        FenceComposite* run = nullptr;
        glm::vec3 eyeOffset{0.0f};  // the eye's local position while this run is in view
    };

    void OnEnable() override;
    void OnDisable() override;

    engine::Transform* _eye = nullptr;
    std::vector<RunView> _runs;
    float _turnSeconds = 0.8f;

private:
    void OnFenceComplete(const MyUtilites::Payload& payload);

    const FenceComposite* _inView = nullptr;
    engine::Tween _turn;
};
