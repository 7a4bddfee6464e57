#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/animation/AnimatorController.h"

namespace engine {

// An animator controller made ready to play: names turned into indices, each state's events
// sorted by time, and its transform curves grouped by the object they drive. Problems in the
// description (unknown states or parameters, a missing default state) are logged, and the
// transitions they touch are left out.
class AnimatorGraph {
public:
    struct Condition {
        int parameter;
        bool wanted;  // the value the flag or trigger must have
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float offset;
    };
    struct State {
        const AnimatorState* description;
        std::vector<AnimationEvent> events;  // by time, times within 0..1
        std::vector<int> curveOrder;         // transform curves, those of one path together
    };

    explicit AnimatorGraph(std::shared_ptr<const AnimatorController> controller);

    const std::vector<AnimatorParameter>& Parameters() const { return _controller->parameters; }
    const std::vector<State>& States() const { return _states; }
    const std::vector<Transition>& Transitions() const { return _transitions; }
    // -1 when there are no states.
    int DefaultState() const { return _defaultState; }
    int MostTransformCurves() const { return _mostTransformCurves; }

    // -1 when absent.
    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;

private:
    std::shared_ptr<const AnimatorController> _controller;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    int _defaultState = -1;
    int _mostTransformCurves = 0;
};

}  // namespace engine
