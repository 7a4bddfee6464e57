#pragma once

// The roof's stages, in the order they are built. A label for content and reports: no
// mechanic branches on it.
enum class TypeRoofStages {
    DOWN_BEAM = 0,
    TOP_BEAM = 1,
    MAIN_BEAM = 2,
    PLANES_MIDLE = 3,
    SITE_PLANE = 4,
    SHINGLES = 5,
    RIDGE = 6,
    PAINT = 7,
    DONE = 8,
};
