/*
 * Chooses a window style on each plot, lets the pieces settle, and compares their rendered bounds
 * with the openings in the house plan. ChooseStyle prepares the plot, and the test then walks the
 * plan's walls and openings and matches each with one piece by position on the ground. Matched
 * pieces are taken off a list, so a missing piece shows as an empty opening and a surplus one is
 * left over at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <utility>
#include <vector>

#include "construction/interior/HouseExteriorSelect.h"
#include "construction/interior/HouseSkin.h"
#include "content/PlotPhases.h"
#include "content/models/PlotBase.h"
#include "content/plot/HousePlan.h"
#include "core/phases/BuildingManager.h"
#include "core/session/Land.h"
#include "platform/engine/render/MeshRenderer.h"
#include "tests/support/GameFixture.h"
#include "ui/popups/ItemSelectWindows.h"

namespace content {
namespace {

// Every plot's windows and door, once a style is chosen and they have flown in, fill the
// openings of its house plan: one piece to an opening, covering the gap, as deep as the wall
// and centred in it, the door standing on the slab.
class HouseOpeningsTest : public testing_support::GameFixture {
protected:
    // The plot of `variant`, its phases idle, with the windows' style chosen.
    HouseExteriorSelect& ChooseStyle(int variant) {
        engine::GameObject& plot = engine->CreateObject("Plot " + std::to_string(variant));
        plot.SetActive(false);
        plot.AddComponent<Land>()._id = "plot" + std::to_string(variant);
        // The manager is disabled before activation so that it does not run the phases. The style
        // selection is then started by hand.
        plot.AddComponent<BuildingManager>().SetEnabled(false);
        BuildPlotPhases(plot, variant);
        plot.SetActive(true);
        auto* select = plot.GetComponentInChildren<HouseExteriorSelect>(true);
        select->Init(PhaseCallback());
        // The cast is unchecked, so the last item of this list has to be a window style.
        select->OnSelected(*static_cast<ItemSelectWindows*>(select->_dataAssets._items.back()));
        // The pieces need these frames to fly in. Measured sooner, they could still be on their
        // way.
        Frames(600);
        return *select;
    }

    // The span of `bounds` along a world axis (walls run along x or z, either way), and the
    // coordinate of `point` on the same axis.
    static std::pair<float, float> Span(const engine::Bounds& bounds, glm::vec3 axis) {
        return {Coordinate(bounds.min, axis), Coordinate(bounds.max, axis)};
    }
    static float Coordinate(glm::vec3 point, glm::vec3 axis) {
        // Taking the absolute axis keeps the lower bound first. For a wall running along -x,
        // bounds from 2 to 3 would otherwise come out as -2 and -3, in reverse order.
        return glm::dot(point, glm::abs(axis));
    }

    static engine::Bounds BoundsOf(const engine::GameObject& skin) {
        const auto renderers = skin.GetComponentsInChildren<engine::MeshRenderer>();
        // Starting from the first renderer needs no placeholder values, but the skin must have at
        // least one active renderer.
        engine::Bounds all = renderers.front()->WorldBounds();
        for (const engine::MeshRenderer* renderer : renderers) {
            const engine::Bounds b = renderer->WorldBounds();
            all.min = glm::min(all.min, b.min);
            all.max = glm::max(all.max, b.max);
        }
        return all;
    }
};

TEST_F(HouseOpeningsTest, EveryOpeningOfEveryPlotTakesOneWindowOrDoorThatFillsIt) {
    constexpr float kEps = 1e-3f;
    for (int variant = 0; variant < 3; ++variant) {
        HouseExteriorSelect& select = ChooseStyle(variant);
        const HousePlan& plan = HousePlanOf(variant);
        std::vector<const engine::Transform*> unused(select._objects.begin(),
                                                     select._objects.end());
        for (const WallPlan& wall : plan.walls) {
            for (const WallOpening& gap : wall.openings) {
                const std::string where =
                    "plot " + std::to_string(variant) + ", opening at " + std::to_string(gap.along);
                // With a wall starting at the origin along x, a gap at 2 with bottom 0.9 and
                // height 1.2 has its middle at (2, 1.5, 0). The plot is left at the origin, so
                // plan positions can be compared with world positions.
                const glm::vec3 middle = wall.start + wall.Direction() * gap.along +
                                         glm::vec3(0, gap.bottom + gap.height * 0.5f, 0);
                const auto piece =
                    std::find_if(unused.begin(), unused.end(), [&](const engine::Transform* t) {
                        const glm::vec3 at = t->Position();
                        // Height is left out of the match, and a piece must stand nearer than half
                        // the gap's width to the middle.
                        return glm::distance(glm::vec2(at.x, at.z), glm::vec2(middle.x, middle.z)) <
                               gap.width * 0.5f;
                    });
                ASSERT_NE(piece, unused.end()) << where << " stands empty";
                const HouseSkin& skin = *(*piece)->GetGameObject().GetComponent<HouseSkin>();
                // The skin is fetched before this, because erasing makes the iterator invalid.
                unused.erase(piece);
                ASSERT_NE(skin._skin, nullptr) << where;
                EXPECT_FALSE(skin._defaultSkin->ActiveSelf()) << where;
                const engine::Bounds b = BoundsOf(*skin._skin);

                const auto [from, to] = Span(b, wall.Direction());
                const float centre = Coordinate(middle, wall.Direction());
                // A gap 1 wide centred at 2 needs a piece from at most 1.501 to at least 2.499.
                // The piece may be wider, but not narrower.
                EXPECT_LE(from, centre - gap.width * 0.5f + kEps) << where;
                EXPECT_GE(to, centre + gap.width * 0.5f - kEps) << where;
                // These are the lower and higher coordinates, so on a wall facing the negative way
                // the first is the outside face. The checks treat both faces alike.
                const auto [inner, outer] = Span(b, wall.Outward());
                const float line = Coordinate(middle, wall.Outward());
                EXPECT_LE(inner, line - kWallThickness * 0.5f + kEps) << where << ": not flush";
                EXPECT_GE(outer, line + kWallThickness * 0.5f - kEps) << where << ": not flush";
                // Opening heights count from the top of the slab, so its thickness is added to
                // compare them with world heights.
                EXPECT_LE(b.min.y, models::kSlabThickness + gap.bottom + kEps) << where;
                EXPECT_GE(b.max.y, models::kSlabThickness + gap.bottom + gap.height - kEps)
                    << where;
                // A window may reach below its opening, but a door's lower edge must match the
                // slab's top in both directions.
                if (gap.kind == OpeningKind::Door) {
                    EXPECT_NEAR(b.min.y, models::kSlabThickness, kEps) << where << ": off the slab";
                }
            }
        }
        EXPECT_TRUE(unused.empty()) << "plot " << variant << " has pieces in no opening";
    }
}

}  // namespace
}  // namespace content
