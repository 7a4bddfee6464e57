#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "construction/door/DoorCoat.h"
#include "core/session/Land.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"
#include "platform/engine/render/Shaders.h"
#include "platform/engine/render/StillMerge.h"
#include "tests/support/GameFixture.h"

namespace {

// A door's coat of 1 x 2 m in 4 x 8 cells on plot "land_test", facing -z (towards the street)
// from 1 m up: its local +y is the world's -z, its local z the world's up.
class DoorPaintTest : public testing_support::GameFixture {
protected:
    DoorCoat& Coat(const std::string& plotId = "land_test") {
        engine::GameObject& plot = engine->CreateObject(plotId);
        plot.AddComponent<Land>()._id = plotId;
        engine::GameObject& object = engine->CreateObject("Door Coat", &plot.GetTransform());
        object.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        object.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMesh(engine::PlaneMesh({1.0f, 2.0f}));
        renderer.SetSharedMaterial(std::make_shared<engine::Material>(
            std::string(engine::shaders::kStandard), "Door Coat"));
        auto& coat = object.AddComponent<DoorCoat>();
        coat._size = {1.0f, 2.0f};
        coat._cells = {4, 8};
        coat._brushRadius = 0.2f;
        coat._renderer = &renderer;
        Frames(1);
        return coat;
    }

    // A ray from 3 m before the door's face (the street side) at `at` on the door's plane.
    static engine::Ray FromStreet(const glm::vec3& at) {
        return {at + glm::vec3(0.0f, 0.0f, -3.0f), {0.0f, 0.0f, 1.0f}};
    }
};

// A coat that was never finished shows nothing until primed; a ray from the street meets it
// where it points and one from inside the house never; painting counts each cell once.
TEST_F(DoorPaintTest, ThePrimedCoatIsPaintedWhereTheRayMeetsItsFrontAndCountsEachCellOnce) {
    DoorCoat& coat = Coat();
    EXPECT_FALSE(coat._renderer->Enabled()) << "a door never painted shows no coat";
    coat.Prime();
    EXPECT_TRUE(coat._renderer->Enabled());
    EXPECT_EQ(coat.Covered(), 0.0f);

    const std::optional<glm::vec2> middle = coat.PointAlong(FromStreet({0.0f, 1.0f, 0.0f}));
    ASSERT_TRUE(middle.has_value());
    EXPECT_NEAR(middle->x, 0.5f, 1e-4f);
    EXPECT_NEAR(middle->y, 0.5f, 1e-4f);
    // Up the door is up the texture; the street's right is the door's right as seen.
    const std::optional<glm::vec2> high = coat.PointAlong(FromStreet({0.25f, 1.5f, 0.0f}));
    ASSERT_TRUE(high.has_value());
    EXPECT_NEAR(high->x, 0.75f, 1e-4f);
    EXPECT_NEAR(high->y, 0.75f, 1e-4f);
    const glm::vec3 back = coat.WorldOf(*high);
    EXPECT_NEAR(glm::distance(back, glm::vec3(0.25f, 1.5f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_FALSE(coat.PointAlong({{0.0f, 1.0f, 3.0f}, {0.0f, 0.0f, -1.0f}}).has_value())
        << "painted through the door from inside the house";
    EXPECT_FALSE(coat.PointAlong(FromStreet({0.8f, 1.0f, 0.0f})).has_value()) << "beside it";

    coat.SetBrush({1.0f, 0.0f, 0.0f, 1.0f});
    // The brush's 0.2 m reaches the middles of the four cells round the door's middle (each
    // 0.25 x 0.25 m, their middles 0.18 m away), and a second stroke there counts none again.
    EXPECT_EQ(coat.PaintAt(*middle), 4);
    EXPECT_EQ(coat.PaintAt(*middle), 0);
    EXPECT_FLOAT_EQ(coat.Covered(), 4.0f / 32.0f);
}

// The guide's way: always a bare cell, nearest first, until the coat is covered.
TEST_F(DoorPaintTest, TheNearestBareCellLeadsTheBrushUntilTheCoatIsCovered) {
    DoorCoat& coat = Coat();
    coat.Prime();
    glm::vec3 from(0.0f, 0.0f, -1.0f);
    int strokes = 0;
    while (const std::optional<glm::vec3> bare = coat.NearestBare(from)) {
        ASSERT_LT(++strokes, 33) << "a stroke on a bare cell's middle painted nothing";
        const std::optional<glm::vec2> at = coat.PointAlong(FromStreet(*bare));
        ASSERT_TRUE(at.has_value());
        EXPECT_GT(coat.PaintAt(*at), 0);
        from = *bare;
    }
    EXPECT_FLOAT_EQ(coat.Covered(), 1.0f);
}

// The finished colour is the plot's: a coat built again for the plot (a relaunch) shows it,
// whole, and another plot's coat does not.
TEST_F(DoorPaintTest, TheFinishedColourIsStoredWithThePlotAndShownOnItsNextLaunch) {
    DoorCoat& coat = Coat();
    coat.Prime();
    coat.SetBrush({0.2f, 0.4f, 0.6f, 1.0f});
    coat.Finish();
    EXPECT_FLOAT_EQ(coat.Covered(), 1.0f);
    EXPECT_EQ(store->GetInt("land_test" + std::string(DoorCoat::kColorKey)), 0x336699);

    DoorCoat& again = Coat();
    EXPECT_TRUE(again._renderer->Enabled());
    EXPECT_FLOAT_EQ(again.Covered(), 1.0f);
    const auto* material = again._renderer->SharedMaterial().get();
    ASSERT_NE(material, nullptr);
    ASSERT_NE(material->MainTexture(), nullptr);
    const engine::Color shown = material->MainTexture()->GetPixel(3, 5);
    EXPECT_NEAR(shown.r, 0.2f, 0.01f);
    EXPECT_NEAR(shown.g, 0.4f, 0.01f);
    EXPECT_NEAR(shown.b, 0.6f, 0.01f);

    EXPECT_FALSE(Coat("land_other")._renderer->Enabled());
}

// A finished plot's still parts merge into a few meshes with their colours baked into the
// vertices: the painted coat, a texture on a material of its own, keeps its colour through
// the merge, drawn whole by the merged mesh in place of its own renderer.
TEST_F(DoorPaintTest, APaintedCoatKeepsItsColourWhenTheFinishedPlotMerges) {
    store->SetInt("land_test" + std::string(DoorCoat::kColorKey), 0x336699);
    DoorCoat& coat = Coat();
    engine::GameObject& plot = coat.GetTransform().Root().GetGameObject();
    const engine::GameObject& merged = engine::MergeStill(plot, "Finished Plot");
    Frames(1);

    EXPECT_FALSE(coat._renderer->Enabled()) << "the coat is drawn twice";
    const engine::MeshRenderer* drawn = nullptr;
    for (const engine::MeshRenderer* renderer : merged.GetComponents<engine::MeshRenderer>()) {
        if (renderer->Enabled() && renderer->SharedMaterial() != nullptr &&
            renderer->SharedMaterial()->MainTexture() != nullptr)
            drawn = renderer;
    }
    ASSERT_NE(drawn, nullptr) << "the merge lost the coat's paint";
    const engine::Color shown = drawn->SharedMaterial()->MainTexture()->GetPixel(3, 5);
    EXPECT_NEAR(shown.r, 0.2f, 0.01f);
    EXPECT_NEAR(shown.g, 0.4f, 0.01f);
    EXPECT_NEAR(shown.b, 0.6f, 0.01f);
    const engine::Mesh& mesh = *drawn->SharedMesh();
    ASSERT_FALSE(mesh.Uv().empty());
    const auto [lowU, highU] =
        std::minmax_element(mesh.Uv().begin(), mesh.Uv().end(),
                            [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x; });
    EXPECT_FLOAT_EQ(highU->x - lowU->x, 1.0f) << "the merged mesh does not span the paint";
    for (const engine::Color& tint : mesh.Colors())
        EXPECT_EQ(tint, engine::Color(1.0f)) << "the paint is tinted";
}

}  // namespace
