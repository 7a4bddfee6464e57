#pragma once

#include <glm/vec3.hpp>

class BasePointCuriosity;
class CustomGameCursor;

namespace engine {
class GameObject;
class VirtualCamera;
}  // namespace engine

namespace content {

class PlotBuilder;

// What a cursor phase steers and films: the tool, dragged by the finger within its area,
// and a view that trails it.
struct CursorRig {
    CustomGameCursor* cursor = nullptr;
    BasePointCuriosity* curiosity = nullptr;
    engine::VirtualCamera* camera = nullptr;
};

// Where the tool starts, the half-extents of the ground it may cover around `areaCentre`,
// and where the view stands relative to the tool (plot space, all of it).
struct CursorRigSettings {
    const char* name = "Tool";
    glm::vec3 start{0.0f};
    glm::vec3 areaCentre{0.0f};
    glm::vec3 areaHalfSize{1.0f};
    glm::vec3 viewOffset{0.0f, 8.0f, -6.0f};
    // How far the tool reaches round its middle: the trigger it touches things with.
    float reach = 0.35f;
};

// A tool drawn by `model` under `phase` (so it shows while its phase runs), with a kinematic
// body and a trigger sphere, and its view. The caller marks the tool for what it touches.
CursorRig MakeCursorRig(PlotBuilder& build, engine::GameObject& phase,
                        const CursorRigSettings& settings,
                        engine::GameObject& (*model)(engine::GameObject&));

}  // namespace content
