#include "content/plot/HousePlan.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>

#include "content/models/Openings.h"
#include "content/models/PlotBase.h"

namespace content {
namespace {

static_assert(models::kOpeningDepth == kWallThickness, "frames fill the walls' depth");

// Openings of the sizes the window and door models fill, their edges on the half-brick
// grid where the wall allows, so the courses close round them cleanly.
WallOpening Door(float along) {
    return {OpeningKind::Door, along, 0.0f, models::kDoorWidth, models::kDoorHeight};
}
WallOpening Window(float along) {
    return {OpeningKind::Window, along, 0.9f, models::kWindowWidth, models::kWindowHeight};
}
WallOpening SmallWindow(float along) {
    return {OpeningKind::SmallWindow, along, 1.5f, models::kSmallWindowWidth,
            models::kSmallWindowHeight};
}

// Four walls round a `size` footprint: the front and back run its whole width, the sides
// fit between them.
HousePlan Walls(glm::vec2 size, float height, engine::Color bricks,
                std::array<std::vector<WallOpening>, 4> openings, glm::vec2 handLaid) {
    const float x = size.x * 0.5f - kWallThickness * 0.5f;
    const float z = size.y * 0.5f - kWallThickness * 0.5f;
    const float side = z - kWallThickness * 0.5f;
    const float y = models::kSlabThickness;
    HousePlan plan{.size = size,
                   .wallHeight = height,
                   .brickColor = bricks,
                   .handLaidWall = kFrontWall,
                   .handLaidFrom = handLaid.x,
                   .handLaidTo = handLaid.y};
    plan.walls = {
        {{-size.x * 0.5f, y, -z}, {size.x * 0.5f, y, -z}, std::move(openings[kFrontWall])},
        {{size.x * 0.5f, y, z}, {-size.x * 0.5f, y, z}, std::move(openings[kBackWall])},
        {{-x, y, side}, {-x, y, -side}, std::move(openings[kLeftWall])},
        {{x, y, -side}, {x, y, side}, std::move(openings[kRightWall])},
    };
    return plan;
}

}  // namespace

float WallPlan::Length() const {
    return glm::length(end - start);
}

glm::vec3 WallPlan::Direction() const {
    return glm::normalize(end - start);
}

glm::vec3 WallPlan::Outward() const {
    return glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), Direction());
}

float HousePlan::WallTop() const {
    return models::kSlabThickness + wallHeight;
}

const HousePlan& HousePlanOf(int variant) {
    // A red cottage, a taller sand-coloured house on a narrower footprint, and a long low
    // house of dark brown brick: a street of three different houses. The player lays the
    // stretch of the front wall beside the door, round its window.
    static const std::array<HousePlan, 3> kPlans = {
        Walls({7.2f, 5.4f}, 2.4f, {0.80f, 0.34f, 0.26f, 1.0f},
              {{{Window(1.5f), Door(3.6f), Window(5.7f)},
                {Window(2.1f), Window(5.1f)},
                {Window(2.5f)},
                {SmallWindow(2.5f)}}},
              {0.0f, 3.0f}),
        Walls({6.6f, 5.4f}, 2.7f, {0.93f, 0.76f, 0.48f, 1.0f},
              {{{Door(1.8f), Window(4.5f)},
                {Window(3.3f)},
                {SmallWindow(1.4f), SmallWindow(3.6f)},
                {Window(2.5f)}}},
              {3.0f, 6.6f}),
        Walls({7.8f, 4.8f}, 2.4f, {0.56f, 0.40f, 0.33f, 1.0f},
              {{{Window(1.5f), Door(3.9f), Window(6.3f)},
                {SmallWindow(2.4f), SmallWindow(5.4f)},
                {Window(2.2f)},
                {SmallWindow(2.2f)}}},
              {4.5f, 7.8f}),
    };
    return kPlans[static_cast<size_t>(std::abs(variant)) % kPlans.size()];
}

OpeningPose PoseOf(const WallPlan& wall, const WallOpening& opening) {
    const glm::vec3 outward = wall.Outward();
    const glm::vec3 at = wall.start + wall.Direction() * opening.along +
                         outward * (kWallThickness * 0.5f) + glm::vec3(0.0f, opening.bottom, 0.0f);
    return {at, glm::degrees(std::atan2(-outward.x, -outward.z))};
}

}  // namespace content
