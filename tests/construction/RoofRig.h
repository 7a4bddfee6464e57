#pragma once

#include <memory>
#include <string>
#include <vector>

#include "construction/roof/PlaneRoof.h"
#include "construction/roof/RoofStage.h"
#include "construction/roof/ToolRoof.h"
#include "core/events/EventManager.h"
#include "core/phases/FingerGuide.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"
#include "tests/support/GameFixture.h"

namespace roof_test {

using MyUtilites::EventManager;
using MyUtilites::Payload;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRoofLayer = 9;

// The emissions of some events, in order, with the object each carried.
class Heard : public engine::Component {
public:
    explicit Heard(std::vector<std::string> names) : _names(std::move(names)) {}

    void OnEnable() override {
        for (const std::string& name : _names) {
            _channels.push_back(std::make_unique<Channel>(*this, name));
            EventManager::StartListening(name,
                                         MyUtilites::Listen(_channels.back().get(), &Channel::On));
        }
    }
    int Count(const std::string& name) const { return static_cast<int>(Objects(name).size()); }
    // What each emission of `name` carried, in order.
    std::vector<engine::Object*> Objects(const std::string& name) const {
        std::vector<engine::Object*> objects;
        for (const auto& [heardName, from] : heard) {
            if (heardName == name) objects.push_back(from);
        }
        return objects;
    }

    std::vector<std::pair<std::string, engine::Object*>> heard;

private:
    struct Channel {
        Channel(Heard& owner, std::string eventName) : heard(owner), name(std::move(eventName)) {}
        void On(const Payload& payload) {
            heard.heard.emplace_back(name, payload.As<engine::Object>());
        }
        Heard& heard;
        std::string name;
    };
    std::vector<std::string> _names;
    std::vector<std::unique_ptr<Channel>> _channels;
};

// Counts the completions of the phases it is given to.
class Completions : public engine::Component {
public:
    void Completed(BuildPhase*) { ++count; }
    PhaseCallback Callback() { return PhaseCallback::Bind(this, &Completions::Completed); }
    int count = 0;
};

// A camera high over the origin looking down the slope of the view a roof phase has, the
// "ROOF_COLLIDER" layer, and the roof tool: a relative cursor two units up carrying a
// column that reaches down through the roof, a body, and a little model.
class RoofRig : public testing_support::GameFixture {
protected:
    RoofRig() {
        engine->Cameras().GetScreen().SetSize(540, 1170);
        engine->Physics().GetLayers().SetName(kRoofLayer, std::string(ToolRoof::kRoofLayer));
        engine::GameObject& camera = engine->CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        camera.GetTransform().SetPosition({0.0f, 8.0f, -8.0f});
        camera.GetTransform().LookAt({0.0f, 0.0f, 0.0f});

        engine::GameObject& toolObject = engine->CreateObject("Roof Tool");
        toolObject.GetTransform().SetPosition({0.0f, 2.0f, -3.0f});
        toolObject.AddComponent<engine::Rigidbody>();
        auto& column = toolObject.AddComponent<engine::BoxCollider>();
        column.SetCenter({0.0f, -2.0f, 0.0f});
        column.SetSize({0.4f, 4.0f, 0.4f});
        cursor = &toolObject.AddComponent<CustomGameCursor>();
        cursor->_boundsMouseController = glm::vec3(10.0f);
        tool = &toolObject.AddComponent<ToolRoof>();
        tool->_cursor = &engine->CreateObject("Model", &toolObject.GetTransform());
        heard = &engine->CreateObject("Heard").AddComponent<Heard>(std::vector<std::string>{
            "ROOF_PIECE_COMPLETE", "TOOL_ROOF_RAY_HIT_UPDATE", "PAINTER_ROOF_INIT",
            "SHOW_SELECT_MENU", "ROOF_PAINT_COMPLETE"});
        completions = &heard->GetGameObject().AddComponent<Completions>();
        Frames(1);
    }

    // A piece at `at`: a real 1 x 0.2 x 1 board, its ghost and trigger made from it.
    PlaneRoof& Piece(engine::GameObject& parent, const std::string& name, const glm::vec3& at,
                     PlaneRoof::TypeAnimation animation = PlaneRoof::TypeAnimation::SCALE) {
        engine::GameObject& object = engine->CreateObject(name, &parent.GetTransform());
        object.GetTransform().SetPosition(at);
        engine::GameObject& real = engine->CreateObject(name + " Real", &object.GetTransform());
        auto& look = real.AddComponent<engine::MeshRenderer>();
        look.SetSharedMesh(engine::BoxMesh({1.0f, 0.2f, 1.0f}));
        look.SetSharedMaterial(std::make_shared<engine::Material>());
        auto& plane = object.AddComponent<PlaneRoof>();
        plane._materialForShadow = std::make_shared<engine::Material>("Ghost");
        plane._animation = animation;
        plane._timeAnimation = 0.5f;
        plane.InitShadow();
        return plane;
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    // Puts the tool over a point of the ground, as a drag would, and lets physics see it.
    void ToolOver(const glm::vec3& at) {
        tool->GetTransform().SetPosition({at.x, 2.0f, at.z});
        Frames(2, kFrame);
    }

    // A finger doing what a guide asks, through the engine's pointer input, one frame at a time.
    void Follow(const FingerTarget& target) {
        engine::Input& input = engine->GetInput();
        switch (target.action) {
            case FingerTarget::Action::Hold:
                if (!_fingerDown) {
                    input.QueuePointerDown(glm::vec2(target.point));
                } else {
                    input.QueuePointerMove(glm::vec2(target.point));
                }
                _fingerDown = true;
                break;
            case FingerTarget::Action::Lift:
                if (_fingerDown) input.QueuePointerUp(input.PointerPosition());
                _fingerDown = false;
                break;
            case FingerTarget::Action::Tap:
            case FingerTarget::Action::Wait:
                break;
        }
        engine->Step(kFrame);
    }

    // Plays the guide until `done` or `seconds` of game time have gone; true when done.
    template <class Done>
    bool PlayGuide(IFingerGuide& guide, Done done, float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            if (done()) return true;
            Follow(guide.NextFingerTarget(kFrame));
        }
        return done();
    }

    CustomGameCursor* cursor = nullptr;
    ToolRoof* tool = nullptr;
    Heard* heard = nullptr;
    Completions* completions = nullptr;

private:
    bool _fingerDown = false;
};

}  // namespace roof_test
