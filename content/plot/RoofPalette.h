#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/render/Color.h"

namespace content {

// A roof colour the player may choose: its colour, and its swatch's sprite name (the same
// colour as "#rrggbb", which the menu's button paints).
struct RoofColour {
    std::string_view swatch;
    engine::Color color;
};

// Every roof colour of the street: warm and cool, light and dark, each one that a house of
// pale walls wears well.
inline constexpr std::array kRoofColours{
    RoofColour{"swatch#c8463a", {0.784f, 0.275f, 0.227f, 1.0f}},  // brick red
    RoofColour{"swatch#3f6fb5", {0.247f, 0.435f, 0.710f, 1.0f}},  // slate blue
    RoofColour{"swatch#3c8d5a", {0.235f, 0.553f, 0.353f, 1.0f}},  // forest green
    RoofColour{"swatch#f2b632", {0.949f, 0.714f, 0.196f, 1.0f}},  // sunflower
    RoofColour{"swatch#4a4e5a", {0.290f, 0.306f, 0.353f, 1.0f}},  // charcoal
    RoofColour{"swatch#d9793d", {0.851f, 0.475f, 0.239f, 1.0f}},  // terracotta
    RoofColour{"swatch#8a63b8", {0.541f, 0.388f, 0.722f, 1.0f}},  // lavender
    RoofColour{"swatch#2a9d9a", {0.165f, 0.616f, 0.604f, 1.0f}},  // teal
};

// The six colours plot `variant` offers, in menu order: each plot of a street begins at
// another place in the palette, so neighbours are offered different first picks.
std::vector<RoofColour> RoofColoursOffered(int variant);

}  // namespace content
