#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "construction/roof/PlaneRoof.h"
#include "construction/roof/RoofStage.h"
#include "construction/roof/ToolRoof.h"
#include "core/phases/FingerGuide.h"
#include "core/phases/LivePhase.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/support/JobScene.h"

namespace {

using testing_support::JobScene;
using testing_support::kPhone;

// The roof's assembly from its test scene, its pin ready under the finger.
class RoofPin {
public:
    RoofPin() : scene("roof", kPhone) {
        if (!scene.Started()) return;
        scene.Until(
            [this] {
                stage = LiveComponent<RoofStage>();
                const auto* handler = LiveComponent<BuildPhaseCursor>();
                cursor = handler != nullptr ? dynamic_cast<CustomGameCursor*>(handler->_cursor)
                                            : nullptr;
                return stage != nullptr && cursor != nullptr && cursor->Handling();
            },
            20.0f);
        // The view settles on the roof.
        scene.Seconds(2.0f);
    }
    bool Ready() const { return stage != nullptr && cursor != nullptr; }
    glm::vec3 Pin() const { return cursor->GetTransform().Position(); }
    // The finger's slide that carries the pin by `world` over the ground.
    glm::vec2 SlideFor(const glm::vec3& world) {
        const engine::Transform& view = scene.Engine().Cameras().MainCamera()->GetTransform();
        return DragPixelsFor(world, view.Right(), view.Forward(), cursor->_sence);
    }
    static glm::vec3 GhostMiddle(const PlaneRoof& piece) {
        const engine::BoxCollider& ghost = *piece._collider;
        return ghost.GetTransform().TransformPoint(ghost.Center());
    }

    JobScene scene;
    RoofStage* stage = nullptr;
    CustomGameCursor* cursor = nullptr;
};

// A ghost beside the pin's column, a hand's breadth off on screen, is taken: the pin need not
// pass over it exactly.
TEST(RoofPinTest, TakesAPieceWithinAForgivingReachOfThePin) {
    RoofPin roof;
    ASSERT_TRUE(roof.Ready());
    // The nearest ghost along the roof's length, and a spot short of it by the beside-distance.
    constexpr float kBeside = 0.6f;
    const PlaneRoof* nearest = nullptr;
    for (const PlaneRoof* piece : roof.stage->_planes) {
        if (!piece->_collider->Enabled()) continue;
        const float apart = std::abs(RoofPin::GhostMiddle(*piece).x - roof.Pin().x);
        if (apart > kBeside + 0.2f &&
            (nearest == nullptr ||
             apart < std::abs(RoofPin::GhostMiddle(*nearest).x - roof.Pin().x)))
            nearest = piece;
    }
    ASSERT_NE(nearest, nullptr);
    const float toward = RoofPin::GhostMiddle(*nearest).x > roof.Pin().x ? 1.0f : -1.0f;
    const float stop = RoofPin::GhostMiddle(*nearest).x - toward * kBeside;
    const glm::vec2 at{0.5f * static_cast<float>(kPhone.width),
                       0.4f * static_cast<float>(kPhone.height)};
    roof.scene.Slide(roof.cursor->GetTransform(), at,
                     roof.SlideFor({stop - roof.Pin().x, 0.0f, 0.0f}));
    ASSERT_NEAR(roof.Pin().x, stop, 0.1f) << "the pin went elsewhere";
    roof.scene.Step(3);
    EXPECT_FALSE(nearest->_collider->Enabled())
        << "a ghost " << kBeside << " beside the pin is not taken";
}

// A slide against the roof's edge leans the pin on past it, while the cursor stays on the
// edge; let go, the pin settles back onto it.
TEST(RoofPinTest, PushedAgainstTheEdgeThePinLeansOnAndSettlesBack) {
    RoofPin roof;
    ASSERT_TRUE(roof.Ready());
    const ToolRoof& tool = *roof.cursor->GetComponent<ToolRoof>();
    const engine::Transform& look = tool._cursor->GetTransform();
    const float edge = roof.cursor->_anchorBoundsMouseController->Position().z -
                       roof.cursor->_boundsMouseController.z;
    const glm::vec2 at{0.5f * static_cast<float>(kPhone.width),
                       0.4f * static_cast<float>(kPhone.height)};
    // Twice as far as the edge: the second half of the slide only pushes.
    const glm::vec2 slide = roof.SlideFor({0.0f, 0.0f, 2.0f * (edge - roof.Pin().z)});
    const float restAbove = look.Position().z - roof.Pin().z;
    engine::Input& input = roof.scene.Input();
    input.QueuePointerDown(at);
    roof.scene.Step(2);
    for (int i = 1; i <= 20; ++i) {
        input.QueuePointerMove(at + slide * (static_cast<float>(i) / 20.0f));
        roof.scene.Step();
    }
    EXPECT_NEAR(roof.Pin().z, edge, 1e-3f) << "the cursor left its area";
    EXPECT_LT(look.Position().z - restAbove, edge - 0.1f) << "the pin does not answer the push";
    input.QueuePointerUp(at + slide);
    roof.scene.Seconds(0.6f);
    EXPECT_NEAR(look.Position().z - restAbove, edge, 0.01f) << "the pin stays leaning";
}

}  // namespace
