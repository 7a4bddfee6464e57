#pragma once

namespace engine {
class Transform;
}

// Offered by what fills the in-game progress bar: the point in the world over which the bar
// is placed. It travels as the object payload of "ON_START_PROGRESS".
class IPointProgressBar {
public:
    virtual ~IPointProgressBar() = default;
    // Null when there is no point to follow; the bar then stays where it is.
    virtual engine::Transform* PointProgressBar() const = 0;

protected:
    IPointProgressBar() = default;
    IPointProgressBar(const IPointProgressBar&) = default;
    IPointProgressBar& operator=(const IPointProgressBar&) = default;
};
