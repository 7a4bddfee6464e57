#pragma once

#include <cmath>

// To the nearest integer, halves to the even one: 5.5 reads 6, 4.5 reads 4.
inline float RoundHalfEven(float value) {
    // The default floating-point rounding mode rounds halves to even.
    return std::nearbyint(value);
}
