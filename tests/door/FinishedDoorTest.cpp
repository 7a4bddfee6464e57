#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analytics/EventsAnalytics.h"
#include "construction/door/DoorCoat.h"
#include "content/LevelTemplate.h"
#include "content/TestScene.h"
#include "content/plot/DoorPaint.h"
#include "core/session/GameConfig.h"
#include "core/session/GameManager.h"
#include "core/session/Land.h"
#include "core/session/Level.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Texture.h"
#include "tests/support/GameFixture.h"

namespace {

bool Shows(const engine::MeshRenderer& renderer, const engine::Color& colour) {
    const engine::Material* material = renderer.SharedMaterial().get();
    if (!renderer.IsVisible() || material == nullptr || material->MainTexture() == nullptr)
        return false;
    const engine::Color shown = material->MainTexture()->GetPixel(0, 0);
    return std::abs(shown.r - colour.r) < 0.01f && std::abs(shown.g - colour.g) < 0.01f &&
           std::abs(shown.b - colour.b) < 0.01f;
}

class FinishedDoorTest : public testing_support::GameFixture {};

// A street launched on its second plot shows the first one finished, its still parts merged:
// its front door is drawn in the colour it was painted, kept with the plot.
TEST_F(FinishedDoorTest, AFinishedPlotShowsItsDoorInThePaintedColourOnceMerged) {
    content::WriteTestScene(content::PrepareTestScene(1, "foundation"));
    const engine::Color painted = content::DoorColoursOffered(0).at(1);
    const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255.0f)); };
    store->SetInt("land_cottage" + std::string(DoorCoat::kColorKey),
                  (channel(painted.r) << 16) | (channel(painted.g) << 8) | channel(painted.b));

    engine->CreateObject("EventsAnalytics").AddComponent<EventsAnalytics>();
    engine->CreateObject("GameConfig").AddComponent<GameConfig>()._prefLevels = {
        content::LevelTemplate()};
    auto& manager = engine->CreateObject("GameManager").AddComponent<GameManager>();
    Frames(4);

    ASSERT_NE(manager.CurrentLevel(), nullptr);
    const Land& first = *manager.CurrentLevel()->_lands.front();
    ASSERT_TRUE(first.GetGameObject().ActiveInHierarchy());
    const engine::Transform* merged = first.GetTransform().Find("Finished Plot");
    ASSERT_NE(merged, nullptr) << "the finished plot did not merge";
    int shown = 0;
    for (const engine::MeshRenderer* renderer :
         first.GetGameObject().GetComponentsInChildren<engine::MeshRenderer>())
        shown += Shows(*renderer, painted) ? 1 : 0;
    EXPECT_EQ(shown, 1) << "the door is drawn in its colour " << shown << " times";
}

}  // namespace
