/*
 * Builds complete plots and checks their finished yard in two ways: by geometry and by when it
 * shows. The geometry test samples the fenced ground on a fine grid and compares each point with
 * the lawn's triangles, the bed and the footprints of the jobs' work, all in plot space. The other
 * two tests watch the active flags of the yard and of the site remains, once on a plot restored
 * from saves and once while the garden jobs are ended one by one. Plots are built inactive, so
 * that ids and saves can be set before anything starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "content/PlotPhases.h"
#include "content/models/Lawn.h"
#include "content/models/ModelCache.h"
#include "content/plot/Yard.h"
#include "core/phases/BuildingManager.h"
#include "core/session/Land.h"
#include "garden/TileGrass.h"
#include "garden/TileTree.h"
#include "platform/engine/render/MeshRenderer.h"
#include "tests/support/GameFixture.h"

namespace content {
namespace {

using models::GroundRect;

// Each plot's finished yard: its lawn and flower bed cover the ground inside the fence that
// no job covers, without lying over what the jobs laid; it shows on a plot restored with the
// garden done, and comes in, popping up, when the garden is finished in play.
class FinishedYardTest : public testing_support::GameFixture {
protected:
    engine::GameObject& Plot(int variant) {
        engine::GameObject& plot = engine->CreateObject("Plot " + std::to_string(variant));
        // Plots stand 14 apart along x, variant 2 at x = 28, so the three that the geometry test
        // keeps alive together do not share one spot. Measurements are taken back into plot space,
        // where this offset drops out.
        plot.GetTransform().SetLocalPosition({14.0f * static_cast<float>(variant), 0.0f, 0.0f});
        plot.SetActive(false);
        plot.AddComponent<Land>()._id = "plot" + std::to_string(variant);
        plot.AddComponent<BuildingManager>();
        BuildPlotPhases(plot, variant);
        return plot;
    }

    static engine::GameObject& Part(const engine::GameObject& plot, const std::string& path) {
        engine::Transform* part = plot.GetTransform().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part->GetGameObject();
    }
    static engine::GameObject& Yard(const engine::GameObject& plot, int variant) {
        return Part(plot, "Props/" + YardOfPlot(variant).name);
    }
    // What is left of the building site: mounds and stones, the stakes and their line.
    static bool SiteShows(const engine::GameObject& plot) {
        // This reads each object's own flag, so the answer does not depend on whether the plot
        // above it is active. The two parts must agree, which lets one value stand for both.
        const bool spoil = Part(plot, "Plot Base/Site Spoil").ActiveSelf();
        EXPECT_EQ(Part(plot, "Plot Base/Site Stakes").ActiveSelf(), spoil);
        return spoil;
    }

    // Where the renderers under `object` lie on the ground, in plot space.
    static GroundRect Footprint(const engine::GameObject& plot, const engine::GameObject& object) {
        // The rectangle starts inside out, so the first renderer sets both corners. An object
        // without renderers leaves it that way.
        GroundRect footprint{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (const auto* renderer : object.GetComponentsInChildren<engine::MeshRenderer>(true)) {
            // Converting just two corners of the box is enough because the plot is moved but not
            // turned or scaled. In the resulting rectangle, y holds the plot's z.
            const engine::Bounds b = renderer->WorldBounds();
            const glm::vec3 min = plot.GetTransform().InverseTransformPoint(b.min);
            const glm::vec3 max = plot.GetTransform().InverseTransformPoint(b.max);
            footprint.min = glm::min(footprint.min, glm::vec2(min.x, min.z));
            footprint.max = glm::max(footprint.max, glm::vec2(max.x, max.z));
        }
        return footprint;
    }

    // The top faces of the yard's short grass, as triangles in plot space (x, z).
    std::vector<std::array<glm::vec2, 3>> LawnTop(const engine::GameObject& plot, int variant) {
        const auto& grass = models::ModelCache::Of(*engine).GetMaterials().grass;
        std::vector<std::array<glm::vec2, 3>> triangles;
        for (const auto* renderer :
             Yard(plot, variant).GetComponentsInChildren<engine::MeshRenderer>(true)) {
            // The lawn is recognised by its material, so other parts of the yard, such as the
            // flowers, must not use the same one if they have faces at lawn height.
            if (renderer->SharedMaterial() != grass) continue;
            const engine::Mesh& mesh = *renderer->SharedMesh();
            const auto& v = mesh.Vertices();
            const auto& t = mesh.Triangles();
            for (size_t i = 0; i + 2 < t.size(); i += 3) {
                std::array<glm::vec2, 3> corners;
                bool top = true;
                for (size_t k = 0; k < 3; ++k) {
                    const glm::vec3 at = plot.GetTransform().InverseTransformPoint(
                        renderer->GetTransform().TransformPoint(v[t[i + k]]));
                    // All three corners must lie within 0.001 of the lawn's height. A side face
                    // has corners lower down and is dropped, since seen from above it would cover
                    // no ground.
                    top = top && std::abs(at.y - models::kLawnHeight) < 1e-3f;
                    corners[k] = {at.x, at.z};
                }
                if (top) triangles.push_back(corners);
            }
        }
        return triangles;
    }

    static bool Inside(const std::array<glm::vec2, 3>& t, glm::vec2 p) {
        // The sign tells on which side of the line from a to b the point c lies. For the corners
        // (0,0), (1,0), (0,1) and the point (0.25,0.25) the three values are 0.25, 0.5 and 0.25,
        // all of one sign, so the point is inside.
        const auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
            return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        };
        const float d0 = side(t[0], t[1], p), d1 = side(t[1], t[2], p), d2 = side(t[2], t[0], p);
        constexpr float kOnEdge = 1e-6f;
        // Both signs are accepted because the corners may run either way round. The small
        // tolerance keeps a point on an edge shared by two triangles from falling between them.
        return (d0 >= -kOnEdge && d1 >= -kOnEdge && d2 >= -kOnEdge) ||
               (d0 <= kOnEdge && d1 <= kOnEdge && d2 <= kOnEdge);
    }

    // A negative amount shrinks the rectangle: 0 to 1 becomes -0.01 to 1.01 when grown by 0.01,
    // and 0.01 to 0.99 when grown by -0.01.
    static GroundRect Grown(GroundRect rect, float by) { return {rect.min - by, rect.max + by}; }
};

TEST_F(FinishedYardTest, LawnAndBedCoverTheOpenGroundInsideTheFenceAndNothingTheJobsLaid) {
    constexpr float kStep = 0.05f;
    constexpr float kEdge = 0.01f;
    for (int variant = 0; variant < 3; ++variant) {
        engine::GameObject& plot = Plot(variant);
        const YardPlan& plan = YardOfPlot(variant);
        struct Laid {
            const char* what;
            GroundRect footprint;
        };
        // The order matters for the path, which is read below as laid[1].
        const Laid laid[] = {
            {"slab", Footprint(plot, Part(plot, "Plot Base/Site Slab"))},
            {"path", Footprint(plot, Part(plot, "Props/Path Done"))},
            {"terrace", Footprint(plot, Part(plot, "Props/Terrace Done"))},
            {"mowed lawn", Footprint(plot, Part(plot, "Props/Lawn"))},
            {"tree hole", Footprint(plot, Part(plot, "Phases/Tree/Hole"))},
        };
        const GroundRect bed =
            Footprint(plot, Part(plot, "Props/" + plan.name + "/" + plan.bed.name));
        const auto lawn = LawnTop(plot, variant);
        ASSERT_FALSE(lawn.empty()) << "plot " << variant;
        EXPECT_LT(bed.max.x, laid[1].footprint.min.x)
            << "plot " << variant << ": bed not left of the path";

        std::vector<std::string> faults;
        // Samples sit in the middle of their grid cells, at 0.025, 0.075 and so on from the
        // fence's inner edge, so none starts on the border itself.
        for (float x = plan.inside.min.x + 0.5f * kStep; x < plan.inside.max.x; x += kStep) {
            for (float z = plan.inside.min.y + 0.5f * kStep; z < plan.inside.max.y; z += kStep) {
                const glm::vec2 p(x, z);
                const bool green = Grown(bed, kEdge).Contains(p) ||
                                   std::any_of(lawn.begin(), lawn.end(),
                                               [p](const auto& t) { return Inside(t, p); });
                // Ground counts as covered up to 0.01 beyond a job's footprint, but as overlapped
                // only from 0.01 inside it. A point in that narrow band along an edge fails
                // neither check, so small gaps and laps are tolerated.
                const auto under = std::find_if(
                    std::begin(laid), std::end(laid),
                    [&](const Laid& l) { return Grown(l.footprint, kEdge).Contains(p); });
                const auto over = std::find_if(
                    std::begin(laid), std::end(laid),
                    [&](const Laid& l) { return Grown(l.footprint, -kEdge).Contains(p); });
                if (!green && under == std::end(laid)) {
                    faults.push_back("bare ground at " + std::to_string(x) + ", " +
                                     std::to_string(z));
                }
                if (green && over != std::end(laid)) {
                    faults.push_back(std::string("yard over the ") + over->what + " at " +
                                     std::to_string(x) + ", " + std::to_string(z));
                }
                // Such a point is also green and has been recorded just above. This second entry
                // tells that the bed, and not the lawn, is what lies there.
                if (Grown(bed, -kEdge).Contains(p) && over != std::end(laid)) {
                    faults.push_back(std::string("bed over the ") + over->what);
                }
            }
        }
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(faults.empty())
            << "plot " << variant << ": " << faults.size() << " faults, first " << faults.front();
    }
}

// The top-level phases saved done, in order, up to and including the one named `last`.
void SaveDoneThrough(engine::GameObject& plot, const std::string& last) {
    // The loop relies on _phases being in playing order, since it stops right after the named
    // phase. A name that is not found fails the test after every phase has been saved.
    for (BuildPhase* phase : plot.GetComponent<BuildingManager>()->_phases) {
        phase->CompleteSaverPhase()->Save();
        if (phase->GetGameObject().Name() == last) return;
    }
    FAIL() << "no phase " << last;
}

TEST_F(FinishedYardTest, ARestoredPlotShowsTheYardOnceItsGardenIsDoneAndTheSiteBefore) {
    struct Case {
        const char* doneThrough;
        bool finished;
    };
    // The lawn alone does not finish the garden, the tree does, and later phases must keep the
    // yard shown. The null case saves nothing at all.
    const Case cases[] = {{nullptr, false}, {"Lawn", false}, {"Tree", true}, {"Interior", true}};
    for (int variant = 0; variant < 3; ++variant) {
        for (const Case& c : cases) {
            const std::string what = "plot " + std::to_string(variant) + " done through " +
                                     (c.doneThrough != nullptr ? c.doneThrough : "nothing");
            engine::GameObject& plot = Plot(variant);
            // Each case gets an id of its own, such as plot0Lawn or plot0Tree, so that it does not
            // share one with an earlier case. This has to come before saving and activation.
            plot.GetComponent<Land>()->_id += c.doneThrough != nullptr ? c.doneThrough : "";
            if (c.doneThrough != nullptr) SaveDoneThrough(plot, c.doneThrough);
            plot.SetActive(true);
            Frames(1);
            EXPECT_EQ(Yard(plot, variant).ActiveSelf(), c.finished) << what;
            EXPECT_EQ(SiteShows(plot), !c.finished) << what;
            engine->Destroy(plot);
            Frames(1);
        }
    }
}

TEST_F(FinishedYardTest, FinishingTheGardenInPlayClearsTheSiteAndPopsTheBedUp) {
    engine::GameObject& plot = Plot(1);
    // With the manager switched off, no phase is started by it, and the test alone decides which
    // job begins and ends.
    plot.GetComponent<BuildingManager>()->SetEnabled(false);
    plot.SetActive(true);
    engine::GameObject& yard = Yard(plot, 1);
    const std::string bed = YardOfPlot(1).bed.name;
    // The bed's name occurs twice in the path, once for the bed and once as the start of its
    // flowers' name.
    const engine::Transform& flowers = *yard.GetTransform().Find(bed + "/" + bed + " Flowers");
    for (BuildPhase* job :
         std::initializer_list<BuildPhase*>{plot.GetComponentInChildren<TileGrass>(true),
                                            plot.GetComponentInChildren<TileTree>(true)}) {
        // This runs before each job, so on the second round it shows that ending the grass job
        // alone neither brings the yard nor clears the site.
        EXPECT_FALSE(yard.ActiveSelf()) << "the yard came before the garden was done";
        EXPECT_TRUE(SiteShows(plot));
        job->Init(PhaseCallback());
        Frames(30);
        // The job is ended directly instead of being played through.
        job->EndPhase(job);
    }
    EXPECT_TRUE(yard.ActiveInHierarchy());
    EXPECT_FALSE(SiteShows(plot));
    // No frame has run since the last job ended, so the flowers must already be at zero scale when
    // the yard appears. Otherwise they would flash at full size before growing.
    EXPECT_EQ(flowers.LocalScale(), glm::vec3(0.0f)) << "the flowers are there before they pop up";
    Frames(150);
    EXPECT_EQ(flowers.LocalScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace content
