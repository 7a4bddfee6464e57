#pragma once

// The analytics identifier of a build phase; EMPTY phases send no phase events.
enum class TypeEventID {
    EMPTY = 0,
    FLOOR_HOUSE = 1,
    SIDE_WALK = 2,
    WALL_1 = 3,
    WALL_2 = 4,
    WALL_3 = 5,
    WALL_4 = 6,
    TILE_TREE = 7,
    GRASS = 8,
    ROOF_MIDDLE = 9,
    ROOF = 10,
    ROOF_PAINT = 11,
    CEMENT = 12,
    WATER = 13,
    MIXER = 14,
    EXTERIOR_SELECT = 15,
    TREE = 16,
    FENCE = 17,
    INTERIOR_1 = 18,
    INTERIOR_2 = 19,
    INTERIOR_3 = 20,
    INTERIOR_4 = 21,
    FOUNDATION = 22,
};
