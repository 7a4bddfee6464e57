#pragma once

#include <vector>

namespace engine {

// A point of a curve: its value at a time, and the slopes (value per unit of time) with
// which the curve arrives at it and leaves it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A function of one float drawn through keyframes, as scene data writes curves. Between
// two keys the curve is the cubic Hermite spline given by their values and tangents (the
// leaving key's out-tangent, the arriving key's in-tangent), so flat tangents ease in and
// out and tangents equal to the chord's slope give a straight line. Before the first key
// and after the last the curve holds their values; an empty curve is 0 everywhere.
class Curve {
public:
    Curve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit Curve(std::vector<Keyframe> keys);

    // A straight line through two points, level beyond them.
    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
