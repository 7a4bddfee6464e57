#include "content/LevelTemplate.h"

#include <array>
#include <glm/vec3.hpp>
#include <string_view>

#include "content/PlotPhases.h"
#include "core/phases/BuildingManager.h"
#include "core/session/Land.h"
#include "core/session/Level.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/VirtualCamera.h"

namespace content {
namespace {

struct PlotData {
    std::string_view id;
    float x;  // along the street, metres
};

constexpr std::array kPlots{
    PlotData{"land_cottage", 0.0f},
    PlotData{"land_villa", 14.0f},
    PlotData{"land_manor", 28.0f},
};

// The finished street, seen from across the road: high and far enough back that every
// house stands in the narrow portrait picture.
constexpr glm::vec3 kStreetViewAt{14.0f, 26.0f, -52.0f};
constexpr glm::vec3 kStreetViewAim{14.0f, 1.5f, 0.0f};

engine::VirtualCamera& StreetView(engine::GameObject& root) {
    engine::GameObject& view = root.GetEngine().CreateObject("Street View", &root.GetTransform());
    view.GetTransform().SetLocalPosition(kStreetViewAt);
    view.GetTransform().LookAt(root.GetTransform().TransformPoint(kStreetViewAim));
    auto& camera = view.AddComponent<engine::VirtualCamera>();
    camera.SetPriority(0);
    return camera;
}

}  // namespace

int PlotCount() {
    return static_cast<int>(kPlots.size());
}

engine::Prefab LevelTemplate() {
    return {"Level", [](engine::GameObject& root) {
                auto& level = root.AddComponent<Level>();
                for (const PlotData& plot : kPlots) {
                    auto& object =
                        root.GetEngine().CreateObject(std::string(plot.id), &root.GetTransform());
                    object.GetTransform().SetLocalPosition({plot.x, 0.0f, 0.0f});
                    // Hidden until the level shows it, so that its building manager wakes
                    // only when the plot is first shown.
                    object.SetActive(false);
                    auto& land = object.AddComponent<Land>();
                    land._id = std::string(plot.id);
                    object.AddComponent<BuildingManager>();
                    BuildPlotPhases(object, static_cast<int>(level._lands.size()));
                    level._lands.push_back(&land);
                }
                level._streetView = &StreetView(root);
            }};
}

}  // namespace content
