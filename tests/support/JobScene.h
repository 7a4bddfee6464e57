#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "app/PlayRun.h"
#include "content/InterfaceNames.h"
#include "content/TestScene.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/ui/Button.h"
#include "tests/support/TempDir.h"

namespace testing_support {

struct Screen {
    int width;
    int height;
};
// The default window, and a tall phone's screen.
inline constexpr Screen kPhone{540, 1170};
inline constexpr Screen kTallPhone{1080, 2400};

// A job's test scene, played in this process on a phone's screen, started by its tap.
class JobScene {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    JobScene(const char* phase, Screen screen) {
        app::PlayOptions options;
        options.headless = true;
        options.dataDir = _dir.Path();
        options.testScene = app::TestSceneOptions{
            .plot = 0, .phase = phase, .store = content::PrepareTestScene(0, phase)};
        _run = std::make_unique<app::PlayRun>(options);
        Engine().Cameras().GetScreen().SetSize(screen.width, screen.height);
        engine::Button* start = nullptr;
        for (int frame = 0; frame < 60 * 20 && start == nullptr; ++frame) {
            Step();
            start = Engine().Interface().FindButton(content::kTapToStartButton);
            if (start != nullptr && !start->GetGameObject().ActiveInHierarchy()) start = nullptr;
        }
        if (start == nullptr) return;
        Tap(start->ScreenRect().Center());
        _started = true;
    }

    bool Started() const { return _started; }
    engine::Engine& Engine() { return _run->GetEngine(); }
    engine::Input& Input() { return Engine().GetInput(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Engine().Step(kFrame);
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame)); }
    void Tap(glm::vec2 at) {
        Input().QueuePointerDown(at);
        Step();
        Input().QueuePointerUp(at);
        Step();
    }
    // Steps until `done` holds, at most `seconds` of game time; whether it came to hold.
    template <class Done>
    bool Until(Done done, float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    glm::vec2 OnScreen(const engine::Transform& thing) {
        const engine::Camera* camera = Engine().Cameras().MainCamera();
        return camera != nullptr ? glm::vec2(camera->WorldToScreenPoint(thing.Position()))
                                 : glm::vec2(0.0f);
    }
    // A finger pressed at `from`, slid by `by` over a third of a second, held a moment and
    // lifted: how far `thing` moved on screen meanwhile.
    glm::vec2 Slide(const engine::Transform& thing, glm::vec2 from, glm::vec2 by) {
        Input().QueuePointerDown(from);
        Step(2);
        const glm::vec2 before = OnScreen(thing);
        constexpr int kSteps = 20;
        for (int i = 1; i <= kSteps; ++i) {
            Input().QueuePointerMove(from + by * (static_cast<float>(i) / kSteps));
            Step();
        }
        Step(2);
        const glm::vec2 moved = OnScreen(thing) - before;
        Input().QueuePointerUp(from + by);
        Step(2);
        return moved;
    }

private:
    testing_support::TempDir _dir;
    std::unique_ptr<app::PlayRun> _run;
    bool _started = false;
};

}  // namespace testing_support
