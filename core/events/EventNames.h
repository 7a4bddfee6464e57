#pragma once

#include <string_view>

// The names of the game's events on the bus, one constant per name, spelled exactly as the
// bus carries them (and as the trace shows them), so that a typo fails to compile.
namespace EventNames {

// Popups, selection menus and the choices made in them.
inline constexpr std::string_view SHOW_SELECT_POPUP = "SHOW_SELECT_POPUP";
inline constexpr std::string_view SHOW_SELECT_MENU = "SHOW_SELECT_MENU";
inline constexpr std::string_view SELECTED_COLOR = "SELECTED_COLOR";
inline constexpr std::string_view SELECTED_EXTERIOR = "SELECTED_EXTERIOR";
inline constexpr std::string_view SELECTED_INTERIOR = "SELECTED_INTERIOR";

// Roof.
inline constexpr std::string_view PAINTER_ROOF_INIT = "PAINTER_ROOF_INIT";
inline constexpr std::string_view TOOL_ROOF_RAY_HIT_UPDATE = "TOOL_ROOF_RAY_HIT_UPDATE";
inline constexpr std::string_view ROOF_PIECE_COMPLETE = "ROOF_PIECE_COMPLETE";
inline constexpr std::string_view ROOF_PAINT_COMPLETE = "ROOF_PAINT_COMPLETE";

// Fence.
inline constexpr std::string_view FENCE_MANAGER_INITED = "FENCE_MANAGER_INITED";
inline constexpr std::string_view FENCE_COMPLETE = "FENCE_COMPLETE";
inline constexpr std::string_view FENCE_COMPOSITE_COMPLETE = "FENCE_COMPOSITE_COMPLETE";
inline constexpr std::string_view FENCE_FULL_COMPLETE = "FENCE_FULL_COMPLETE";

// Garden.
inline constexpr std::string_view SELECTED_TREE = "SELECTED_TREE";
}  // namespace EventNames
