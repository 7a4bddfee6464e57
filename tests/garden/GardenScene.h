#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/phases/FingerGuide.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/support/GameFixture.h"

namespace garden_test {

constexpr float kFrame = 1.0f / 60.0f;

// A garden on the ground round the origin, seen from above and behind (the camera looks
// along +z and down), with a finger-dragged cursor that carries a body and a trigger.
class GardenScene : public testing_support::GameFixture {
protected:
    GardenScene() {
        auto& view = engine->CreateObject("MainCamera");
        view.AddComponent<engine::Camera>();
        view.GetTransform().SetPosition({0.0f, 7.0f, -6.0f});
        view.GetTransform().LookAt({0.0f, 0.0f, 0.5f});
    }

    // A cursor under `parent`, its tool a sphere trigger of `radius`.
    CustomGameCursor& MakeCursor(engine::GameObject& parent, float radius) {
        auto& object = engine->CreateObject("Cursor", &parent.GetTransform());
        object.AddComponent<engine::Rigidbody>();
        auto& tool = object.AddComponent<engine::SphereCollider>();
        tool.SetIsTrigger(true);
        tool.SetRadius(radius);
        auto& cursor = object.AddComponent<CustomGameCursor>();
        cursor._anchorBoundsMouseController = &parent.GetTransform();
        cursor._boundsMouseController = {10.0f, 0.0f, 10.0f};
        return cursor;
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    // Plays frames as a finger following `guide` would, until `done` or `seconds` pass.
    // Returns the seconds played.
    float Follow(IFingerGuide& guide, float seconds, const std::function<bool()>& done) {
        engine::Input& input = engine->GetInput();
        const engine::Camera* camera = engine->Cameras().MainCamera();
        float played = 0.0f;
        bool tapping = false;
        while (played < seconds && !done()) {
            const FingerTarget target = guide.NextFingerTarget(kFrame);
            glm::vec2 at(target.point);
            if (target.space == FingerTarget::Space::World)
                at = glm::vec2(camera->WorldToScreenPoint(target.point));
            const bool down = input.PointerHeld();
            if (tapping) {
                input.QueuePointerUp(input.PointerPosition());
                tapping = false;
            } else if (target.action == FingerTarget::Action::Lift && down) {
                input.QueuePointerUp(input.PointerPosition());
            } else if (target.action == FingerTarget::Action::Hold) {
                if (down) {
                    input.QueuePointerMove(at);
                } else {
                    input.QueuePointerDown(at);
                }
            } else if (target.action == FingerTarget::Action::Drag) {
                // A slide by the pixels given; pressed in the middle first when lifted.
                const engine::Screen& screen = engine->Cameras().GetScreen();
                if (down) {
                    input.QueuePointerMove(input.PointerPosition() + glm::vec2(target.point));
                } else {
                    input.QueuePointerDown({0.5f * static_cast<float>(screen.Width()),
                                            0.5f * static_cast<float>(screen.Height())});
                }
            } else if (target.action == FingerTarget::Action::Tap && !down) {
                input.QueuePointerDown(at);
                tapping = true;
            }
            engine->Step(kFrame);
            played += kFrame;
        }
        return played;
    }
};

// Hears the names of the events it is told to, in order.
class Journal : public engine::Component {
public:
    explicit Journal(std::vector<std::string> names) : _names(std::move(names)) {}

    void OnEnable() override {
        for (const std::string& name : _names) {
            _channels.push_back(std::make_unique<Channel>(*this, name));
            MyUtilites::EventManager::StartListening(
                name, MyUtilites::Listen(_channels.back().get(), &Channel::On));
        }
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), name));
    }

    std::vector<std::string> heard;

private:
    struct Channel {
        Channel(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
        void On(const MyUtilites::Payload&) { journal.heard.push_back(name); }
        Journal& journal;
        std::string name;
    };
    std::vector<std::string> _names;
    std::vector<std::unique_ptr<Channel>> _channels;
};

}  // namespace garden_test
