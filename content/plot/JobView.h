#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Engine;
class VirtualCamera;
}  // namespace engine

namespace content {

class PlotBuilder;

// What a job's view takes in, and from where: the box of its work in plot space (the middle
// of its ground, the half-extents along x and z, how high the work stands), the compass
// turn of the view (0 looks along +z, from the street; 90 along +x, from the left of the
// plot) and how steeply it looks down, in degrees.
struct JobFrame {
    glm::vec3 centre{0.0f};
    glm::vec2 halfSize{1.0f};
    float height = 0.0f;
    float yaw = 0.0f;
    float pitch = 60.0f;
    // The share of the screen's width and height kept clear round the box on every side.
    float margin = 0.06f;
};

// Where the camera of `frame` stands: the nearest place, on the line through the box's
// middle along the view's direction, from which the whole box lies on the screen of every
// phone shape the game is framed for, with the margin to spare.
glm::vec3 JobViewPosition(const JobFrame& frame);
// The point that view looks at.
glm::vec3 JobViewAim(const JobFrame& frame);

// How much a tutorial hand beside the job is scaled so that it reads on the screen as the
// hands beside the mortar rig do, whose view is about 5 m away.
float HintScale(const JobFrame& frame);

// A view of the plot that frames `frame`.
engine::VirtualCamera& JobView(PlotBuilder& build, const std::string& name, const JobFrame& frame);

// Passing into and out of the views named `viewName` (one on every plot), the camera's way
// bows up by `rise` metres, over the house standing between that view and the others; at
// the default blend's pace.
void RiseOnTheWayToAndFrom(engine::Engine& engine, const std::string& viewName, float rise);

}  // namespace content
