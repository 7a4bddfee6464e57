/*
 * Tests the roof tool alone, without a phase around it. While the pointer is down it casts a ray
 * straight down each frame and keeps the result, and when the pointer is up the last result stays.
 * It sends its report on every frame in both states.
 */
#include <gtest/gtest.h>

#include "platform/engine/physics/MeshCollider.h"
#include "tests/construction/RoofRig.h"

namespace roof_test {
namespace {

// A 4 x 4 surface at the height of the ground under the tool, on the roof's layer or not.
class RoofToolTest : public RoofRig {
protected:
    engine::MeshCollider& Surface(const std::string& name, int layer, float height) {
        engine::GameObject& object = engine->CreateObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition({0.0f, height, -3.0f});
        const auto mesh = engine::PlaneMesh({4.0f, 4.0f});
        auto& collider = object.AddComponent<engine::MeshCollider>();
        collider.SetMesh(mesh->Vertices(), mesh->Triangles(), mesh->Uv());
        return collider;
    }

    // Leaves the pointer down, so frames run after it still count as held.
    void Press() {
        engine->GetInput().QueuePointerDown({270.0f, 500.0f});
        Frames(1, kFrame);
    }
};

TEST_F(RoofToolTest, HeldItFindsTheRoofStraightBelowAndKeepsTheHitWhenLifted) {
    const auto& roof = Surface("Roof", kRoofLayer, 0.5f);
    // It lies between the tool at height 2 and the roof at 0.5, so a ray that ignored layers would
    // stop here.
    Surface("Above, but not roof", engine::Layers::kDefault, 1.0f);
    EXPECT_FALSE(tool->LastHit().has_value());
    Frames(1, kFrame);
    EXPECT_FALSE(tool->LastHit().has_value()) << "nothing is cast while the finger is up";

    Press();
    ASSERT_TRUE(tool->LastHit().has_value());
    EXPECT_EQ(tool->LastHit()->collider, &roof);
    EXPECT_NEAR(tool->LastHit()->point.y, 0.5f, 1e-5f);
    EXPECT_NEAR(tool->LastHit()->textureCoord.x, 0.5f, 1e-5f);

    engine->GetInput().QueuePointerUp({270.0f, 500.0f});
    // Far beyond the roof's edge at x 2, so a new cast would find nothing.
    tool->GetTransform().SetPosition({9.0f, 2.0f, -3.0f});
    Frames(2, kFrame);
    ASSERT_TRUE(tool->LastHit().has_value()) << "the last hit stays while the finger is up";
    EXPECT_EQ(tool->LastHit()->collider, &roof);

    Press();
    EXPECT_FALSE(tool->LastHit().has_value()) << "held off the roof: no hit";
}

TEST_F(RoofToolTest, ItReportsItselfEveryFrameHeldOrNot) {
    const int before = events->Count("TOOL_ROOF_RAY_HIT_UPDATE");
    Frames(3, kFrame);
    Press();
    // Three frames with the pointer up and one with it down.
    EXPECT_EQ(events->Count("TOOL_ROOF_RAY_HIT_UPDATE"), before + 4);
    EXPECT_EQ(events->heard.back().second, tool);
}

TEST_F(RoofToolTest, ItsModelPopsUpToFullSize) {
    // Any size but 0 and 1, so that Init's reset to zero is visible.
    tool->_cursor->GetTransform().SetLocalScale(glm::vec3(0.4f));
    tool->Init();
    EXPECT_EQ(tool->_cursor->GetTransform().LocalScale(), glm::vec3(0.0f));
    // The division is cut to whole frames, and the two extra ones carry the animation past its
    // end.
    Frames(static_cast<int>(tool->_timeScaleAnimation / kFrame) + 2, kFrame);
    EXPECT_EQ(tool->_cursor->GetTransform().LocalScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace roof_test
