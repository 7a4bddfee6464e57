#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// What a player's finger should do next to move a hands-on phase on. Each job keeps its
// guide beside its own components (the guide may read the job's state); the built-in
// player walks the live phase tree, asks the guide of the deepest live phase that has one,
// and turns the answer into pointer input. A guide names places, never the job's internals.
struct FingerTarget {
    enum class Action {
        Wait,  // nothing to do for this phase now
        Tap,   // press and lift at the point
        Hold,  // be pressed at the point: press there when lifted, slide there when down
        Lift,  // be lifted
        Drag,  // slide by `point` (screen pixels) from where the finger is; press first if lifted
    };
    enum class Space { World, Screen };

    Action action = Action::Wait;
    Space space = Space::World;
    // A world position, or a screen position in pixels (x and y, origin at the bottom left).
    glm::vec3 point{0.0f};

    static FingerTarget Wait() { return {}; }
    static FingerTarget Lift() { return {Action::Lift, Space::World, {}}; }
    static FingerTarget TapAt(const glm::vec3& world) { return {Action::Tap, Space::World, world}; }
    static FingerTarget HoldAt(const glm::vec3& world) {
        return {Action::Hold, Space::World, world};
    }
    static FingerTarget TapOnScreen(const glm::vec2& pixels) {
        return {Action::Tap, Space::Screen, {pixels, 0.0f}};
    }
    static FingerTarget HoldOnScreen(const glm::vec2& pixels) {
        return {Action::Hold, Space::Screen, {pixels, 0.0f}};
    }
    static FingerTarget DragBy(const glm::vec2& pixels) {
        return {Action::Drag, Space::Screen, {pixels, 0.0f}};
    }
};

// The slide that carries a tool dragged along the ground (a drag moves it `unitsPerPixel`
// along the view's right for x and its forward for y, both flattened) by `worldDelta`.
inline glm::vec2 DragPixelsFor(const glm::vec3& worldDelta, glm::vec3 viewRight,
                               glm::vec3 viewForward, float unitsPerPixel) {
    const auto flat = [](glm::vec3 v) {
        v.y = 0.0f;
        const float length = glm::length(v);
        return length > 1e-5f ? v / length : glm::vec3(0.0f);
    };
    return glm::vec2(glm::dot(worldDelta, flat(viewRight)),
                     glm::dot(worldDelta, flat(viewForward))) /
           unitsPerPixel;
}

// Implemented by a component on a phase's object (or by the phase itself).
class IFingerGuide {
public:
    virtual ~IFingerGuide() = default;
    // Asked once a frame while the phase is live; `deltaSeconds` paces sweeps and pauses.
    virtual FingerTarget NextFingerTarget(float deltaSeconds) = 0;
};
