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
#include "tests/construction/JobRig.h"

namespace roof_test {

using job_test::CountedSounds;
using job_test::kFrame;
using MyUtilites::EventManager;

constexpr int kRoofLayer = 9;

// Counts the completions of the phases it is given to.
class Completions : public engine::Component {
public:
    void Completed(BuildPhase*) { ++count; }
    PhaseCallback Callback() { return PhaseCallback::Bind(this, &Completions::Completed); }
    int count = 0;
};

// The job rig on a phone's screen, with the "ROOF_COLLIDER" layer and the roof tool: a
// relative cursor two units up carrying a column that reaches down through the roof, a body,
// and a little model.
class RoofRig : public job_test::JobRig {
protected:
    RoofRig() {
        engine->Cameras().GetScreen().SetSize(540, 1170);
        engine->Physics().GetLayers().SetName(kRoofLayer, std::string(ToolRoof::kRoofLayer));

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
        events->Listen({"ROOF_PIECE_COMPLETE", "TOOL_ROOF_RAY_HIT_UPDATE", "PAINTER_ROOF_INIT",
                        "SHOW_SELECT_MENU", "ROOF_PAINT_COMPLETE"});
        completions = &events->GetGameObject().AddComponent<Completions>();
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
        plane._materialForShadow = ghost;
        plane._animation = animation;
        plane._timeAnimation = 0.5f;
        plane.InitShadow();
        return plane;
    }

    // Puts the tool over a point of the ground, as a drag would, and lets physics see it.
    void ToolOver(const glm::vec3& at) {
        tool->GetTransform().SetPosition({at.x, 2.0f, at.z});
        Frames(2, kFrame);
    }

    // What each emission of `name` carried, in order.
    std::vector<const engine::Object*> Carried(std::string_view name) const {
        std::vector<const engine::Object*> objects;
        for (const auto& [heardName, from] : events->heard) {
            if (heardName == name) objects.push_back(from);
        }
        return objects;
    }

    // Lets the guide play until `done` or `seconds` have gone; whether it got done.
    template <class Done>
    bool PlayGuide(IFingerGuide& guide, Done done, float seconds) {
        PlayWith(guide, seconds, done);
        return done();
    }

    ToolRoof* tool = nullptr;
    Completions* completions = nullptr;
};

}  // namespace roof_test
