#pragma once

#include "core/events/EventName.h"

// The names of the game's events on the bus, one constant per name, spelled exactly as the
// bus carries them (and as the trace shows them), so that a typo fails to compile. Each
// names what its event carries (see EventName.h); "Payload" marks an event whose listeners
// still unbox it by hand.
namespace EventNames {

template <class Kind>
using Name = MyUtilites::EventName<Kind>;
using MyUtilites::NoPayload;
using MyUtilites::Payload;

// The session and the plots' building managers.
inline constexpr Name<NoPayload> LEVEL_DID_LOAD = {"LEVEL_DID_LOAD"};
inline constexpr Name<Payload> ON_START_BUILD_MANAGER = {"ON_START_BUILD_MANAGER"};
inline constexpr Name<Payload> PRE_INIT_NEXT_BUILD_PHASE = {"PRE_INIT_NEXT_BUILD_PHASE"};
inline constexpr Name<Payload> ON_END_BUILD_MANAGER = {"ON_END_BUILD_MANAGER"};
inline constexpr Name<Payload> CLICK_NEXT_PHASE = {"CLICK_NEXT_PHASE"};
// The debug panel's clearing of the store, confirmed: the run restarts on an empty store.
inline constexpr Name<Payload> DEBUG_CLEAR_STORE = {"DEBUG_CLEAR_STORE"};

// Panels and buttons.
inline constexpr Name<NoPayload> CLICK_TAP_TO_START = {"CLICK_TAP_TO_START"};
inline constexpr Name<NoPayload> CLICK_TAP_TO_NEXT_LEVEL = {"CLICK_TAP_TO_NEXT_LEVEL"};
inline constexpr Name<NoPayload> CLICK_TAP_TO_RESTART = {"CLICK_TAP_TO_RESTART"};
inline constexpr Name<NoPayload> CLICK_TAP_TO_TRY_AGAIN = {"CLICK_TAP_TO_TRY_AGAIN"};

// Popups, selection menus and the choices made in them.
inline constexpr Name<Payload> SHOW_SELECT_POPUP = {"SHOW_SELECT_POPUP"};
inline constexpr Name<Payload> SHOW_SELECT_MENU = {"SHOW_SELECT_MENU"};
inline constexpr Name<NoPayload> SHOW_PANEL_UI_FOCUS = {"SHOW_PANEL_UI_FOCUS"};
inline constexpr Name<NoPayload> HIDE_PANEL_UI_FOCUS = {"HIDE_PANEL_UI_FOCUS"};
inline constexpr Name<Payload> SELECTED_PUTTY_KNIFE = {"SELECTED_PUTTY_KNIFE"};
inline constexpr Name<Payload> SELECTED_SCREWDRIVER = {"SELECTED_SCREWDRIVER"};
inline constexpr Name<Payload> SELECTED_COLOR = {"SELECTED_COLOR"};
inline constexpr Name<Payload> SELECTED_EXTERIOR = {"SELECTED_EXTERIOR"};
inline constexpr Name<Payload> SELECTED_INTERIOR = {"SELECTED_INTERIOR"};
inline constexpr Name<Payload> SELECTED_TREE = {"SELECTED_TREE"};

// Tutorial hints.
inline constexpr Name<NoPayload> SHOW_TUTOR_UI = {"SHOW_TUTOR_UI"};
inline constexpr Name<NoPayload> HIDE_TUTOR_UI = {"HIDE_TUTOR_UI"};

// Cameras and cursors.
inline constexpr Name<Payload> INIT_CAMERA_TARGET = {"INIT_CAMERA_TARGET"};
inline constexpr Name<Payload> JOYSTICK_GAME_CURSOR_ENABLE = {"JOYSTICK_GAME_CURSOR_ENABLE"};
inline constexpr Name<Payload> JOYSTICK_GAME_CURSOR_DISABLE = {"JOYSTICK_GAME_CURSOR_DISABLE"};

// Progress displays.
inline constexpr Name<Payload> ON_START_PROGRESS = {"ON_START_PROGRESS"};
inline constexpr Name<Payload> ON_START_COMPONENT = {"ON_START_COMPONENT"};
inline constexpr Name<float> CHANGE_PROGRESS_WATER = {"CHANGE_PROGRESS_WATER"};
inline constexpr Name<float> CHANGE_PROGRESS_CEMENT = {"CHANGE_PROGRESS_CEMENT"};
inline constexpr Name<float> CHANGE_PROGRESS_SOLUTION = {"CHANGE_PROGRESS_SOLUTION"};
inline constexpr Name<float> CHANGE_PROGRESS_WATER_BACK = {"CHANGE_PROGRESS_WATER_BACK"};

// Foundation mixing.
inline constexpr Name<NoPayload> WATER_FULL = {"WATER_FULL"};
inline constexpr Name<NoPayload> CEMENT_FULL = {"CEMENT_FULL"};
inline constexpr Name<NoPayload> START_ANIMATION_MIXER = {"START_ANIMATION_MIXER"};
inline constexpr Name<NoPayload> SOLUTION_COMPLETE = {"SOLUTION_COMPLETE"};

// Brick walls and the house.
inline constexpr Name<NoPayload> COMPLETE_UI_ALL_BRICK = {"COMPLETE_UI_ALL_BRICK"};
inline constexpr Name<NoPayload> COMPLETE_SOLUTION_ALL_PLANE_BRICK = {
    "COMPLETE_SOLUTION_ALL_PLANE_BRICK"};
inline constexpr Name<Payload> COMPLETE_IN_STAGE_ALL_SMEAR_SOLUTION = {
    "COMPLETE_IN_STAGE_ALL_SMEAR_SOLUTION"};
inline constexpr Name<NoPayload> BRICK_IN_STAGE_ALL_PUTT = {"BRICK_IN_STAGE_ALL_PUTT"};
inline constexpr Name<Payload> BRICK_IN_STAGE_ALL_TOOK_ALIGNED = {
    "BRICK_IN_STAGE_ALL_TOOK_ALIGNED"};
inline constexpr Name<Payload> COMPLETE_SMEAR_SOLUTION = {"COMPLETE_SMEAR_SOLUTION"};
inline constexpr Name<NoPayload> ON_COMPLETE_WALLS_FULL_ANIMATION = {
    "ON_COMPLETE_WALLS_FULL_ANIMATION"};
inline constexpr Name<Payload> ON_COMPLETE_WALL = {"ON_COMPLETE_WALL"};

// Roof.
inline constexpr Name<NoPayload> PAINTER_ROOF_INIT = {"PAINTER_ROOF_INIT"};
inline constexpr Name<Payload> TOOL_ROOF_RAY_HIT_UPDATE = {"TOOL_ROOF_RAY_HIT_UPDATE"};
inline constexpr Name<Payload> ROOF_PIECE_COMPLETE = {"ROOF_PIECE_COMPLETE"};
inline constexpr Name<Payload> ROOF_PAINT_COMPLETE = {"ROOF_PAINT_COMPLETE"};

// Fence.
inline constexpr Name<Payload> FENCE_MANAGER_INITED = {"FENCE_MANAGER_INITED"};
inline constexpr Name<Payload> FENCE_COMPLETE = {"FENCE_COMPLETE"};
inline constexpr Name<Payload> FENCE_COMPOSITE_COMPLETE = {"FENCE_COMPOSITE_COMPLETE"};
inline constexpr Name<Payload> FENCE_FULL_COMPLETE = {"FENCE_FULL_COMPLETE"};

// Remote configuration.
inline constexpr Name<Payload> OSTREL_FETCHED_CONFIG = {"OSTREL_FETCHED_CONFIG"};

}  // namespace EventNames
