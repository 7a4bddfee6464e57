#pragma once

#include <glm/vec3.hpp>

#include "content/plot/JobView.h"

class BasePointCuriosity;
class CustomGameCursor;

namespace engine {
class GameObject;
class VirtualCamera;
}  // namespace engine

namespace content {

class PlotBuilder;

// What a cursor phase steers and films: the tool, dragged by the finger within its area,
// and a view that never turns, so that a slide of the finger does the same from the job's
// start to its end. The view holds still over the whole job or, for a job too large to
// show at once, trails the tool; then `curiosity` is the point it trails.
struct CursorRig {
    CustomGameCursor* cursor = nullptr;
    BasePointCuriosity* curiosity = nullptr;
    engine::VirtualCamera* camera = nullptr;
};

// Where the tool starts, the half-extents of the ground it may cover around `areaCentre`
// (plot space, all of it), and what the view takes in.
struct CursorRigSettings {
    const char* name = "Tool";
    glm::vec3 start{0.0f};
    glm::vec3 areaCentre{0.0f};
    glm::vec3 areaHalfSize{1.0f};
    JobFrame view{};
    // The view keeps `view` round the tool as it moves (the frame's centre is then the
    // tool's place, relative to it), instead of holding still.
    bool trailTool = false;
    // How far the tool reaches round its middle: the trigger it touches things with.
    float reach = 0.35f;
};

// A tool drawn by `model` under `phase` (so it shows while its phase runs), with a kinematic
// body and a trigger sphere, and its view. The caller marks the tool for what it touches.
CursorRig MakeCursorRig(PlotBuilder& build, engine::GameObject& phase,
                        const CursorRigSettings& settings,
                        engine::GameObject& (*model)(engine::GameObject&));

}  // namespace content
