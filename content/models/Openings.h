#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/render/Color.h"

namespace content::models {

// The window-and-door styles a house can take.
enum class OpeningStyle {
    Classic,  // white frames with cross bars, a white panelled door with a brass knob
    Cottage,  // wooden frames with green shutters, a plank door with iron hinges
    Modern,   // slim dark frames with one big pane, a dark door with a glass strip
    Seaside,  // pale blue frames with white shutters, a sea-blue panelled door
    Plain,    // bare timber frames: the builder's stand-ins before a style is chosen
};

// What tells the styles apart: the colours of their frames and of their accents (shutters,
// knobs, hinges), and whether their windows have cross bars and shutters. Menus draw their
// pictures from the same.
struct OpeningLook {
    engine::Color frame;
    engine::Color accent;
    bool crossBars;
    bool shutters;
};
OpeningLook LookOf(OpeningStyle style);

// Sizes of the openings the models fill (width, height), in metres: whole bricks and
// courses, so that the walls close round them; and the depth of their frames, the walls'
// thickness, so that a frame sits flush with both faces of its wall.
inline constexpr float kWindowWidth = 1.2f;
inline constexpr float kWindowHeight = 1.2f;
inline constexpr float kSmallWindowWidth = 0.6f;
inline constexpr float kSmallWindowHeight = 0.6f;
inline constexpr float kDoorWidth = 1.2f;
inline constexpr float kDoorHeight = 2.1f;
inline constexpr float kOpeningDepth = 0.2f;

// A window filling its opening, centred on the origin in the x-y plane (the middle of the
// wall), facing -z (outwards); its sill and shutters lie on the wall's outer face.
engine::GameObject& WindowModel(engine::GameObject& parent, OpeningStyle style);
engine::GameObject& SmallWindowModel(engine::GameObject& parent, OpeningStyle style);
// A door filling its opening, standing on the origin (the bottom middle of the opening, in
// the middle of the wall), facing -z; its step lies on the ground outside.
engine::GameObject& DoorModel(engine::GameObject& parent, OpeningStyle style);

}  // namespace content::models
