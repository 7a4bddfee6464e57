#pragma once

#include <string_view>

// The names of the game's events on the bus, one constant per name, spelled exactly as the
// bus carries them (and as the trace shows them), so that a typo fails to compile.
namespace EventNames {

// The session and the plots' building managers.
inline constexpr std::string_view LEVEL_DID_LOAD = "LEVEL_DID_LOAD";
inline constexpr std::string_view ON_START_BUILD_MANAGER = "ON_START_BUILD_MANAGER";
inline constexpr std::string_view PRE_INIT_NEXT_BUILD_PHASE = "PRE_INIT_NEXT_BUILD_PHASE";
inline constexpr std::string_view ON_END_BUILD_MANAGER = "ON_END_BUILD_MANAGER";
inline constexpr std::string_view CLICK_NEXT_PHASE = "CLICK_NEXT_PHASE";
// The debug panel's clearing of the store, confirmed: the run restarts on an empty store.
inline constexpr std::string_view DEBUG_CLEAR_STORE = "DEBUG_CLEAR_STORE";

// Panels and buttons.
inline constexpr std::string_view CLICK_TAP_TO_START = "CLICK_TAP_TO_START";
inline constexpr std::string_view CLICK_TAP_TO_NEXT_LEVEL = "CLICK_TAP_TO_NEXT_LEVEL";
inline constexpr std::string_view CLICK_TAP_TO_RESTART = "CLICK_TAP_TO_RESTART";
inline constexpr std::string_view CLICK_TAP_TO_TRY_AGAIN = "CLICK_TAP_TO_TRY_AGAIN";

// Popups, selection menus and the choices made in them.
inline constexpr std::string_view SHOW_SELECT_POPUP = "SHOW_SELECT_POPUP";
inline constexpr std::string_view SHOW_SELECT_MENU = "SHOW_SELECT_MENU";
inline constexpr std::string_view SHOW_PANEL_UI_FOCUS = "SHOW_PANEL_UI_FOCUS";
inline constexpr std::string_view HIDE_PANEL_UI_FOCUS = "HIDE_PANEL_UI_FOCUS";
inline constexpr std::string_view SELECTED_PUTTY_KNIFE = "SELECTED_PUTTY_KNIFE";
inline constexpr std::string_view SELECTED_SCREWDRIVER = "SELECTED_SCREWDRIVER";
inline constexpr std::string_view SELECTED_COLOR = "SELECTED_COLOR";
inline constexpr std::string_view SELECTED_EXTERIOR = "SELECTED_EXTERIOR";
inline constexpr std::string_view SELECTED_INTERIOR = "SELECTED_INTERIOR";
inline constexpr std::string_view SELECTED_TREE = "SELECTED_TREE";

// Tutorial hints.
inline constexpr std::string_view SHOW_TUTOR_UI = "SHOW_TUTOR_UI";
inline constexpr std::string_view HIDE_TUTOR_UI = "HIDE_TUTOR_UI";

// Cameras and cursors.
inline constexpr std::string_view INIT_CAMERA_TARGET = "INIT_CAMERA_TARGET";
inline constexpr std::string_view JOYSTICK_GAME_CURSOR_ENABLE = "JOYSTICK_GAME_CURSOR_ENABLE";
inline constexpr std::string_view JOYSTICK_GAME_CURSOR_DISABLE = "JOYSTICK_GAME_CURSOR_DISABLE";

// Progress displays.
inline constexpr std::string_view ON_START_PROGRESS = "ON_START_PROGRESS";
inline constexpr std::string_view ON_START_COMPONENT = "ON_START_COMPONENT";
inline constexpr std::string_view CHANGE_PROGRESS_WATER = "CHANGE_PROGRESS_WATER";
inline constexpr std::string_view CHANGE_PROGRESS_CEMENT = "CHANGE_PROGRESS_CEMENT";
inline constexpr std::string_view CHANGE_PROGRESS_SOLUTION = "CHANGE_PROGRESS_SOLUTION";
inline constexpr std::string_view CHANGE_PROGRESS_WATER_BACK = "CHANGE_PROGRESS_WATER_BACK";

// Foundation mixing.
inline constexpr std::string_view WATER_FULL = "WATER_FULL";
inline constexpr std::string_view CEMENT_FULL = "CEMENT_FULL";
inline constexpr std::string_view START_ANIMATION_MIXER = "START_ANIMATION_MIXER";
inline constexpr std::string_view SOLUTION_COMPLETE = "SOLUTION_COMPLETE";

// Brick walls and the house.
inline constexpr std::string_view COMPLETE_UI_ALL_BRICK = "COMPLETE_UI_ALL_BRICK";
inline constexpr std::string_view COMPLETE_SOLUTION_ALL_PLANE_BRICK =
    "COMPLETE_SOLUTION_ALL_PLANE_BRICK";
inline constexpr std::string_view COMPLETE_IN_STAGE_ALL_SMEAR_SOLUTION =
    "COMPLETE_IN_STAGE_ALL_SMEAR_SOLUTION";
inline constexpr std::string_view BRICK_IN_STAGE_ALL_PUTT = "BRICK_IN_STAGE_ALL_PUTT";
inline constexpr std::string_view BRICK_IN_STAGE_ALL_TOOK_ALIGNED =
    "BRICK_IN_STAGE_ALL_TOOK_ALIGNED";
inline constexpr std::string_view COMPLETE_SMEAR_SOLUTION = "COMPLETE_SMEAR_SOLUTION";
inline constexpr std::string_view ON_COMPLETE_WALLS_FULL_ANIMATION =
    "ON_COMPLETE_WALLS_FULL_ANIMATION";
inline constexpr std::string_view ON_COMPLETE_WALL = "ON_COMPLETE_WALL";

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

// Remote configuration.
inline constexpr std::string_view OSTREL_FETCHED_CONFIG = "OSTREL_FETCHED_CONFIG";

}  // namespace EventNames
