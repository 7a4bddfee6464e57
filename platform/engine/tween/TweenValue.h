#pragma once

#include <concepts>
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The kinds of value a tween animates. Colours are vec4. A rotation is either a
// quaternion, which turns the shortest way, or a vec3 of Euler angles in degrees read and
// written through the transform's Euler accessors, where each angle moves on its own so
// that 0 -> 360 turns a full circle.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> ||
    std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

template <TweenValue T>
using TweenGetter = std::function<T()>;
template <TweenValue T>
using TweenSetter = std::function<void(T)>;

// The value `eased` of the way from `from` to `to`; eased progress may leave [0, 1]
// (Back, Elastic), and then the value overshoots.
template <TweenValue T>
T Interpolate(const T& from, const T& to, float eased) {
    if constexpr (std::same_as<T, glm::quat>) {
        return glm::slerp(from, to, eased);
    } else {
        return from + (to - from) * eased;
    }
}

}  // namespace engine
