/*
 * Works out the bricks of a wall one course at a time. For each course, OpenStretches gives the
 * parts that no opening takes, and LayWall fills them with bricks ending at joints measured from
 * the wall's start. The joints do not start afresh after an opening, so the bond stays in step on
 * both sides of it.
 */
#include "content/plot/WallLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace content {
namespace {

// Shorter leftovers at a cut are dropped: mortar closes gaps that small.
constexpr float kShortestPiece = 0.08f;

// The stretches of a course between the openings it crosses, along the wall.
std::vector<std::pair<float, float>> OpenStretches(const WallPlan& wall, float length, float bottom,
                                                   float top) {
    std::vector<std::pair<float, float>> cuts;
    for (const WallOpening& o : wall.openings) {
        // The slack keeps an opening that merely touches a course, such as a sill level with its
        // top, from cutting it through rounding.
        if (o.bottom < top - 1e-3f && o.bottom + o.height > bottom + 1e-3f) {
            cuts.emplace_back(o.along - o.width * 0.5f, o.along + o.width * 0.5f);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::pair<float, float>> open;
    float from = 0.0f;
    for (const auto& [cutFrom, cutTo] : cuts) {
        if (cutFrom > from) open.emplace_back(from, cutFrom);
        // Openings may overlap, so a cut that ends inside an earlier one must not move the start
        // back.
        from = std::max(from, cutTo);
    }
    if (from < length) open.emplace_back(from, length);
    return open;
}

}  // namespace

std::vector<BrickPiece> LayWall(const WallPlan& wall, float height) {
    const float length = wall.Length();
    const glm::vec3 direction = wall.Direction();
    const float yaw = glm::degrees(std::atan2(-direction.z, direction.x));
    const int courses = static_cast<int>(std::round(height / kCourseHeight));
    std::vector<BrickPiece> pieces;
    for (int course = 0; course < courses; ++course) {
        const float bottom = static_cast<float>(course) * kCourseHeight;
        // Joints every brick length, shifted by half a brick on odd courses.
        const float shift = course % 2 == 1 ? kBrickLength * 0.5f : 0.0f;
        for (const auto& [from, to] : OpenStretches(wall, length, bottom, bottom + kCourseHeight)) {
            float at = from;
            while (to - at > kShortestPiece) {
                // The next joint after `at`. On an odd course from 0, floor(-0.5) + 1 = 0 gives
                // 0.3, a half brick; from 0.3 it gives 0.9. The 1e-3 counts a joint already
                // reached as passed, so rounding cannot yield an empty brick.
                const float joint =
                    shift + kBrickLength * (std::floor((at - shift) / kBrickLength + 1e-3f) + 1.0f);
                const float end = std::min(joint, to);
                if (end - at > kShortestPiece) {
                    const float middle = (at + end) * 0.5f;
                    pieces.push_back({wall.start + direction * middle +
                                          glm::vec3(0.0f, bottom + kCourseHeight * 0.5f, 0.0f),
                                      yaw, end - at, course});
                }
                at = end;
            }
        }
    }
    return pieces;
}

}  // namespace content
