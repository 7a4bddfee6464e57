#pragma once

// The step a brick place has reached, and the step every place of a wall's line has
// reached.
enum class TypeStateBrick {
    DISABLE = 0,
    UI = 1,
    SOLUTION = 2,
    SMEAR = 3,
    BRICK_FLY = 4,
    BRICK_PUTT = 5,
    BRICK_COMPLETE = 6,
};

inline constexpr int kBrickStateCount = 7;
