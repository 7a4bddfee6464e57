/*
 * Pins down the order in which the engine calls components as they are added, enabled, stepped,
 * disabled and destroyed. Small components write their callbacks to a shared journal, and the
 * tests compare it with an exact list, so both a missing and an extra call fail. Several tests
 * clear the journal midway to judge just the calls after that point. The later ones change the
 * scene from inside callbacks and frame hooks, where the engine is in the middle of walking its
 * own lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "tests/platform/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;

// Shared by the components and tests here, so a test must start with it empty; the fixture's SetUp
// sees to that.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    // The label comes through the constructor because Awake can run inside AddComponent, before
    // the caller has the reference back to set a field.
    explicit Recorder(std::string name = "?") : label(std::move(name)) {}
    std::string label;
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

class Quiet : public Component {};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Engine engine;
};

Recorder& AddRecorder(GameObject& object, const std::string& label) {
    return object.AddComponent<Recorder>(label);
}

TEST_F(LifecycleTest, LiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject& object = engine.CreateObject("a");
    object.AddComponent<Recorder>();
    // Both calls have come before any Step: adding to an active object wakes and enables the
    // component inside AddComponent, while Start waits for the frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"?.Awake", "?.OnEnable"}));
    engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"?.Awake", "?.OnEnable", "?.Start", "?.Update",
                                                 "?.Update"}));
}

TEST_F(LifecycleTest, TemplateFieldsAreInPlaceBeforeAwake) {
    engine::Prefab prefab{"house", [](GameObject& root) {
                              AddRecorder(root, "root");
                              GameObject& child =
                                  root.GetEngine().CreateObject("child", &root.GetTransform());
                              AddRecorder(child, "child");
                          }};
    GameObject& copy = engine.Instantiate(prefab);
    EXPECT_EQ(copy.Name(), "house");
    // The root comes before its child, and each object is enabled right after it wakes, before the
    // next one wakes.
    EXPECT_EQ(journal, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake",
                                                 "child.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivationDisablesSubtreeAndReactivationDoesNotWakeAgain) {
    GameObject& parent = engine.CreateObject("p");
    GameObject& child = engine.CreateObject("c", &parent.GetTransform());
    parent.SetActive(false);
    AddRecorder(child, "c");  // inactive in hierarchy: not woken yet
    EXPECT_TRUE(journal.empty());
    // Waking was only postponed: the first activation gives Awake and OnEnable, and the off and on
    // that follow add OnDisable and OnEnable but no second Awake.
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentWakesButNeitherEnablesNorUpdates) {
    // SetEnabled(false) runs after AddRecorder has returned, yet no OnEnable is recorded. That
    // works because an object under construction by a prefab is not woken until its build function
    // has set it up.
    engine::Prefab prefab{"p", [](GameObject& root) { AddRecorder(root, "r").SetEnabled(false); }};
    Recorder* r = engine.Instantiate(prefab).GetComponent<Recorder>();
    engine.Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake"}));
    r->SetEnabled(true);
    engine.Step(0.1f);
    // Start had been held back along with OnEnable; it comes in the first frame after enabling,
    // just before Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, DeferredDestructionWaitsForEndOfFrameImmediateDoesNot) {
    GameObject& a = engine.CreateObject("a");
    GameObject& b = engine.CreateObject("b");
    AddRecorder(a, "a");
    AddRecorder(b, "b");
    auto handleA = a.GetHandle();
    auto handleB = b.GetHandle();
    journal.clear();

    engine.Destroy(a);
    EXPECT_TRUE(handleA);  // alive until the end of the frame
    engine.DestroyImmediate(b);
    EXPECT_FALSE(handleB);
    // The callbacks of b ran inside DestroyImmediate, and a has nothing in the journal yet
    // although its destruction was asked for first.
    EXPECT_EQ(journal, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
    engine.Step(0.1f);
    EXPECT_FALSE(handleA);
    // Just the last entry is compared, since the frame in which a dies may record other calls of a
    // before it.
    EXPECT_EQ(journal.back(), "a.OnDestroy");
    EXPECT_EQ(engine.ActiveScene().ObjectCount(), 0);
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildrenAfterIt) {
    GameObject& parent = engine.CreateObject("p");
    GameObject& child = engine.CreateObject("c", &parent.GetTransform());
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    journal.clear();
    engine.DestroyImmediate(parent);
    // Two passes over the subtree: everything is disabled first, then destroyed, parent before
    // child in both. A component's OnDestroy can therefore count on the whole subtree being
    // disabled already.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy",
                                                 "c.OnDestroy"}));
}

// A subtree leaves its living parent whole, its siblings untouched, and survives nowhere.
TEST_F(LifecycleTest, DestroyingASubtreeTakesOnlyItOutOfItsParent) {
    GameObject& root = engine.CreateObject("root");
    GameObject& before = engine.CreateObject("before", &root.GetTransform());
    GameObject& dying = engine.CreateObject("dying", &root.GetTransform());
    GameObject& after = engine.CreateObject("after", &root.GetTransform());
    // Handles, not references, because they can still be asked about their target after it is
    // destroyed.
    std::vector<engine::Handle<GameObject>> children;
    for (int i = 0; i < 5; ++i) {
        GameObject& child = engine.CreateObject("child", &dying.GetTransform());
        engine.CreateObject("grandchild", &child.GetTransform());
        children.push_back(engine::MakeHandle(&child));
    }
    engine.DestroyImmediate(dying);
    // The dying object was the middle one of three, so this also shows that the remaining siblings
    // keep their order.
    EXPECT_EQ(root.GetTransform().Children(),
              (std::vector<engine::Transform*>{&before.GetTransform(), &after.GetTransform()}));
    for (const auto& child : children)
        EXPECT_FALSE(child);
    engine.Step(0.1f);
    // Of 14 objects made, 11 go: dying, its 5 children and their 5 grandchildren. The three left
    // are root, before and after.
    EXPECT_EQ(engine.ActiveScene().ObjectCount(), 3);
}

class SelfDestroyer : public Component {
public:
    // Awake runs inside AddComponent, so the object dies while that call is still under way and
    // has yet to return its reference.
    void Awake() override { GetEngine().DestroyImmediate(GetGameObject()); }
};

TEST_F(LifecycleTest, ComponentMayDestroyItsObjectFromAwake) {
    GameObject& object = engine.CreateObject("x");
    auto handle = object.GetHandle();
    object.AddComponent<SelfDestroyer>();
    // Using `object` here is allowed because a destroyed object's memory lasts until the end of
    // the frame; after a Step the reference would dangle.
    object.AddComponent<Recorder>();  // added to a dead object: never woken
    EXPECT_FALSE(handle);
    engine.Step(0.1f);
    EXPECT_TRUE(journal.empty());
}

class Spawner : public Component {
public:
    void Update() override {
        // Without this guard each frame would spawn another "late" and add its calls to the
        // journal.
        if (!spawned) {
            spawned = true;
            AddRecorder(GetEngine().CreateObject("late"), "late");
        }
    }
    bool spawned = false;
};

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    engine.CreateObject("s").AddComponent<Spawner>();
    engine.Step(0.1f);
    // The new object wakes at once, but the frame that is already updating neither starts nor
    // updates it.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    engine.Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start",
                                                 "late.Update"}));
}

// Unlike Spawner it has no guard, so each frame makes and destroys a fresh object. The new
// component is due a Start next frame, and that pending Start must be dropped with it.
class SpawnerAndDestroyer : public Component {
public:
    void Update() override {
        GameObject& brief = GetEngine().CreateObject("brief");
        AddRecorder(brief, "brief");
        GetEngine().DestroyImmediate(brief);
    }
};

TEST_F(LifecycleTest, ComponentCreatedAndDestroyedInOneUpdateNeverStarts) {
    engine.CreateObject("s").AddComponent<SpawnerAndDestroyer>();
    engine.Step(0.1f);
    // Leaves only the second frame to judge: a late Start for the first frame's recorder would
    // show up in it.
    journal.clear();
    engine.Step(0.1f);  // its memory went with the first frame: nothing may touch it now
    EXPECT_EQ(journal, (std::vector<std::string>{"brief.Awake", "brief.OnEnable", "brief.OnDisable",
                                                 "brief.OnDestroy"}));
}

TEST_F(LifecycleTest, OnlyComponentsThatUpdateAreScheduled) {
    // Checked when compiling, from the component's type alone. Recorder also overrides Start and
    // the enable calls, yet yields just kUpdate: those are not step callbacks.
    static_assert(engine::StepCallbacksOf<Quiet>() == 0);
    static_assert(engine::StepCallbacksOf<Recorder>() == engine::kUpdate);
    static_assert(engine::StepCallbacksOf<Spawner>() == engine::kUpdate);
}

// Writes down what reaches it, in order.
class Witness : public Component {
public:
    void Start() override { journal.emplace_back("Start"); }
    void FixedUpdate() override { journal.emplace_back("FixedUpdate"); }
    void Update() override { journal.emplace_back("Update"); }
    void OnPointerDown() override { journal.emplace_back("PointerDown"); }
    void OnTriggerEnter(engine::Collider&) override { journal.emplace_back("TriggerEnter"); }
    void OnTriggerStay(engine::Collider&) override { journal.emplace_back("TriggerStay"); }
};

TEST_F(LifecycleTest, APressOnAComponentAddedBetweenFramesReachesItAfterItsStart) {
    engine.CreateObject("camera").AddComponent<engine::Camera>();  // at the origin, facing +z
    GameObject& box = engine.CreateObject("box");
    box.GetTransform().SetPosition({0, 0, 5});
    box.AddComponent<engine::BoxCollider>();
    // Runs before the witness exists, so that the witness is added between two frames with its
    // Start still due.
    engine.Step(engine::test::kStep);

    box.AddComponent<Witness>();
    const auto& screen = engine.Cameras().GetScreen();
    // The middle of the screen looks straight along +z at the box. The press is only queued here
    // and handed out during the next Step.
    engine.GetInput().QueuePointerDown(
        {static_cast<float>(screen.Width()) / 2.0f, static_cast<float>(screen.Height()) / 2.0f});
    engine.Step(engine::test::kStep);
    // Input comes before physics and physics before Update, so Start has to run ahead of the input
    // for the press not to arrive first.
    EXPECT_EQ(journal, (std::vector<std::string>{"Start", "PointerDown", "FixedUpdate", "Update"}));
}

// Adds a Witness to its own object in its first physics step.
class AddsWitnessInPhysics : public Component {
public:
    void FixedUpdate() override {
        // exchange returns the old value and leaves true behind, so just the first call adds. The
        // frame below holds two physics steps and would otherwise add two witnesses.
        if (!std::exchange(_added, true)) GetGameObject().AddComponent<Witness>();
    }

private:
    bool _added = false;
};

TEST_F(LifecycleTest, AComponentEnabledDuringPhysicsStartsThatFrameAndNothingReachesItBefore) {
    GameObject& piece = engine::test::MakeSphere(engine, "piece", {0, 0, 0}, 0.5f, true);
    engine::test::MakeTool(engine, {0.5f, 0, 0}, 0.5f);
    piece.AddComponent<AddsWitnessInPhysics>();
    // Two physics steps: the contact begins in the first, in which the witness is added,
    // and stays in the second.
    engine.Step(2 * engine::test::kStep);
    // The trigger calls of both steps and the second FixedUpdate pass the witness by, as it has
    // not started. Its Start comes after physics but before this frame's Update, unlike a
    // component made during Update, which waits a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"Start", "Update"}));
    engine.Step(engine::test::kStep);
    // One physics step now. The contact began a frame ago, so the witness sees TriggerStay without
    // ever having had TriggerEnter.
    EXPECT_EQ(journal, (std::vector<std::string>{"Start", "Update", "FixedUpdate", "TriggerStay",
                                                 "Update"}));
}

}  // namespace

namespace {

TEST(FrameHookTest, HooksAddedWhileHooksRunStartNextFrameAndRemovedOnesStop) {
    engine::Engine engine;
    int added = 0;
    int calls = 0;
    // Declared before the hook so that the lambda can capture it by reference; the real id is
    // assigned once AddFrameHook returns, ahead of the first Step that reads it.
    int first = 0;
    first = engine.AddFrameHook([&](float) {
        // Enough new hooks to move a growing array's storage under the running hook.
        for (int i = 0; i < 64; ++i) {
            engine.AddFrameHook([&](float) { ++calls; });
            ++added;
        }
        // The hook removes itself while it runs. Were it to run again, the second Step would bring
        // `added` to 128.
        engine.RemoveFrameHook(first);
    });
    engine.Step(0.1f);
    EXPECT_EQ(calls, 0);
    engine.Step(0.1f);
    EXPECT_EQ(added, 64);
    // Each of the 64 new hooks ran once, in the frame after the one that added it.
    EXPECT_EQ(calls, 64);
}

}  // namespace
