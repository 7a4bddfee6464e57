#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Curve.h"

namespace engine {

// The plain description of a state machine that content builds and animators share: its
// parameters, its states, and the transitions between them.

enum class AnimatorParameterType {
    Bool,     // a flag that stays as set
    Trigger,  // set until a transition that tests it is taken (or it is reset)
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

// A named event at a point of a state, as a fraction of its length: the animator calls what
// is bound to `name` (Animator::BindEvent) each time the play head reaches it.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string name;
};

enum class TransformChannel {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,  // Euler angles in degrees
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
};

// A curve over the state's time in seconds driving one local channel of an object: the
// animator's own (empty path) or a descendant found by its path of names, '/' between them.
struct TransformCurve {
    std::string path;
    TransformChannel channel = TransformChannel::PositionX;
    Curve curve;
};

// A curve over the state's time in seconds driving the float bound to `name`
// (Animator::BindFloat).
struct FloatCurve {
    std::string name;
    Curve curve;
};

struct AnimatorState {
    std::string name;
    float duration = 1.0f;  // seconds at speed 1; a state of no length is at its end at once
    bool loop = false;      // else it holds its last pose at the end
    float speed = 1.0f;     // times the animator's speed; 0 holds the pose Play sets
    std::vector<AnimationEvent> events;
    std::vector<TransformCurve> transformCurves;
    std::vector<FloatCurve> floatCurves;
};

enum class AnimatorConditionMode {
    If,     // the flag is on, or the trigger is set
    IfNot,  // the flag is off, or the trigger is not set
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
};

// A move from one state to another, taken at once (no blending) when all its conditions hold
// and, with an exit time, once the state has played that much of its length (1 = one full
// pass; loops count on, so 1.5 is half-way through the second pass).
struct AnimatorTransition {
    std::string from;  // empty: from any state other than `to`
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    float offset = 0.0f;  // normalised time at which `to` starts
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    // Tested in this order; the first that may be taken is.
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state
};

}  // namespace engine
