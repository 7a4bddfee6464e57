#include "content/plot/JobView.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

#include "content/Lens.h"
#include "content/plot/PlotBuilder.h"
#include "platform/engine/Engine.h"

namespace content {
namespace {

// The screens a job is framed for, as height over width: the portrait phone the window
// opens as (540 x 1170) and a tall one (1080 x 2400).
constexpr float kPhoneShapes[] = {1170.0f / 540.0f, 2400.0f / 1080.0f};
// The range searched for the view's distance, and how closely, in metres.
constexpr float kNearest = 0.5f;
constexpr float kFarthest = 200.0f;
constexpr float kDistanceStep = 0.01f;

glm::vec3 Direction(const JobFrame& frame) {
    const float yaw = glm::radians(frame.yaw);
    const float pitch = glm::radians(frame.pitch);
    return {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

// Whether every corner of the box is on a screen of `shape` seen from `eye` along
// `forward`, inside the margin.
bool BoxInView(const JobFrame& frame, const glm::vec3& eye, const glm::vec3& forward, float shape) {
    const float vertical = std::tan(glm::radians(AspectToFieldOfView().Evaluate(shape)) * 0.5f);
    const float horizontal = vertical / shape;
    const float limit = 1.0f - 2.0f * frame.margin;
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), forward));
    const glm::vec3 up = glm::cross(forward, right);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p =
            frame.centre + glm::vec3((corner & 1 ? 1.0f : -1.0f) * frame.halfSize.x,
                                     corner & 2 ? frame.height : 0.0f,
                                     (corner & 4 ? 1.0f : -1.0f) * frame.halfSize.y);
        const glm::vec3 seen = p - eye;
        const float depth = glm::dot(seen, forward);
        if (depth <= 0.0f) return false;
        if (std::abs(glm::dot(seen, right)) > limit * horizontal * depth) return false;
        if (std::abs(glm::dot(seen, up)) > limit * vertical * depth) return false;
    }
    return true;
}

}  // namespace

glm::vec3 JobViewAim(const JobFrame& frame) {
    return frame.centre + glm::vec3(0.0f, frame.height * 0.5f, 0.0f);
}

glm::vec3 JobViewPosition(const JobFrame& frame) {
    const glm::vec3 forward = Direction(frame);
    const glm::vec3 aim = JobViewAim(frame);
    const auto fits = [&](float distance) {
        return std::all_of(std::begin(kPhoneShapes), std::end(kPhoneShapes), [&](float shape) {
            return BoxInView(frame, aim - forward * distance, forward, shape);
        });
    };
    // Moving back only ever brings more of the box into view: halve the range until the
    // nearest distance that fits is known closely enough.
    float inside = kFarthest;
    float outside = kNearest;
    while (inside - outside > kDistanceStep) {
        const float middle = 0.5f * (inside + outside);
        (fits(middle) ? inside : outside) = middle;
    }
    return aim - forward * inside;
}

float HintScale(const JobFrame& frame) {
    constexpr float kHandDrawnFor = 5.0f;
    return std::max(1.0f, glm::length(JobViewPosition(frame) - JobViewAim(frame)) / kHandDrawnFor);
}

engine::VirtualCamera& JobView(PlotBuilder& build, const std::string& name, const JobFrame& frame) {
    return build.View(name, JobViewPosition(frame), JobViewAim(frame));
}

void RiseOnTheWayToAndFrom(engine::Engine& engine, const std::string& viewName, float rise) {
    engine::CameraSystem& cameras = engine.Cameras();
    std::vector<engine::CustomBlend> blends = cameras.CustomBlends();
    // Every plot asks; the first adds them for the street.
    if (std::any_of(blends.begin(), blends.end(),
                    [&](const engine::CustomBlend& b) { return b.to == viewName; }))
        return;
    engine::CameraBlend rising = cameras.DefaultBlend();
    rising.rise = rise;
    const std::string any(engine::kAnyCamera);
    blends.push_back({any, viewName, rising});
    blends.push_back({viewName, any, rising});
    cameras.SetCustomBlends(std::move(blends));
}

}  // namespace content
