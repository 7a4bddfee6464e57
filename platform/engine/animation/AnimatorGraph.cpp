/*
 * Turns a controller's description into the indexed form the animator plays from. The constructor
 * builds the states first, because the default state and the transitions are then resolved by
 * looking names up in that list. A bad reference is logged and the build goes on, so one broken
 * transition doesn't cost the others.
 */
#include "platform/engine/animation/AnimatorGraph.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/log/Log.h"

namespace engine {
namespace {

void Complain(std::string_view what, std::string_view name) {
    platform::Log::Warning("Animator: " + std::string(what) + " \"" + std::string(name) +
                           "\"; the transitions using it are left out");
}

}  // namespace

AnimatorGraph::AnimatorGraph(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)) {
    // Each state points into the controller's own vector, which stays alive through `_controller`;
    // changing that vector afterwards would leave the pointers dangling.
    for (const AnimatorState& description : _controller->states) {
        State state{&description, description.events, {}};
        // Clamping comes before sorting, so times 1.2 and 0.5 end up as 0.5 and 1.0. The sort is
        // stable: events at the same time keep the order they were described in.
        for (AnimationEvent& event : state.events)
            event.normalizedTime = std::clamp(event.normalizedTime, 0.0f, 1.0f);
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) {
                             return a.normalizedTime < b.normalizedTime;
                         });
        const auto& curves = description.transformCurves;
        // Sorts indices instead of curves, which leaves the shared description untouched: paths
        // "b", "a", "b" give the order 1, 0, 2.
        state.curveOrder.resize(curves.size());
        std::iota(state.curveOrder.begin(), state.curveOrder.end(), 0);
        std::stable_sort(state.curveOrder.begin(), state.curveOrder.end(), [&](int a, int b) {
            return curves[static_cast<std::size_t>(a)].path <
                   curves[static_cast<std::size_t>(b)].path;
        });
        _mostTransformCurves = std::max(_mostTransformCurves, static_cast<int>(curves.size()));
        _states.push_back(std::move(state));
    }

    if (!_states.empty()) {
        const std::string& named = _controller->defaultState;
        _defaultState = named.empty() ? 0 : StateIndex(named);
        if (_defaultState < 0) {
            platform::Log::Warning("Animator: no default state \"" + named +
                                   "\"; starting in the first state");
            _defaultState = 0;
        }
    }

    for (const AnimatorTransition& description : _controller->transitions) {
        Transition transition{
            -1, StateIndex(description.to), {}, description.exitTime, description.offset};
        // -1 in `from` means any state, but it is also what a failed lookup returns. `usable`
        // tells the two apart; without it, a transition from a misspelt state would apply
        // everywhere.
        bool usable = transition.to >= 0;
        if (!usable) Complain("no state", description.to);
        if (!description.from.empty()) {
            transition.from = StateIndex(description.from);
            if (transition.from < 0) {
                Complain("no state", description.from);
                usable = false;
            }
        }
        // Goes through every condition even after a failure, so that all unknown parameters are
        // logged at once. An index of -1 may be stored here, but the transition holding it is then
        // dropped.
        for (const AnimatorCondition& condition : description.conditions) {
            const int parameter = ParameterIndex(condition.parameter);
            if (parameter < 0) {
                Complain("no parameter", condition.parameter);
                usable = false;
            }
            transition.conditions.push_back(
                {parameter, condition.mode == AnimatorConditionMode::If});
        }
        if (usable) _transitions.push_back(std::move(transition));
    }
}

// With duplicate names the first state wins. The result indexes `_states`, which has the same
// order as the controller's list.
int AnimatorGraph::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].description->name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorGraph::ParameterIndex(std::string_view name) const {
    const auto& parameters = _controller->parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
