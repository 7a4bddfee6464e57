#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>

#include "app/Autoplayer.h"
#include "construction/house/FinalView.h"
#include "content/Scenes.h"
#include "content/plot/HousePlan.h"
#include "core/events/EventManager.h"
#include "core/phases/BuildingManager.h"
#include "core/phases/LivePhase.h"
#include "core/saves/Saves.h"
#include "input/BaseGameCursor.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/store/SettingsStore.h"
#include "tests/support/StreetTimes.h"
#include "tests/support/TempDir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPlots = 3;
constexpr double kStreetSeconds = testing_support::kStreetRunSeconds;
// What is worked on stays this far (a share of the screen) inside its edges.
constexpr float kMargin = 0.02f;

// What fell outside the screen on the frames of one job: how often, and the first time.
struct Misses {
    int frames = 0;
    std::string first;
};

struct StreetFraming {
    int plotsBuilt = 0;
    int framesChecked = 0;
    // Of those, the frames with a tool under the finger and with a piece reached for.
    int toolFrames = 0;
    int pieceFrames = 0;
    std::map<std::string, Misses> misses;
    int finalViewFrames = 0;
    int finalViewMisses = 0;
};

bool OnScreen(const engine::Camera& camera, glm::vec2 size, const glm::vec3& world) {
    const glm::vec3 at = camera.WorldToScreenPoint(world);
    const glm::vec2 margin = kMargin * size;
    return at.z > 0.0f && at.x >= margin.x && at.y >= margin.y && at.x <= size.x - margin.x &&
           at.y <= size.y - margin.y;
}

// Every corner of the house of the plot being built, roof and furniture with it: the boxes
// of the renderers over its footprint.
bool HouseOnScreen(const engine::Camera& camera, glm::vec2 size, const BuildingManager& plot,
                   int variant) {
    const content::HousePlan& plan = content::HousePlanOf(variant);
    const engine::Transform& space = plot.GetTransform();
    const glm::vec2 reach = plan.size * 0.5f + 0.6f;
    bool held = true;
    std::function<void(const engine::Transform&)> visit = [&](const engine::Transform& at) {
        const auto* renderer = at.GetGameObject().GetComponent<engine::MeshRenderer>();
        if (renderer != nullptr && renderer->IsVisible() && renderer->SharedMesh() != nullptr) {
            const engine::Bounds box = renderer->WorldBounds();
            const glm::vec3 low = space.InverseTransformPoint(box.min);
            const glm::vec3 high = space.InverseTransformPoint(box.max);
            const bool overHouse = std::abs(low.x) <= reach.x && std::abs(high.x) <= reach.x &&
                                   std::abs(low.z) <= reach.y && std::abs(high.z) <= reach.y &&
                                   std::max(low.y, high.y) > 0.3f;
            if (overHouse) {
                for (int corner = 0; corner < 8; ++corner) {
                    const glm::vec3 point{corner & 1 ? box.max.x : box.min.x,
                                          corner & 2 ? box.max.y : box.min.y,
                                          corner & 4 ? box.max.z : box.min.z};
                    held = held && OnScreen(camera, size, point);
                }
            }
        }
        for (const engine::Transform* child : at.Children())
            visit(*child);
    };
    visit(space);
    return held;
}

// The whole street built by the built-in player in this process on a `size` screen, every
// settled frame of a job checked by the engine's own projection.
StreetFraming FrameStreet(glm::ivec2 size) {
    testing_support::TempDir dir;
    platform::Application::SetPersistentDataPath(dir.Path());
    auto store = platform::SettingsStore::Open(dir.Path() / "settings.sqlite");
    platform::ScopedSettings installed(*store);
    StreetFraming seen;
    {
        engine::Engine engine;
        engine.Cameras().GetScreen().SetSize(size.x, size.y);
        MyUtilites::EventManager::SetEmissionObserver(
            [&seen](std::string_view name, const MyUtilites::Payload&) {
                if (name == "ON_END_BUILD_MANAGER") ++seen.plotsBuilt;
            });
        content::RegisterScenes(engine, {});
        engine.LoadScene(content::kLoadingScene);
        app::Autoplayer player(engine, 0);
        const glm::vec2 screen(size);
        while (seen.plotsBuilt < kPlots && engine.GetTime().TimeSinceStart() < kStreetSeconds) {
            engine.Step(kFrame);
            const engine::Camera* camera = engine.Cameras().MainCamera();
            BuildPhase* job = DeepestLivePhase();
            if (camera == nullptr || job == nullptr || engine.Cameras().IsBlending()) continue;
            const int plot = MyUtilites::Saves::Saves::CurrentLevel().Value();
            const std::string name =
                "plot " + std::to_string(plot) + " " + job->GetGameObject().Name();
            if (dynamic_cast<FinalView*>(job) != nullptr) {
                ++seen.finalViewFrames;
                if (!HouseOnScreen(*camera, screen, *CurrentPlotManager(), plot))
                    ++seen.finalViewMisses;
                continue;
            }
            ++seen.framesChecked;
            const auto miss = [&](const char* what, const glm::vec3& at) {
                Misses& misses = seen.misses[name];
                if (misses.frames++ > 0) return;
                const glm::vec3 pixel = camera->WorldToScreenPoint(at);
                std::ostringstream text;
                text << what << " at " << pixel.x << ", " << pixel.y << " at "
                     << engine.GetTime().TimeSinceStart() << " s";
                misses.first = text.str();
            };
            const auto* cursorPhase = LiveComponent<BuildPhaseCursor>();
            if (cursorPhase != nullptr && cursorPhase->_cursor != nullptr &&
                cursorPhase->_cursor->Handling()) {
                ++seen.toolFrames;
                const glm::vec3 tool = cursorPhase->_cursor->GetTransform().Position();
                if (!OnScreen(*camera, screen, tool)) miss("the tool", tool);
            }
            const FingerTarget& target = player.LastFingerTarget();
            const bool reachesIntoTheWorld = target.space == FingerTarget::Space::World &&
                                             (target.action == FingerTarget::Action::Tap ||
                                              target.action == FingerTarget::Action::Hold);
            if (reachesIntoTheWorld) {
                ++seen.pieceFrames;
                if (!OnScreen(*camera, screen, target.point))
                    miss("the piece worked", target.point);
            }
        }
        MyUtilites::EventManager::SetEmissionObserver(nullptr);
    }
    store->Flush();
    return seen;
}

class FramingTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(FramingTest, EveryJobKeepsItsToolAndItsPieceOnScreenAndTheFinalViewTheWholeHouse) {
    const auto [width, height] = GetParam();
    const StreetFraming seen = FrameStreet({width, height});
    ASSERT_EQ(seen.plotsBuilt, kPlots);
    EXPECT_GT(seen.framesChecked, 1000);
    // The tools of the walls, the roof, the fence, the mower and the interior, and the
    // props and pieces the finger presses.
    EXPECT_GT(seen.toolFrames, 500);
    EXPECT_GT(seen.pieceFrames, 500);
    for (const auto& [job, misses] : seen.misses) {
        ADD_FAILURE() << job << ": off screen on " << misses.frames << " frames, first "
                      << misses.first;
    }
    EXPECT_GT(seen.finalViewFrames, kPlots * 20) << "the final view settles for a moment";
    EXPECT_EQ(seen.finalViewMisses, 0) << "of " << seen.finalViewFrames << " frames";
}

INSTANTIATE_TEST_SUITE_P(Phones, FramingTest,
                         ::testing::Values(std::make_tuple(540, 1170),
                                           std::make_tuple(1080, 2400)));

}  // namespace
