/*
 * Checks two scene helpers: a view that drops onto the surface below it, and a component that
 * moves one transform under another. The hit view casts against a named layer and moves its view a
 * fraction of the way to the hit point plus an offset in each frame, turning it to face into the
 * surface at the same time. The parent changer acts when its object becomes active, so its fields
 * are filled in before that.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "input/ParentChanger.h"
#include "input/RaycasterHitView.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/support/GameFixture.h"

namespace {

constexpr int kGround = 8;
constexpr float kStep = 0.02f;  // one physics step per frame

// Compares each component within 1e-4, enough to absorb float rounding in the blended positions
// and directions.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << actual.x << ", " << actual.y << ", " << actual.z;
}

class RaycasterHitViewTest : public testing_support::GameFixture {
protected:
    RaycasterHitViewTest() {
        // The layer needs its name before a frame runs, because the view refers to it by the text
        // "Ground" and not by number.
        engine->Physics().GetLayers().SetName(kGround, "Ground");
        // The ground's top face at y = 0, 10 by 10 around the origin.
        auto& ground = engine->CreateObject("ground");
        ground.SetLayer(kGround);
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<engine::BoxCollider>().SetSize({10.0f, 1.0f, 10.0f});
        // A prop on another layer, between the ray's start and the ground under (2, 1).
        engine->CreateObject("prop").AddComponent<engine::BoxCollider>().SetCenter(
            {2.0f, 1.0f, 1.0f});

        auto& tool = engine->CreateObject("tool");
        hitView = &tool.AddComponent<RaycasterHitView>();
        view = &engine->CreateObject("view", &tool.GetTransform()).GetTransform();
        hitView->_renderView = view;
        hitView->_layerCollision = "Ground";
        hitView->_renderOffset = {0.0f, 0.1f, 0.0f};
    }

    RaycasterHitView* hitView = nullptr;
    engine::Transform* view = nullptr;
};

TEST_F(RaycasterHitViewTest, TheViewGlidesOntoTheGroundAndTurnsToFaceIntoIt) {
    view->SetPosition({2.0f, 2.0f, 1.0f});
    Frames(1, kStep);
    // 30 % of the way to 0.1 above the hit point, the prop on its own layer unseen.
    ExpectNear(view->Position(), {2.0f, 2.0f + (0.1f - 2.0f) * 0.3f, 1.0f});
    // The turn covers 20 % in the first frame: 0.8 of the old forward (0, 0, 1) plus 0.2 of
    // straight down (0, -1, 0), then normalized.
    ExpectNear(view->Forward(), glm::normalize(glm::vec3(0.0f, -0.2f, 0.8f)));

    // The distance left shrinks by 0.7 in each frame, so after 200 frames it is far below the
    // tolerance.
    Frames(200, kStep);
    ExpectNear(view->Position(), {2.0f, 0.1f, 1.0f});
    ExpectNear(view->Forward(), {0.0f, -1.0f, 0.0f});
}

TEST_F(RaycasterHitViewTest, AViewSunkIntoTheGroundStillFindsIt) {
    // At y = -1 the view is level with the ground's bottom face, so a ray begun at the view itself
    // could not meet the top face. With the speed held to 1 it arrives in one frame; a factor of 4
    // would overshoot to -1 + 1.1 * 4 = 3.4.
    view->SetPosition({0.0f, -1.0f, 0.0f});
    hitView->_lerpSpeedPosition = 4.0f;  // counts as 1
    Frames(1, kStep);
    ExpectNear(view->Position(), {0.0f, 0.1f, 0.0f});
}

TEST_F(RaycasterHitViewTest, WithNothingBelowTheViewStaysAsItIs) {
    // The ground ends at x = 5, so nothing lies under x = 20.
    view->SetPosition({20.0f, 2.0f, 0.0f});
    Frames(3, kStep);
    ExpectNear(view->Position(), {20.0f, 2.0f, 0.0f});
    ExpectNear(view->Forward(), {0.0f, 0.0f, 1.0f});
}

class ParentChangerTest : public testing_support::GameFixture {};

TEST_F(ParentChangerTest, MovesTheSubjectUnderTheParentKeepingItsWorldPose) {
    auto& parent = engine->CreateObject("parent");
    parent.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    auto& subject = engine->CreateObject("subject");
    subject.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    auto& holder = engine->CreateObject("holder");
    // Kept inactive while the fields are set, because the move happens as the holder is activated.
    holder.SetActive(false);
    auto& changer = holder.AddComponent<ParentChanger>();
    changer._subject = &subject.GetTransform();
    changer._parent = &parent.GetTransform();
    EXPECT_EQ(subject.GetTransform().Parent(), nullptr);

    holder.SetActive(true);
    EXPECT_EQ(subject.GetTransform().Parent(), &parent.GetTransform());
    ExpectNear(subject.GetTransform().Position(), {1.0f, 2.0f, 3.0f});
    // The world position is unchanged, so the local x becomes 1 - 5 = -4.
    ExpectNear(subject.GetTransform().LocalPosition(), {-4.0f, 2.0f, 3.0f});
}

}  // namespace
