#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <vector>

#include "content/plot/TutorHints.h"
#include "platform/engine/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Where the hand's fingertip went while its picture played for `seconds`: the lowest and
// the highest of each coordinate.
struct Reach {
    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{std::numeric_limits<float>::lowest()};
};

engine::Transform& Fingertip(engine::GameObject& hint) {
    engine::Transform& picture = *hint.GetTransform().Children().front();
    for (engine::Transform* child : picture.Children()) {
        if (child->GetGameObject().Name() == "Press") return *child;
    }
    ADD_FAILURE() << "no hand";
    return picture;
}

Reach Play(engine::Engine& engine, engine::GameObject& hint, float seconds) {
    hint.GetTransform().Children().front()->GetGameObject().SetActive(true);
    engine::Transform& tip = Fingertip(hint);
    Reach reach;
    for (float t = 0.0f; t < seconds; t += kFrame) {
        engine.Step(kFrame);
        reach.low = glm::min(reach.low, tip.Position());
        reach.high = glm::max(reach.high, tip.Position());
    }
    return reach;
}

TEST(HintPictures, TheDragHandPressesAtTheStartSlidesToTheEndAndTheArrowsPointThatWay) {
    engine::Engine engine;
    engine::GameObject& prop = engine.CreateObject("Prop");
    prop.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    engine::GameObject& hint = content::DragHint(prop, "Drag Hint", {1.0f, 0.5f, 0.0f},
                                                 {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.2f}});
    EXPECT_FALSE(hint.GetTransform().Children().front()->GetGameObject().ActiveSelf());
    const Reach reach = Play(engine, hint, 4.0f);
    // Pressed down onto the path (it comes from above), along it from its start to its end.
    EXPECT_NEAR(reach.low.y, 0.5f, 0.01f);
    EXPECT_NEAR(reach.high.z, 0.0f + 0.24f, 0.01f);  // drawn back towards the viewer
    EXPECT_NEAR(reach.low.z, -1.2f, 0.01f);
    EXPECT_NEAR(reach.low.x, 11.0f, 0.01f);
    EXPECT_NEAR(reach.high.x, 11.0f, 0.01f);

    int arrows = 0;
    for (engine::Transform* child : hint.GetTransform().Children().front()->Children()) {
        if (child->GetGameObject().Name() != "Arrow") continue;
        ++arrows;
        // The arrowhead's model, under the object that places it.
        const engine::Transform& head = *child->Children().front();
        const glm::vec3 pointing = head.Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
        EXPECT_NEAR(glm::dot(pointing, glm::vec3(0.0f, 0.0f, -1.0f)), 1.0f, 1e-4f);
        EXPECT_LE(child->LocalPosition().z, 0.0f);
        EXPECT_GE(child->LocalPosition().z, -1.2f);
    }
    EXPECT_GE(arrows, 3);
}

TEST(HintPictures, TheTapHandComesDownOnTheSpotAndLiftsAgain) {
    engine::Engine engine;
    engine::GameObject& prop = engine.CreateObject("Prop");
    engine::GameObject& hint = content::TapHint(prop, "Tap Hint", {0.0f, 1.0f, 2.0f});
    const Reach reach = Play(engine, hint, 2.5f);
    EXPECT_NEAR(reach.low.y, 1.0f, 0.01f);
    EXPECT_NEAR(reach.low.z, 2.0f, 0.01f);
    EXPECT_GT(reach.high.y, 1.1f);
}

}  // namespace
