#pragma once

#include <string_view>
#include <vector>

#include "content/models/PlotBase.h"
#include "content/plot/SettledParts.h"
#include "platform/engine/Prefab.h"

class BuildPhase;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

class PlotBuilder;

// A plot as its jobs build it, in the street's order: each job adds its top-level phases and
// leaves what the jobs after it build on.
struct PlotSoFar {
    PlotBuilder& build;
    // Picks among the layouts so that neighbouring plots differ.
    int variant;
    models::PlotBaseParts site;
    // The plot's top-level phases so far, in the order they are built.
    std::vector<BuildPhase*> phases{};
    // The house as it stands, moving or restored, its roof, windows and doors: what the
    // interior lifts open.
    std::vector<engine::Transform*> houseParts{};
    // The phases that leave something on the ground, which the finished yard's lawn goes round.
    std::vector<BuildPhase*> laid{};
    // What the house closes in, which nobody sees once the plot is finished.
    std::vector<engine::GameObject*> closedIn{};
    // What the phases leave as it stays once each is built.
    std::vector<SettledParts> settled{};
};

// A physics layer that a job's ray casts look for by name.
struct NamedLayer {
    int index;
    std::string_view name;
};

// What a job needs of the game's scene before any plot is built.
struct JobNeeds {
    std::vector<NamedLayer> layers{};
    // The models a plot may remember by name (a chosen style, piece or tree).
    std::vector<engine::Prefab> catalogue{};
};

// One job of a plot: how it adds its phases to a plot, and what it needs of the scene.
struct Job {
    std::string_view name;
    void (*build)(PlotSoFar& plot);
    // Null: the job needs nothing of the scene.
    JobNeeds (*needs)() = nullptr;
};

}  // namespace content
