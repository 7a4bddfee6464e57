#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "content/plot/HousePlan.h"

// How a wall's bricks lie: courses of a brick's height in running bond (every other course
// shifted by half a brick), cut round the wall's openings.
namespace content {

inline constexpr float kBrickLength = 0.6f;
inline constexpr float kCourseHeight = 0.3f;

struct BrickPiece {
    glm::vec3 centre{0.0f};  // plot space
    float yaw = 0.0f;        // degrees about the vertical: the brick's length along the wall
    float length = kBrickLength;
    int course = 0;
};

// Every brick of `wall`, course by course from the bottom, each course from the wall's start.
std::vector<BrickPiece> LayWall(const WallPlan& wall, float height);

}  // namespace content
