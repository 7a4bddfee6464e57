#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "construction/house/FinalView.h"
#include "content/PlotPhases.h"
#include "content/plot/Job.h"
#include "content/plot/Jobs.h"
#include "content/plot/PlotBuilder.h"
#include "core/phases/BuildPhase.h"
#include "core/phases/BuildingManager.h"
#include "core/session/Land.h"
#include "tests/support/GameFixture.h"

namespace content {
namespace {

class PlotJobsTest : public testing_support::GameFixture {
protected:
    engine::GameObject& Plot(const std::string& id) {
        engine::GameObject& plot = engine->CreateObject(id);
        plot.SetActive(false);
        plot.AddComponent<Land>()._id = id;
        plot.AddComponent<BuildingManager>();
        return plot;
    }

    static std::vector<std::string> Names(const std::vector<BuildPhase*>& phases) {
        std::vector<std::string> names;
        for (const BuildPhase* phase : phases)
            names.push_back(phase->GetGameObject().Name());
        return names;
    }
};

// Every job adds at least one top-level phase, the plot builder hands the building manager
// the jobs' phases in the list's order, and the fly-past is the plot's last phase.
TEST_F(PlotJobsTest, EachJobAddsItsPhasesInTheListsOrderAndTheFlyPastEndsThePlot) {
    for (int variant = 0; variant < 3; ++variant) {
        engine::GameObject& byHand = Plot("by_hand_" + std::to_string(variant));
        PlotBuilder build(byHand);
        PlotSoFar soFar{.build = build, .variant = variant, .site = models::PlotBase(byHand)};
        for (const Job& job : PlotJobs()) {
            const size_t before = soFar.phases.size();
            job.build(soFar);
            EXPECT_GT(soFar.phases.size(), before) << job.name << " on plot " << variant;
        }

        engine::GameObject& built = Plot("built_" + std::to_string(variant));
        BuildPlotPhases(built, variant);
        const std::vector<BuildPhase*>& phases = built.GetComponent<BuildingManager>()->_phases;
        EXPECT_EQ(Names(phases), Names(soFar.phases)) << "plot " << variant;
        ASSERT_FALSE(phases.empty());
        EXPECT_NE(dynamic_cast<FinalView*>(phases.back()), nullptr) << "plot " << variant;
    }
}

// What the jobs ask of the scene fits together: no layer is named twice or given two names,
// and no two models a plot may remember share a name (a plot restores its choice by name).
TEST_F(PlotJobsTest, TheJobsLayersAndRememberedModelsAreEachNamedOnce) {
    std::map<int, std::string> layers;
    std::set<std::string> layerNames;
    std::set<std::string> models;
    size_t remembered = 0;
    for (const Job& job : PlotJobs()) {
        if (job.needs == nullptr) continue;
        const JobNeeds needs = job.needs();
        for (const NamedLayer& layer : needs.layers) {
            EXPECT_TRUE(layers.emplace(layer.index, layer.name).second)
                << job.name << " names layer " << layer.index << " again";
            EXPECT_TRUE(layerNames.emplace(layer.name).second) << job.name << ": " << layer.name;
        }
        for (const engine::Prefab& model : needs.catalogue) {
            EXPECT_TRUE(model) << job.name << ": " << model.name;
            EXPECT_TRUE(models.insert(model.name).second) << job.name << ": " << model.name;
            ++remembered;
        }
    }
    EXPECT_FALSE(layers.empty());
    EXPECT_GT(remembered, 0u);
}

}  // namespace
}  // namespace content
