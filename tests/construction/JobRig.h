#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/IAudioSource.h"
#include "core/events/EventManager.h"
#include "core/phases/FingerGuide.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"
#include "tests/support/GameFixture.h"

namespace job_test {

using MyUtilites::EventManager;
using MyUtilites::Payload;

constexpr float kFrame = 1.0f / 60.0f;

// Writes down, in order, the names of the events it listens to as they go out.
class EventLog : public engine::Component {
public:
    void Listen(std::vector<std::string_view> names) {
        for (const std::string_view name : names) {
            _channels.push_back(std::make_unique<Channel>(*this, std::string(name)));
            EventManager::StartListening(name,
                                         MyUtilites::Listen(_channels.back().get(), &Channel::On));
        }
    }
    int Count(std::string_view name) const {
        int count = 0;
        for (const auto& entry : heard)
            count += entry.first == name ? 1 : 0;
        return count;
    }
    // The names heard, each run of one name counted once.
    std::vector<std::string> Runs() const {
        std::vector<std::string> runs;
        for (const auto& [name, from] : heard) {
            if (runs.empty() || runs.back() != name) runs.push_back(name);
        }
        return runs;
    }

    std::vector<std::pair<std::string, const engine::Object*>> heard;

private:
    struct Channel {
        Channel(EventLog& log, std::string eventName) : owner(log), name(std::move(eventName)) {}
        void On(const Payload& payload) {
            owner.heard.emplace_back(name, payload.As<engine::Object>());
        }
        EventLog& owner;
        std::string name;
    };
    std::vector<std::unique_ptr<Channel>> _channels;
};

// An engine with a camera looking down on the ground from the -z side, a finger-driven
// cursor at the origin carrying `Marker` on a small sphere trigger, and an event log.
class JobRig : public testing_support::GameFixture {
protected:
    JobRig() {
        engine::GameObject& camera = engine->CreateObject("MainCamera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        camera.GetTransform().SetPosition({0, 8, -8});
        camera.GetTransform().LookAt({0, 0, 0});
        events = &engine->CreateObject("Log").AddComponent<EventLog>();
    }

    template <class Marker>
    CustomGameCursor& MakeCursor(float radius = 0.3f) {
        engine::GameObject& tool = engine->CreateObject("Tool");
        tool.AddComponent<engine::Rigidbody>();
        auto& sphere = tool.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetIsTrigger(true);
        tool.AddComponent<Marker>();
        cursor = &tool.AddComponent<CustomGameCursor>();
        return *cursor;
    }

    // A box drawn with `material`, as a child of `parent`.
    engine::GameObject& Box(engine::GameObject& parent, const std::string& name,
                            const glm::vec3& at, const glm::vec3& size,
                            const std::shared_ptr<engine::Material>& material) {
        engine::GameObject& box = engine->CreateObject(name, &parent.GetTransform());
        box.GetTransform().SetLocalPosition(at);
        auto& renderer = box.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMesh(engine::BoxMesh(size));
        renderer.SetSharedMaterial(material);
        return box;
    }

    // One frame of a finger doing what `target` says, through the engine's queued input.
    void Follow(const FingerTarget& target) {
        engine::Input& input = engine->GetInput();
        glm::vec2 at = glm::vec2(target.point);
        if (target.space == FingerTarget::Space::World) {
            const glm::vec3 p = engine->Cameras().MainCamera()->WorldToScreenPoint(target.point);
            at = {p.x, p.y};
        }
        switch (target.action) {
            case FingerTarget::Action::Hold:
                if (input.PointerHeld()) {
                    input.QueuePointerMove(at);
                } else {
                    input.QueuePointerDown(at);
                }
                break;
            case FingerTarget::Action::Tap:
                input.QueuePointerDown(at);
                input.QueuePointerUp(at);
                break;
            case FingerTarget::Action::Lift:
                if (input.PointerHeld()) input.QueuePointerUp(input.PointerPosition());
                break;
            case FingerTarget::Action::Drag:
                // A slide by `at` pixels from where the finger is, pressed there first.
                if (input.PointerHeld()) {
                    input.QueuePointerMove(input.PointerPosition() + at);
                } else {
                    input.QueuePointerDown(input.PointerPosition());
                }
                break;
            case FingerTarget::Action::Wait:
                break;
        }
        Frames(1, kFrame);
    }

    // Lets the guide play for at most `seconds`, or until `done` holds.
    template <class Done>
    void PlayWith(IFingerGuide& guide, float seconds, Done done) {
        for (float t = 0.0f; t < seconds && !done(); t += kFrame)
            Follow(guide.NextFingerTarget(kFrame));
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    std::shared_ptr<engine::Material> solid =
        std::make_shared<engine::Material>("Standard", "Solid");
    std::shared_ptr<engine::Material> ghost = std::make_shared<engine::Material>("Ghost", "Ghost");
    EventLog* events = nullptr;
    CustomGameCursor* cursor = nullptr;
};

// A sound source that counts what it is asked to play: a job's answer to a hit, heard.
class CountedSounds : public engine::Component, public IAudioSource {
public:
    void PlaySound(SoundEvents) override { ++played; }
    void StopSound() override {}
    int played = 0;
};

}  // namespace job_test
