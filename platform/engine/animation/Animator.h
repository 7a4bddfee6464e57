#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/AnimatorController.h"

namespace engine {

class AnimatorGraph;

// Plays a state machine (an AnimatorController) on its object: one current state whose play
// head moves with game time, transitions taken on triggers, flags and exit times, events that
// call back into components, and curves that move objects and drive floats.
//
// Each frame, in its LateUpdate (so it sees what Update, routines and tweens set that frame):
// 1. the first transition that may be taken is taken (at most one per frame), entering its
//    target at its offset; the triggers it tested are used up;
// 2. the play head advances by the frame's game time × Speed() × the state's speed, divided by
//    the state's duration; a looping state wraps around, another stops at its end;
// 3. the events reached fire, each once per pass through the state: a pass begins when the
//    state is entered (by a transition or Play) or wraps around, and an event at the very
//    time a pass begins fires too (at its first frame, even with the play head held still);
//    a jump made by Play skips the events before its time;
// 4. the state's curves are applied at the new time.
// A callback may set parameters, Play, or destroy the animator: the rest of the pass it
// interrupted is not fired.
//
// The state is kept while the animator is disabled; the controller must not change once
// given.
class Animator final : public Component {
public:
    // Resets the parameters to their defaults and enters the default state at its start.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

    // Parameters the controller does not declare are logged and ignored.
    void SetTrigger(std::string_view name) { SetParameter(name, true); }
    void ResetTrigger(std::string_view name) { SetParameter(name, false); }
    void SetBool(std::string_view name, bool value) { SetParameter(name, value); }
    // A flag's value, or whether a trigger is set; false when undeclared.
    bool GetBool(std::string_view name) const;

    float Speed() const { return _speed; }
    // Negative speeds count as 0: states do not play backwards.
    void SetSpeed(float speed) { _speed = speed; }

    // Jumps to a state at a normalised time (0 = start, 1 = end) and applies its curves there
    // at once. An unknown state is logged and ignored.
    void Play(std::string_view state, float normalizedTime = 0.0f);

    // Empty before a controller is given.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    // How far into the current pass: 0 to 1.
    float NormalizedTime() const { return _normalizedTime; }
    // Full passes the current state has made since it was entered.
    int CompletedLoops() const { return _loops; }

    // Calls `call` whenever an event named `name` fires, while `listener` lives.
    void BindEvent(std::string name, Component& listener, std::function<void()> call);
    template <class T>
    void BindEvent(std::string name, T& listener, void (T::*method)()) {
        BindEvent(std::move(name), listener, [&listener, method] { (listener.*method)(); });
    }
    // Gives `set` the value of every float curve named `name`, while `listener` lives.
    void BindFloat(std::string name, Component& listener, std::function<void(float)> set);

    void LateUpdate() override;

private:
    template <class Call>
    struct Binding {
        std::string name;
        LifeWatch listener;
        Call call;
    };

    void SetParameter(std::string_view name, bool value);
    void TakeTransition();
    void EnterState(int state, float normalizedTime);
    void Advance(float deltaTime);
    // Fires the current pass's events up to `time`; false when a callback ended the pass.
    bool FireEvents(float time);
    void ApplyCurves();
    void ApplyTransformCurves(float seconds);
    GameObject* FindTarget(const std::string& path, Handle<GameObject>& known);

    std::shared_ptr<const AnimatorController> _controller;
    std::shared_ptr<const AnimatorGraph> _graph;
    std::vector<bool> _parameters;
    float _speed = 1.0f;
    int _state = -1;
    float _normalizedTime = 0.0f;
    int _loops = 0;
    std::size_t _nextEvent = 0;
    unsigned _pass = 0;  // changes whenever a pass begins
    // The objects the current state's transform curves drive, as last found.
    std::vector<Handle<GameObject>> _targets;
    // Behind pointers, so that a binding made by a callback leaves the one running in place.
    std::vector<std::unique_ptr<Binding<std::function<void()>>>> _events;
    std::vector<std::unique_ptr<Binding<std::function<void(float)>>>> _floats;
};

}  // namespace engine
