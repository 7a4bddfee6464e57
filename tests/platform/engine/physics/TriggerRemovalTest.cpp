/*
 * Checks what happens to a contact when one of its colliders stops taking part, between steps or
 * from inside a callback. The tests place overlapping spheres, step the engine, take a collider
 * away and compare the recorded events with an exact list of frame, kind and other object. The
 * parameterized test runs one script for several ways of leaving; the others cover pieces that
 * switch themselves off, one that returns, and an object destroyed while its contacts are being
 * reported.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using test::Contact;
using test::ContactRecorder;
using test::Heard;
using test::kStep;

// A collider that leaves mid-contact, in each of the ways it can: the one that stays hears
// one exit, at once, and nothing more; the one that left hears nothing more.
struct Leaving {
    // Not only a label: the test looks for the name "Destroy" to expect the later exit, so
    // renaming that row changes what is checked.
    const char* name;
    bool toolLeaves;  // else the piece leaves
    // False when the whole object goes, since its recorder goes with it and its list must not be
    // read afterwards.
    bool objectSurvives;
    std::function<void(Engine&, GameObject&)> leave;
};

class TriggerRemovalTest : public testing::TestWithParam<Leaving> {};

TEST_P(TriggerRemovalTest, SurvivorHearsOneExit) {
    const Leaving& leaving = GetParam();
    Engine engine;
    GameObject& piece = test::MakeSphere(engine, "piece", {0, 0, 0}, 0.5f, true);
    auto& pieceHeard = piece.AddComponent<ContactRecorder>().heard;
    GameObject& tool = test::MakeTool(engine, {0.5f, 0, 0}, 0.5f);
    auto& toolHeard = tool.AddComponent<ContactRecorder>().heard;
    // The centers are 0.5 apart and the radii add up to 1, so these steps give enter in frame 1
    // and stay in frame 2.
    engine.Step(kStep);
    engine.Step(kStep);
    ASSERT_EQ(engine.Physics().ContactCount(), 1u);

    GameObject& leaver = leaving.toolLeaves ? tool : piece;
    auto& survivorHeard = leaving.toolLeaves ? pieceHeard : toolHeard;
    // Copied, as is the name, because the leaver may be gone once leave returns; the survivor's
    // list is held by reference to see later events.
    const std::vector<Heard> leaverBefore = leaving.toolLeaves ? toolHeard : pieceHeard;
    const std::string leaverName = leaver.Name();
    leaving.leave(engine, leaver);
    engine.Step(kStep);  // a deferred Destroy takes effect at this frame's end
    engine.Step(kStep);
    engine.Step(kStep);

    const std::vector<Heard> before{{1, Contact::Enter, leaverName},
                                    {2, Contact::Stay, leaverName}};
    std::vector<Heard> expected = before;
    // Immediate ways end the contact before frame 3; a deferred Destroy at frame 3's end.
    const bool deferred = std::string(leaving.name) == "Destroy";
    if (deferred) expected.push_back({3, Contact::Stay, leaverName});
    // An immediate way is heard before the next step begins, so its exit still carries frame 2.
    // With Destroy, frame 3 brings a stay and then the exit.
    expected.push_back({deferred ? 3 : 2, Contact::Exit, leaverName});
    EXPECT_EQ(survivorHeard, expected);
    EXPECT_EQ(engine.Physics().ContactCount(), 0u);
    if (leaving.objectSurvives) {
        EXPECT_EQ(leaving.toolLeaves ? toolHeard : pieceHeard, leaverBefore);
    }
}

const auto kDisableCollider = [](Engine&, GameObject& object) {
    object.GetComponent<Collider>()->SetEnabled(false);
};
const auto kDeactivate = [](Engine&, GameObject& object) { object.SetActive(false); };
const auto kDestroyImmediate = [](Engine& engine, GameObject& object) {
    engine.DestroyImmediate(object);
};
// Removes the component only; the object and its recorder live on, so its row has objectSurvives
// true.
const auto kDestroyCollider = [](Engine& engine, GameObject& object) {
    engine.DestroyImmediate(*object.GetComponent<Collider>());
};
const auto kDestroy = [](Engine& engine, GameObject& object) { engine.Destroy(object); };

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerRemovalTest,
    testing::Values(Leaving{"PieceColliderDisabled", false, true, kDisableCollider},
                    Leaving{"ToolColliderDisabled", true, true, kDisableCollider},
                    Leaving{"PieceDeactivated", false, true, kDeactivate},
                    Leaving{"ToolDeactivated", true, true, kDeactivate},
                    Leaving{"PieceDestroyedAtOnce", false, false, kDestroyImmediate},
                    Leaving{"ToolColliderDestroyed", true, true, kDestroyCollider},
                    Leaving{"Destroy", false, false, kDestroy}),
    test::CaseName<Leaving>);

// Counts each piece once by switching its collider off on the first touch, as coverage
// grids do.
class CountOnce : public Component {
public:
    explicit CountOnce(int& count) : _count(count) {}
    void OnTriggerEnter(Collider&) override {
        ++_count;
        // Runs while the enter is being reported, so the contact ends in the very step it began.
        GetComponent<Collider>()->SetEnabled(false);
    }

private:
    int& _count;
};

TEST(TriggerRemovalTest, PieceSwitchedOffInItsEnterGivesTheToolEnterThenExit) {
    Engine engine;
    int counted = 0;
    for (int i = 0; i < 3; ++i) {
        GameObject& piece = test::MakeSphere(engine, "piece" + std::to_string(i),
                                             {0.3f * static_cast<float>(i), 0, 0}, 0.2f, true);
        piece.AddComponent<CountOnce>(counted);
    }
    GameObject& tool = test::MakeTool(engine, {0.3f, 0, 0}, 0.5f);
    auto& heard = tool.AddComponent<ContactRecorder>().heard;
    engine.Step(kStep);
    tool.GetTransform().Translate({0.05f, 0, 0});
    engine.Step(kStep);
    EXPECT_EQ(counted, 3);
    // The pieces are at most 0.3 from the tool and the radii add up to 0.7, so step 1 touches all
    // three. The enters come first, then the exits in the same frame; step 2 adds nothing,
    // although the spheres still overlap.
    EXPECT_EQ(heard, (std::vector<Heard>{{1, Contact::Enter, "piece0"},
                                         {1, Contact::Enter, "piece1"},
                                         {1, Contact::Enter, "piece2"},
                                         {1, Contact::Exit, "piece0"},
                                         {1, Contact::Exit, "piece1"},
                                         {1, Contact::Exit, "piece2"}}));
    EXPECT_EQ(engine.Physics().ContactCount(), 0u);
}

TEST(TriggerRemovalTest, ColliderEnabledAgainEntersAgain) {
    Engine engine;
    GameObject& piece = test::MakeSphere(engine, "piece", {0, 0, 0}, 0.5f, true);
    GameObject& tool = test::MakeTool(engine, {0.5f, 0, 0}, 0.5f);
    auto& heard = tool.AddComponent<ContactRecorder>().heard;
    engine.Step(kStep);
    piece.SetActive(false);
    engine.Step(kStep);
    // The old contact ended with the exit in frame 1, so frame 3 brings a new enter rather than a
    // stay.
    piece.SetActive(true);
    engine.Step(kStep);
    EXPECT_EQ(heard, (std::vector<Heard>{{1, Contact::Enter, "piece"},
                                         {1, Contact::Exit, "piece"},
                                         {3, Contact::Enter, "piece"}}));
}

// Destroying the other object from inside a callback: the event under way still reaches
// every component, the exit follows, and the dead object's events not yet begun are dropped.
class DestroyOther : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        // The collider passed in dies here, so other must not be used after this call.
        GetEngine().DestroyImmediate(other.GetGameObject());
    }
};

TEST(TriggerRemovalTest, ObjectDestroyedInACallbackEndsItsOtherContactsUnheard) {
    Engine engine;
    GameObject& piece = test::MakeSphere(engine, "piece", {0, 0, 0}, 0.5f, true);
    // Added before the recorder, whose enter must still arrive even though this component destroys
    // the tool.
    piece.AddComponent<DestroyOther>();
    auto& pieceHeard = piece.AddComponent<ContactRecorder>().heard;
    // Overlaps the tool (0.3 apart, radii 0.8 together) but not the piece (0.9 apart, radii 0.8
    // together), so the tool is its only possible contact.
    GameObject& far = test::MakeSphere(engine, "far", {0.9f, 0, 0}, 0.3f, true);
    auto& farHeard = far.AddComponent<ContactRecorder>().heard;
    test::MakeTool(engine, {0.6f, 0, 0}, 0.5f);
    engine.Step(kStep);
    engine.Step(kStep);
    EXPECT_EQ(pieceHeard,
              (std::vector<Heard>{{1, Contact::Enter, "tool"}, {1, Contact::Exit, "tool"}}));
    EXPECT_TRUE(farHeard.empty());  // its enter had not begun when the tool died
    EXPECT_EQ(engine.Physics().ColliderCount(), 2u);
    EXPECT_EQ(engine.Physics().ContactCount(), 0u);
}

}  // namespace
}  // namespace engine
