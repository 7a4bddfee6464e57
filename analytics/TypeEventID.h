#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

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
    DOOR_PAINT = 23,
};

// The analytics key of each phase identifier, one entry per value in the order of the
// values: a value's key is the entry at its index, which the build checks.
inline constexpr std::pair<TypeEventID, std::string_view> kTypeEventIDKeys[] = {
    {TypeEventID::EMPTY, ""},
    {TypeEventID::FLOOR_HOUSE, "floor_house"},
    {TypeEventID::SIDE_WALK, "side_walk"},
    {TypeEventID::WALL_1, "wall_1"},
    {TypeEventID::WALL_2, "wall_2"},
    {TypeEventID::WALL_3, "wall_3"},
    {TypeEventID::WALL_4, "wall_4"},
    {TypeEventID::TILE_TREE, "tile_tree"},
    {TypeEventID::GRASS, "grass"},
    {TypeEventID::ROOF_MIDDLE, "roof_middle"},
    {TypeEventID::ROOF, "roof"},
    {TypeEventID::ROOF_PAINT, "roof_paint"},
    {TypeEventID::CEMENT, "cement"},
    {TypeEventID::WATER, "water"},
    {TypeEventID::MIXER, "mixer"},
    {TypeEventID::EXTERIOR_SELECT, "window_select"},
    {TypeEventID::TREE, "tree"},
    {TypeEventID::FENCE, "fence"},
    {TypeEventID::INTERIOR_1, "interior_1"},
    {TypeEventID::INTERIOR_2, "interior_2"},
    {TypeEventID::INTERIOR_3, "interior_3"},
    {TypeEventID::INTERIOR_4, "interior_4"},
    {TypeEventID::FOUNDATION, "foundation"},
    {TypeEventID::DOOR_PAINT, "door_paint"},
};

static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(kTypeEventIDKeys); ++i) {
            if (static_cast<std::size_t>(kTypeEventIDKeys[i].first) != i) return false;
        }
        return true;
    }(),
    "kTypeEventIDKeys must list every TypeEventID once, in the order of their values");

// The analytics key of `id`; none for a number outside the enumeration.
constexpr std::optional<std::string_view> AnalyticsKeyOf(TypeEventID id) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= std::size(kTypeEventIDKeys)) return std::nullopt;
    return kTypeEventIDKeys[index].second;
}
