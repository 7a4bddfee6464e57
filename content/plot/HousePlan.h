#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/render/Color.h"

// The brick house of each plot: its walls, where their openings are, how tall it stands and
// what its bricks look like. Everything that is built on or into the house (roof, windows
// and doors, floor, furniture) takes its measures from here. Plot space: the slab's top
// centre is (0, kSlabThickness, 0); the front faces -z, towards the street.
namespace content {

enum class OpeningKind { Window, SmallWindow, Door };

// A gap in a wall: centred `along` metres from the wall's start, `width` wide, from
// `bottom` to `bottom + height` above the slab's top.
struct WallOpening {
    OpeningKind kind = OpeningKind::Window;
    float along = 0.0f;
    float bottom = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// One wall: its centre line from `start` to `end` at slab-top height; its outside is to
// the right of that direction seen from above (up × direction).
struct WallPlan {
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    std::vector<WallOpening> openings{};

    float Length() const;
    glm::vec3 Direction() const;
    glm::vec3 Outward() const;
};

// Where an opening sits: the bottom middle of its gap on the wall's outer face, and the
// turn about the vertical (degrees) that makes a model facing -z face out of the wall.
struct OpeningPose {
    glm::vec3 bottomMiddle{0.0f};
    float yaw = 0.0f;
};

struct HousePlan {
    // Outer size along x and z; the walls stand inside it.
    glm::vec2 size{0.0f};
    float wallHeight = 0.0f;
    engine::Color brickColor{1.0f};
    // front, back, left and right, in that order.
    std::vector<WallPlan> walls{};
    // The stretch of wall laid by hand, from `handLaidFrom` to `handLaidTo` metres along
    // `handLaidWall` (bricks whose middle lies in it); the rest rises by itself.
    int handLaidWall = 0;
    float handLaidFrom = 0.0f;
    float handLaidTo = 0.0f;

    // The top of the walls, where the roof sits, in plot space.
    float WallTop() const;
};

inline constexpr int kFrontWall = 0;
inline constexpr int kBackWall = 1;
inline constexpr int kLeftWall = 2;
inline constexpr int kRightWall = 3;
inline constexpr float kWallThickness = 0.2f;

// The house of plot `variant` (0, 1 or 2; others repeat them).
const HousePlan& HousePlanOf(int variant);
OpeningPose PoseOf(const WallPlan& wall, const WallOpening& opening);

}  // namespace content
