/*
 * Plays one state of an animation graph at a time. Each late update first takes at most one
 * transition, then advances the normalized time while firing the events it passes, and finally
 * writes the curves to transforms and bound floats. Event callbacks may play another state,
 * replace the controller or destroy the object in the middle of this. The counter _pass therefore
 * changes whenever a state is entered or a loop restarts, and event firing stops once it sees a
 * different value. Parameters and targets are addressed by index into the graph, so both are
 * rebuilt with the controller.
 */
#include "platform/engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/animation/AnimatorGraph.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

// CurrentStateName returns a reference, so its answer for no state needs storage that outlives the
// call.
const std::string kNoState;

// Which vector of a pose a channel drives, and which component of it.
struct ChannelPlace {
    int vector;  // 0 position, 1 rotation, 2 scale
    int component;
};

ChannelPlace PlaceOf(TransformChannel channel) {
    const int index = static_cast<int>(channel);
    // Relies on the channels being numbered in threes, one vector after another: channel 4 gives
    // vector 1, component 1.
    return {index / 3, index % 3};
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _graph = _controller != nullptr ? std::make_shared<const AnimatorGraph>(_controller) : nullptr;
    _parameters.clear();
    _state = -1;
    ++_pass;  // whatever was firing belonged to the old controller
    if (_graph == nullptr) return;
    for (const AnimatorParameter& parameter : _graph->Parameters())
        _parameters.push_back(parameter.defaultValue);
    // Sized for the state with the most curves, so that entering a state merely has to clear the
    // slots.
    _targets.assign(static_cast<std::size_t>(_graph->MostTransformCurves()), {});
    if (_graph->DefaultState() >= 0) EnterState(_graph->DefaultState(), 0.0f);
}

void Animator::SetParameter(std::string_view name, bool value) {
    if (_graph == nullptr) return;
    const int index = _graph->ParameterIndex(name);
    if (index < 0) {
        platform::Log::Warning("Animator: no parameter \"" + std::string(name) + "\" on " +
                               GetGameObject().Name());
        return;
    }
    _parameters[static_cast<std::size_t>(index)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int index = _graph != nullptr ? _graph->ParameterIndex(name) : -1;
    return index >= 0 && _parameters[static_cast<std::size_t>(index)];
}

// Restarts the state even if it is already playing. The pose is written at once, while events from
// the start time onward wait for the next update.
void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = _graph != nullptr ? _graph->StateIndex(state) : -1;
    if (index < 0) {
        platform::Log::Warning("Animator: no state \"" + std::string(state) + "\" on " +
                               GetGameObject().Name());
        return;
    }
    EnterState(index, normalizedTime);
    ApplyCurves();
}

const std::string& Animator::CurrentStateName() const {
    if (_state < 0) return kNoState;
    return _graph->States()[static_cast<std::size_t>(_state)].description->name;
}

void Animator::BindEvent(std::string name, Component& listener, std::function<void()> call) {
    // Held by pointer so that a binding stays where it is if its own callback binds more and the
    // vector grows. Bindings of dead listeners are skipped, not removed.
    _events.push_back(std::make_unique<Binding<std::function<void()>>>(
        Binding<std::function<void()>>{std::move(name), listener.Watch(), std::move(call)}));
}

void Animator::BindFloat(std::string name, Component& listener, std::function<void(float)> set) {
    _floats.push_back(std::make_unique<Binding<std::function<void(float)>>>(
        Binding<std::function<void(float)>>{std::move(name), listener.Watch(), std::move(set)}));
}

void Animator::LateUpdate() {
    if (_state < 0) return;
    // Held for the frame: a callback that gives a new controller leaves this one intact.
    const std::shared_ptr<const AnimatorGraph> graph = _graph;
    // The transition comes first, so a state entered here already advances by this frame's time.
    TakeTransition();
    Advance(GetEngine().GetTime().DeltaTime());
    if (IsAlive() && _graph == graph) ApplyCurves();
}

// The first transition in graph order that fits wins, and the rest wait for another frame.
void Animator::TakeTransition() {
    for (const AnimatorGraph::Transition& transition : _graph->Transitions()) {
        const bool fromHere = transition.from == _state;
        // A negative source means any state. The target itself is excluded, or it would be entered
        // anew for as long as the conditions hold.
        const bool fromAny = transition.from < 0 && transition.to != _state;
        if (!fromHere && !fromAny) continue;
        // Completed loops count: an exit time of 1.5 is reached halfway through the second pass. A
        // state that does not loop stops at 1.
        if (transition.exitTime &&
            static_cast<float>(_loops) + _normalizedTime < *transition.exitTime)
            continue;
        const bool hold =
            std::all_of(transition.conditions.begin(), transition.conditions.end(),
                        [this](const AnimatorGraph::Condition& condition) {
                            return _parameters[static_cast<std::size_t>(condition.parameter)] ==
                                   condition.wanted;
                        });
        if (!hold) continue;
        // Triggers are used up only by a transition that is taken; until then they stay set. Plain
        // bools keep their value.
        for (const AnimatorGraph::Condition& condition : transition.conditions) {
            const auto parameter = static_cast<std::size_t>(condition.parameter);
            if (_graph->Parameters()[parameter].type == AnimatorParameterType::Trigger)
                _parameters[parameter] = false;
        }
        EnterState(transition.to, transition.offset);
        return;
    }
}

void Animator::EnterState(int state, float normalizedTime) {
    const AnimatorGraph::State& entered = _graph->States()[static_cast<std::size_t>(state)];
    _state = state;
    // A looping state wraps, so 1.25 starts at 0.25 and -0.25 at 0.75. Others clamp, so 1.25
    // starts at the end.
    _normalizedTime = entered.description->loop ? normalizedTime - std::floor(normalizedTime)
                                                : std::clamp(normalizedTime, 0.0f, 1.0f);
    _loops = 0;
    ++_pass;
    _nextEvent = 0;
    // Events before the start point are skipped, which relies on their being in time order. One
    // exactly at the start still fires.
    while (_nextEvent < entered.events.size() &&
           entered.events[_nextEvent].normalizedTime < _normalizedTime) {
        ++_nextEvent;
    }
    // The new state's curves name targets of their own, found when first applied.
    std::fill(_targets.begin(), _targets.end(), Handle<GameObject>());
}

void Animator::Advance(float deltaTime) {
    const AnimatorGraph::State& state = _graph->States()[static_cast<std::size_t>(_state)];
    const AnimatorState& description = *state.description;
    const bool hasLength = description.duration > 0.0f;
    const bool loop = description.loop && hasLength;
    // A negative speed holds the state still instead of playing it backwards.
    const float rate = std::max(_speed * description.speed, 0.0f);
    // A state without length is at its end straight away, which fires all its events and avoids
    // dividing by zero.
    float time = hasLength ? _normalizedTime + deltaTime * rate / description.duration : 1.0f;
    // With a duration of 2, a step of 1 second at rate 1 from 0.75 leads to 1.25: events up to 1
    // fire, a new pass begins, and its events up to 0.25 follow. A long frame can go round several
    // times.
    while (true) {
        // On false the object is gone or a callback has set a new position, which must not be
        // overwritten with this one.
        if (!FireEvents(std::min(time, 1.0f))) return;
        if (!loop || time < 1.0f) {
            _normalizedTime = std::min(time, 1.0f);
            return;
        }
        // The pass is over: the next begins at the start, with all its events to come.
        time -= 1.0f;
        ++_loops;
        ++_pass;
        _nextEvent = 0;
        _normalizedTime = 0.0f;
    }
}

bool Animator::FireEvents(float time) {
    const unsigned pass = _pass;
    const auto& events = _graph->States()[static_cast<std::size_t>(_state)].events;
    while (_nextEvent < events.size() && events[_nextEvent].normalizedTime <= time) {
        // Moved on before the calls, because a callback that enters a state sets _nextEvent
        // itself.
        const std::string& name = events[_nextEvent++].name;
        // Goes by index, since a callback may add bindings and invalidate iterators.
        for (std::size_t i = 0; i < _events.size(); ++i) {
            const auto& binding = *_events[i];
            if (binding.name == name && binding.listener.Alive()) binding.call();
            if (!IsAlive()) return false;
        }
        // Tested after the inner loop, so the other listeners still hear the current event even
        // when one of them changed the state.
        if (_pass != pass) return false;
    }
    return true;
}

void Animator::ApplyCurves() {
    const AnimatorState& state = *_graph->States()[static_cast<std::size_t>(_state)].description;
    const float seconds = _normalizedTime * state.duration;
    ApplyTransformCurves(seconds);
    for (const FloatCurve& curve : state.floatCurves) {
        const float value = curve.curve.Evaluate(seconds);
        for (std::size_t i = 0; i < _floats.size(); ++i) {
            const auto& binding = *_floats[i];
            if (binding.name == curve.name && binding.listener.Alive()) binding.call(value);
        }
    }
}

GameObject* Animator::FindTarget(const std::string& path, Handle<GameObject>& known) {
    // A found target is kept until the state is next entered, even if it is renamed or moved away
    // from the path meanwhile.
    if (GameObject* target = known.Get()) return target;
    // Not found yet, or gone: look again, since it may have been made or moved in since.
    Transform* found = path.empty() ? &GetTransform() : GetTransform().Find(path);
    known = found != nullptr ? found->GetGameObject().GetHandle() : nullptr;
    return known.Get();
}

void Animator::ApplyTransformCurves(float seconds) {
    const AnimatorGraph::State& state = _graph->States()[static_cast<std::size_t>(_state)];
    const auto& curves = state.description->transformCurves;
    // Curves of one object are applied together, so that its pose is read and written once
    // (Euler angles read back from a rotation need not be the ones written).
    std::size_t group = 0;
    // Relies on curveOrder placing curves with equal paths side by side. With the order 2, 0, 1
    // and curves 2 and 0 on the same path, the first round handles those two and the second
    // handles curve 1.
    while (group < state.curveOrder.size()) {
        const auto first = static_cast<std::size_t>(state.curveOrder[group]);
        std::size_t end = group + 1;
        while (end < state.curveOrder.size() &&
               curves[static_cast<std::size_t>(state.curveOrder[end])].path == curves[first].path) {
            ++end;
        }
        // The whole group shares the slot of its first curve.
        if (GameObject* target = FindTarget(curves[first].path, _targets[first])) {
            Transform& transform = target->GetTransform();
            // Starting from the current pose keeps components that have no curve: one that drives
            // only Y leaves X and Z alone.
            glm::vec3 pose[3] = {transform.LocalPosition(), transform.LocalEulerAngles(),
                                 transform.LocalScale()};
            bool changed[3] = {false, false, false};
            for (std::size_t i = group; i < end; ++i) {
                const TransformCurve& curve = curves[static_cast<std::size_t>(state.curveOrder[i])];
                const ChannelPlace place = PlaceOf(curve.channel);
                pose[place.vector][place.component] = curve.curve.Evaluate(seconds);
                changed[place.vector] = true;
            }
            if (changed[0]) transform.SetLocalPosition(pose[0]);
            // Written only if a curve drives it, which spares other rotations the trip through
            // Euler angles.
            if (changed[1]) transform.SetLocalEulerAngles(pose[1]);
            if (changed[2]) transform.SetLocalScale(pose[2]);
        }
        group = end;
    }
}

}  // namespace engine
