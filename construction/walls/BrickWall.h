#pragma once

#include "construction/walls/TypeStateBrick.h"

class Brick;
class HitFeedback;

// What a brick place asks of the wall it lies in: the step its open line is at, telling it
// that the place has stepped on, and the wall's answer to a pass of the tool.
class BrickWall {
public:
    virtual TypeStateBrick CurrentState() const = 0;
    virtual void CheckStateCurrentLineBricks(Brick* sender) = 0;
    // None when the wall plays no feedback.
    virtual HitFeedback* Feedback() const = 0;

protected:
    ~BrickWall() = default;
};
