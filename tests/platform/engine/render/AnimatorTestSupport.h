/*
 * Gives the animator tests short builders for states and transitions, and a fixture that puts an
 * animator on a new object in the shared engine. Conditions default to none.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/animation/Animator.h"
#include "tests/platform/engine/render/RenderTestSupport.h"

namespace engine::test {

inline AnimatorState MakeState(std::string name, float duration, bool loop = false) {
    AnimatorState state;
    state.name = std::move(name);
    state.duration = duration;
    state.loop = loop;
    return state;
}

inline AnimatorTransition MakeTransition(std::string from, std::string to,
                                         std::vector<AnimatorCondition> conditions = {}) {
    AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.conditions = std::move(conditions);
    return transition;
}

class AnimatorFixture : public EngineFixture {
protected:
    Animator& AddAnimator(AnimatorController controller) {
        auto& added = engine.CreateObject("bag").AddComponent<Animator>();
        // The controller is moved into shared, constant storage, so a test may go on changing its
        // own copy without touching an animator already added.
        added.SetController(std::make_shared<const AnimatorController>(std::move(controller)));
        return added;
    }
};

}  // namespace engine::test
