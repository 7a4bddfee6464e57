#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace engine::test {

// One physics step per frame.
inline constexpr float kStep = 0.02f;

enum class Contact { Enter, Stay, Exit };

struct Heard {
    long frame;
    Contact kind;
    std::string other;  // name of the other collider's object
    bool operator==(const Heard&) const = default;
};

// Writes down every trigger callback its object receives.
class ContactRecorder : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Note(Contact::Enter, other); }
    void OnTriggerStay(Collider& other) override { Note(Contact::Stay, other); }
    void OnTriggerExit(Collider& other) override { Note(Contact::Exit, other); }

    std::vector<Heard> heard;

private:
    void Note(Contact kind, Collider& other) {
        heard.push_back({GetEngine().GetTime().FrameCount(), kind, other.GetGameObject().Name()});
    }
};

// Names the cases of a table by their `name` member.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& tested) {
    return tested.param.name;
}

inline GameObject& MakeSphere(Engine& engine, const std::string& name, glm::vec3 position,
                              float radius, bool isTrigger, Transform* parent = nullptr) {
    GameObject& object = engine.CreateObject(name, parent);
    object.GetTransform().SetPosition(position);
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetIsTrigger(isTrigger);
    return object;
}

// A moving tool: a kinematic body with a sphere.
inline GameObject& MakeTool(Engine& engine, glm::vec3 position, float radius,
                            bool isTrigger = true) {
    GameObject& tool = MakeSphere(engine, "tool", position, radius, isTrigger);
    tool.AddComponent<Rigidbody>();
    return tool;
}

}  // namespace engine::test
