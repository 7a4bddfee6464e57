/*
 * Builds a small construction scene by hand and gives tests the means to play it: a trough with a
 * bucket, a cement bag and a mixer, a smile popup, and a journal that hears the named events. The
 * fixture's constructor wires every reference first; StartRig() then hands the trough the
 * journal's completion callback, and only after that do presses mean anything. The press helpers
 * queue pointer input and run frames, the props react and emit events, and the tests compare the
 * journal's records with the public fields of the props.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "construction/foundation/Bucket.h"
#include "construction/foundation/Cement.h"
#include "construction/foundation/Floating.h"
#include "construction/foundation/Mixer.h"
#include "construction/foundation/Trough2.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/RenderWorld.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/GameFixture.h"
#include "ui/popups/SmilePopup.h"

namespace foundation_test {

using MyUtilites::EventManager;
using MyUtilites::Payload;

// Seconds() turns a duration into a frame count with this step, so its waits are right only while
// Frames() advances the clock by the same amount.
constexpr float kFrame = 1.0f / 60.0f;

// One emission as a listener heard it.
struct Heard {
    std::string name;
    Payload::Kind kind;
    // Holds 0 when the payload carried no number, so a zero alone does not prove that progress was
    // announced.
    float number;          // for progress payloads
    // Not owned; tests compare it by address with the props of the rig.
    engine::Object* from;  // for object payloads
    double time;
};

// A smile popup on a canvas with one template per kind, named after it.
inline SmilePopup& AddSmilePopup(engine::Engine& engine) {
    // Filled in by the prefab's builder, so it stays null until Instantiate() runs that builder.
    // The builder captures locals by reference, which is why the prefab must not be kept beyond
    // this function.
    SmilePopup* popup = nullptr;
    const engine::Prefab interface {
        "Interface", [&](engine::GameObject& canvas) {
            canvas.AddComponent<engine::Canvas>();
            engine::GameObject& object = engine.CreateObject("SmilePopup", &canvas.GetTransform());
            popup = &object.AddComponent<SmilePopup>();
            popup->_rootAnimation = &engine.CreateObject("Root", &object.GetTransform())
                                         .AddComponent<engine::RectTransform>();
            // The template's own builder is empty because only its name matters: ShownSmiles()
            // tells reactions apart by name. Each list holds a single template, so the name shown
            // depends only on which list was used.
            const auto reaction = [](const char* name) {
                return engine::Prefab{name, [](engine::GameObject&) {}};
            };
            popup->_smiles = {DataSprites{{reaction("Cool")}}, DataSprites{{reaction("ThumbsUp")}}};
        }
    };
    engine.Instantiate(interface);
    return *popup;
}

// The reactions on screen now.
inline std::vector<std::string> ShownSmiles(const SmilePopup& popup) {
    std::vector<std::string> shown;
    for (const engine::Transform* child : popup._rootAnimation->GetTransform().Children()) {
        // A destroyed reaction may still be listed among the children, so those no longer alive
        // are passed over.
        if (child->GetGameObject().IsAlive()) shown.push_back(child->GetGameObject().Name());
    }
    return shown;
}

// Writes down the rig's events and the completion of phases.
class Journal : public engine::Component {
public:
    // Only these names are recorded. An event that is not listed here gives an empty Numbers(), a
    // zero Count() and a null Last(), exactly as if it had never been emitted.
    static inline const std::vector<std::string> kEvents = {"ON_START_COMPONENT",
                                                            "ON_START_PROGRESS",
                                                            "CHANGE_PROGRESS_WATER",
                                                            "CHANGE_PROGRESS_CEMENT",
                                                            "CHANGE_PROGRESS_SOLUTION",
                                                            "CHANGE_PROGRESS_WATER_BACK",
                                                            "WATER_FULL",
                                                            "CEMENT_FULL",
                                                            "START_ANIMATION_MIXER",
                                                            "SOLUTION_COMPLETE"};

    void OnEnable() override {
        for (const std::string& name : kEvents) {
            // The listener is bound to the channel's raw address, so each channel lives on the
            // heap, where it stays put while the vector grows.
            _listeners.push_back(std::make_unique<Channel>(*this, name));
            EventManager::StartListening(name,
                                         MyUtilites::Listen(_listeners.back().get(), &Channel::On));
        }
    }
    // Given to the trough by StartRig(). The time is kept so that a test can measure how long
    // after the last event the phase ended.
    void Completed(BuildPhase* phase) {
        completed.push_back({phase, GetEngine().GetTime().TimeSinceStart()});
    }

    // The names heard, each run of one name counted once.
    std::vector<std::string> Sequence() const {
        std::vector<std::string> names;
        for (const Heard& h : heard) {
            // Only neighbours are compared: A, A, B, A becomes A, B, A. Hundreds of progress steps
            // shrink to one name, yet an event that comes back after another one still shows.
            if (names.empty() || names.back() != h.name) names.push_back(h.name);
        }
        return names;
    }
    // Keeps one value per emission in the order heard, with 0 for those that had no number;
    // Count() relies on this.
    std::vector<float> Numbers(const std::string& name) const {
        std::vector<float> values;
        for (const Heard& h : heard) {
            if (h.name == name) values.push_back(h.number);
        }
        return values;
    }
    // Searches from the end. The result is null if the name was never heard, and it points into
    // the vector, so it must not be kept across frames that may record more.
    const Heard* Last(const std::string& name) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it) {
            if (it->name == name) return &*it;
        }
        return nullptr;
    }
    int Count(const std::string& name) const { return static_cast<int>(Numbers(name).size()); }

    struct Completion {
        BuildPhase* phase;
        double time;
    };
    std::vector<Heard> heard;
    std::vector<Completion> completed;

private:
    // A listener per name, so that each emission is written down with its name.
    struct Channel {
        Channel(Journal& journal, std::string eventName)
            : owner(journal), name(std::move(eventName)) {}
        // The payload itself carries no event name, which is why the channel adds its own.
        void On(const Payload& payload) {
            owner.heard.push_back({name, payload.GetKind(), payload.Number().value_or(0.0f),
                                   payload.As<engine::Object>(),
                                   owner.GetEngine().GetTime().TimeSinceStart()});
        }
        Journal& owner;
        std::string name;
    };
    std::vector<std::unique_ptr<Channel>> _listeners;
};

// The three props around a trough, seen by a camera looking along +z, each pouring prop
// with a box collider the pointer can press.
class FoundationRig : public testing_support::GameFixture {
protected:
    FoundationRig() {
        // With the camera at z -10 looking along +z, props at z 0 lie in front of it, as
        // ScreenOf() needs.
        engine->CreateObject("MainCamera").GetTransform().SetPosition({0, 1, -10});
        engine->FindObject("MainCamera")->AddComponent<engine::Camera>();

        engine::GameObject& troughObject = engine->CreateObject("Trough2");
        // Switched off while the components beneath it are made and wired, so that none is enabled
        // with its references still null.
        troughObject.SetActive(false);
        trough = &troughObject.AddComponent<Trough2>();
        engine::GameObject& heap = engine->CreateObject("CementHill", &troughObject.GetTransform());
        trough->cementHill = &heap.AddComponent<engine::MeshRenderer>();
        trough->cementHill->SetSharedMaterial(std::make_shared<engine::Material>("Mortar"));
        // The heap starts flat; its y scale is the height that grows with the cement.
        heap.GetTransform().SetLocalScale({1, 0, 1});

        // The two pouring props stand at x -2 and 2, so ScreenOf() gives each its own point to
        // press.
        bucket = &MakeProp<Bucket>("Bucket", {-2, 0, 0});
        engine::Transform& pivot = Child(bucket->rootAnim->GetGameObject(), "Pivot");
        bucket->p1 = &pivot;
        // The holder sits between the tilting pivot and the level, so it can turn the other way
        // and keep the surface flat.
        engine::Transform& holder = Child(pivot.GetGameObject(), "LevelHolder");
        bucket->level = &Child(holder.GetGameObject(), "Level");
        engine::GameObject& water = Child(pivot.GetGameObject(), "InnerBucket").GetGameObject();
        bucket->innerBucket = &water.AddComponent<engine::MeshRenderer>();
        bucket->innerBucket->SetSharedMaterial(std::make_shared<engine::Material>("Water"));
        bucket->steamFX = &Child(pivot.GetGameObject(), "Steam")
                               .GetGameObject()
                               .AddComponent<engine::ParticleEmitter>();
        // Falls from 0.1 to -0.3 as its input goes from 0 to 1, so it gives -0.1 half way.
        bucket->emmiterHigh = engine::Curve::Linear(0.0f, 0.1f, 1.0f, -0.3f);

        cement = &MakeProp<Cement>("Cement", {2, 0, 0});
        cement->p0 = &Child(cement->rootAnim->GetGameObject(), "Bag");
        cement->cementCap = &Child(cement->p0->GetGameObject(), "Cap");
        cement->puffFX = &Child(cement->p0->GetGameObject(), "Puff")
                              .GetGameObject()
                              .AddComponent<engine::ParticleEmitter>();

        engine::GameObject& mixerObject =
            engine->CreateObject("Mixer", &troughObject.GetTransform());
        mixer = &mixerObject.AddComponent<Mixer>();
        mixer->trough2 = trough;
        mixer->p0 = &Child(mixerObject, "Body");
        // The mixer has arrived when this height of 3 has come down to zero.
        mixer->p0->SetLocalPosition({0, 3, 0});
        mixer->p1 = &Child(mixer->p0->GetGameObject(), "Whisk");
        mixer->_pointProgressBar = &Child(mixerObject, "ProgressPoint");
        mixer->particles_FX =
            &Child(mixerObject, "Splash").GetGameObject().AddComponent<engine::ParticleEmitter>();

        // Must be in place before Init(). A test that wants another order replaces the list before
        // it calls StartRig().
        trough->_nodes = {bucket, cement, mixer};
        journal = &engine->CreateObject("Journal").AddComponent<Journal>();
        smiles = &AddSmilePopup(*engine);
    }

    engine::RenderWorld& World() { return engine::RenderWorld::Of(*engine); }
    float Global(const char* name) { return World().Globals().GetFloat(name); }

    void StartRig() {
        // One frame runs after Init(), so the phases have been updated once before the first
        // press.
        trough->Init(PhaseCallback::Bind(journal, &Journal::Completed));
        Frames(1);
    }

    // Where the camera sees a prop.
    glm::vec2 ScreenOf(const engine::Component& prop) {
        // Uses the prop's own transform, which carries the collider. The animated root below it
        // does the travelling, so the same point can still be pressed after the prop has come to
        // the trough.
        const glm::vec3 p =
            engine->Cameras().MainCamera()->WorldToScreenPoint(prop.GetTransform().Position());
        return {p.x, p.y};
    }
    // A point of the screen where nothing is.
    static constexpr glm::vec2 kNowhere{540.0f, 2200.0f};

    // The queued press takes effect during the frame run here, and the pointer stays down until
    // Release().
    void Press(glm::vec2 at) {
        engine->GetInput().QueuePointerDown(at);
        Frames(1);
    }
    void Release() {
        engine->GetInput().QueuePointerUp(engine->GetInput().PointerPosition());
        Frames(1);
    }
    // Adding a half rounds to the nearest frame; without it 0.6 s could come to 35.99 and lose a
    // frame instead of giving 36.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // A press on the prop, held for `seconds`, then released.
    void Hold(glm::vec2 at, float seconds) {
        // The press and the release each cost a frame on top of the wait: half a second takes 1 +
        // 30 + 1 frames, 31 of them with the pointer down.
        Press(at);
        Seconds(seconds);
        Release();
    }
    // The first press on a prop, and the wait while it comes to the trough.
    void BringIn(const engine::Component& prop) {
        // This touch only calls the prop over; pouring needs a second press once it has arrived.
        Hold(ScreenOf(prop), 0.0f);
        Seconds(0.6f);
    }
    void PourAll(const engine::Component& prop) {
        BringIn(prop);
        // A full pour takes about one second, so 1.5 s finishes it with room to spare.
        Hold(ScreenOf(prop), 1.5f);
    }

    // These pointers do not own anything; the engine holds the objects.
    Trough2* trough = nullptr;
    Bucket* bucket = nullptr;
    Cement* cement = nullptr;
    Mixer* mixer = nullptr;
    Journal* journal = nullptr;
    SmilePopup* smiles = nullptr;

private:
    engine::Transform& Child(engine::GameObject& parent, const char* name) {
        return engine->CreateObject(name, &parent.GetTransform()).GetTransform();
    }

    // A pouring prop: a pressable box, with a root that starts beside the trough and bobs.
    template <class Prop>
    Prop& MakeProp(const char* name, const glm::vec3& position) {
        // Parents the prop to the trough, so the trough has to exist before this is called.
        engine::GameObject& object = engine->CreateObject(name, &trough->GetTransform());
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>();
        Prop& prop = object.AddComponent<Prop>();
        prop.trough2 = trough;
        engine::Transform& root = Child(object, "RootAnim");
        // The offset and the 30 degree turn make arrival visible: at the trough the root's local
        // position is zero.
        root.SetLocalPosition({0.5f, 0.0f, -0.5f});
        root.SetLocalEulerAngles({0, 30, 0});
        prop.rootAnim = &root;
        engine::Transform& bob = Child(root.GetGameObject(), "Floating");
        prop.floating = &bob.GetGameObject().AddComponent<Floating>();
        prop._pointProgressBar = &Child(object, "ProgressPoint");
        return prop;
    }
};

}  // namespace foundation_test
