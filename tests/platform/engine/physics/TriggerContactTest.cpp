#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/platform/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using test::Contact;
using test::ContactRecorder;
using test::Heard;
using test::kStep;

// A tool sweeps diagonally over a 10 x 10 grid of trigger spheres. What every sphere and the
// tool hear must match the overlaps computed here from the positions alone: enter on the
// first step of an overlap, stay on each later one, exit on the first step without.
TEST(TriggerContactTest, SweepOverGridMatchesOverlapsStepByStep) {
    Engine engine;
    constexpr float kPieceRadius = 0.25f;
    constexpr float kToolRadius = 0.4f;
    std::map<std::string, glm::vec3> pieces;
    std::map<std::string, ContactRecorder*> pieceRecorders;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            const std::string name = "piece" + std::to_string(i) + "_" + std::to_string(j);
            const glm::vec3 at(0.5f * static_cast<float>(i), 0.0f, 0.5f * static_cast<float>(j));
            GameObject& piece = test::MakeSphere(engine, name, at, kPieceRadius, true);
            pieceRecorders[name] = &piece.AddComponent<ContactRecorder>();
            pieces[name] = at;
        }
    }
    GameObject& tool = test::MakeTool(engine, {-1.0f, 0.1f, -0.5f}, kToolRadius, false);
    auto& toolRecorder = tool.AddComponent<ContactRecorder>();

    std::map<std::string, std::vector<Heard>> expected;
    std::vector<Heard> expectedForTool;
    std::set<std::string> touching;
    for (int frame = 1; frame <= 40; ++frame) {
        const glm::vec3 at = glm::vec3(-1.0f, 0.1f, -0.5f) +
                             glm::vec3(0.17f, 0.0f, 0.15f) * static_cast<float>(frame);
        tool.GetTransform().SetPosition(at);
        engine.Step(kStep);

        std::set<std::string> now;
        for (const auto& [name, position] : pieces) {
            if (glm::distance(position, at) <= kPieceRadius + kToolRadius) now.insert(name);
        }
        // Contacts that go on or end come before new ones, in the order they began; the
        // tool's list is compared as a set per frame.
        std::multiset<std::pair<int, std::string>> toolFrame;
        for (const auto& name : touching) {
            const Contact kind = now.contains(name) ? Contact::Stay : Contact::Exit;
            expected[name].push_back({frame, kind, "tool"});
            toolFrame.insert({static_cast<int>(kind), name});
        }
        for (const auto& name : now) {
            if (!touching.contains(name)) {
                expected[name].push_back({frame, Contact::Enter, "tool"});
                toolFrame.insert({static_cast<int>(Contact::Enter), name});
            }
        }
        for (const auto& [kind, name] : toolFrame)
            expectedForTool.push_back({frame, static_cast<Contact>(kind), name});
        touching = now;
    }

    ASSERT_GT(engine.Physics().ColliderCount(), 100u);
    int enters = 0;
    for (const auto& [name, recorder] : pieceRecorders) {
        EXPECT_EQ(recorder->heard, expected[name]) << name;
        for (const Heard& h : recorder->heard)
            enters += h.kind == Contact::Enter ? 1 : 0;
    }
    EXPECT_GT(enters, 10);  // the sweep crossed the grid

    // The tool hears each of those contacts too, with the piece as the other collider.
    std::vector<Heard> toolHeard = toolRecorder.heard;
    const auto byFrameKindName = [](const Heard& a, const Heard& b) {
        return std::tie(a.frame, a.kind, a.other) < std::tie(b.frame, b.kind, b.other);
    };
    std::sort(toolHeard.begin(), toolHeard.end(), byFrameKindName);
    std::sort(expectedForTool.begin(), expectedForTool.end(), byFrameKindName);
    EXPECT_EQ(toolHeard, expectedForTool);
}

// Whether a pair touches depends on triggers and bodies, never on which side moves.
struct PairRule {
    const char* name;
    bool firstIsTrigger;
    bool firstHasBody;
    bool secondIsTrigger;
    bool secondHasBody;
    bool touches;
};

class PairRuleTest : public testing::TestWithParam<PairRule> {};

TEST_P(PairRuleTest, TouchesOnlyWithATriggerAndABody) {
    const PairRule& rule = GetParam();
    Engine engine;
    GameObject& first = test::MakeSphere(engine, "first", {5, 0, 0}, 0.5f, rule.firstIsTrigger);
    if (rule.firstHasBody) first.AddComponent<Rigidbody>();
    GameObject& second = test::MakeSphere(engine, "second", {0, 0, 0}, 0.5f, rule.secondIsTrigger);
    if (rule.secondHasBody) second.AddComponent<Rigidbody>();
    auto& heard = first.AddComponent<ContactRecorder>().heard;
    engine.Step(kStep);
    first.GetTransform().SetPosition({0.6f, 0, 0});
    engine.Step(kStep);
    const std::vector<Heard> entered{{2, Contact::Enter, "second"}};
    EXPECT_EQ(heard, rule.touches ? entered : std::vector<Heard>{});
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PairRuleTest,
    testing::Values(PairRule{"TriggerWithBodyMeetsStill", true, true, false, false, true},
                    PairRule{"BodyMeetsStillTrigger", false, true, true, false, true},
                    PairRule{"TriggerMeetsTriggerWithBody", true, false, true, true, true},
                    PairRule{"NoBodyOnEitherSide", true, false, false, false, false},
                    PairRule{"TwoTriggersWithoutBody", true, false, true, false, false},
                    PairRule{"NoTriggerOnEitherSide", false, true, false, true, false}),
    test::CaseName<PairRule>);

TEST(TriggerContactTest, CollidersOfOneBodyNeverTouchEachOther) {
    Engine engine;
    GameObject& body = engine.CreateObject("body");
    body.AddComponent<Rigidbody>();
    test::MakeSphere(engine, "left", {0, 0, 0}, 0.5f, true, &body.GetTransform());
    test::MakeSphere(engine, "right", {0.2f, 0, 0}, 0.5f, true, &body.GetTransform());
    engine.Step(kStep);
    body.GetTransform().Translate({1, 0, 0});
    engine.Step(kStep);
    EXPECT_EQ(engine.Physics().ContactCount(), 0u);
}

// A collider on a child of a body: the callbacks reach the child and the body's object,
// and moving the body's object moves the child's collider with it.
TEST(TriggerContactTest, BodyOnParentHearsItsChildsContactsAndCarriesIt) {
    Engine engine;
    GameObject& section = engine.CreateObject("section");
    section.AddComponent<Rigidbody>();
    auto& sectionHeard = section.AddComponent<ContactRecorder>().heard;
    GameObject& ghost =
        test::MakeSphere(engine, "ghost", {0, 0, 0}, 0.5f, true, &section.GetTransform());
    auto& ghostHeard = ghost.AddComponent<ContactRecorder>().heard;
    GameObject& marker = test::MakeSphere(engine, "marker", {3, 0, 0}, 0.5f, false);
    auto& markerHeard = marker.AddComponent<ContactRecorder>().heard;
    engine.Step(kStep);
    section.GetTransform().SetPosition({2.5f, 0, 0});
    engine.Step(kStep);
    const std::vector<Heard> aboutMarker{{2, Contact::Enter, "marker"}};
    EXPECT_EQ(ghostHeard, aboutMarker);
    EXPECT_EQ(sectionHeard, aboutMarker);
    EXPECT_EQ(markerHeard, (std::vector<Heard>{{2, Contact::Enter, "ghost"}}));
}

TEST(TriggerContactTest, ContactStaysWhileNothingMovesAndEndsWhenOneMovesAway) {
    Engine engine;
    test::MakeSphere(engine, "piece", {0, 0, 0}, 0.5f, true);
    GameObject& tool = test::MakeTool(engine, {0.5f, 0, 0}, 0.5f);
    auto& heard = tool.AddComponent<ContactRecorder>().heard;
    for (int i = 0; i < 3; ++i)
        engine.Step(kStep);
    tool.GetTransform().SetPosition({1.1f, 0, 0});
    engine.Step(kStep);
    engine.Step(kStep);
    EXPECT_EQ(heard, (std::vector<Heard>{{1, Contact::Enter, "piece"},
                                         {2, Contact::Stay, "piece"},
                                         {3, Contact::Stay, "piece"},
                                         {4, Contact::Exit, "piece"}}));
}

// Box triggers follow the object's rotation and scale: the tool is tested against the
// turned box, not against the axis-aligned box around it.
struct BoxPlacement {
    const char* name;
    glm::vec3 eulerDegrees;
    glm::vec3 scale;
    glm::vec3 toolAt;
    bool touches;
};

class BoxPlacementTest : public testing::TestWithParam<BoxPlacement> {};

TEST_P(BoxPlacementTest, ToolTouchesTheTurnedAndScaledBox) {
    const BoxPlacement& placement = GetParam();
    Engine engine;
    GameObject& box = engine.CreateObject("box");
    box.GetTransform().SetEulerAngles(placement.eulerDegrees);
    box.GetTransform().SetLocalScale(placement.scale);
    box.AddComponent<BoxCollider>().SetIsTrigger(true);
    test::MakeTool(engine, placement.toolAt, 0.1f);
    engine.Step(kStep);
    EXPECT_EQ(engine.Physics().ContactCount(), placement.touches ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, BoxPlacementTest,
    testing::Values(
        // A unit box turned 45 degrees about y: its corner reaches x = 0.707 on the axis,
        // while (0.6, 0, 0.6) is inside its axis-aligned bounds but outside the box.
        BoxPlacement{"TurnedCornerOnAxis", {0, 45, 0}, {1, 1, 1}, {0.75f, 0, 0}, true},
        BoxPlacement{"TurnedBoxMissesBoundsCorner", {0, 45, 0}, {1, 1, 1}, {0.6f, 0, 0.6f}, false},
        BoxPlacement{"ScaledAlongX", {0, 0, 0}, {4, 1, 1}, {1.9f, 0, 0}, true},
        BoxPlacement{"ScaledAlongXNotZ", {0, 0, 0}, {4, 1, 1}, {0, 0, 1.9f}, false}),
    test::CaseName<BoxPlacement>);

TEST(TriggerContactTest, LayersThatDoNotCollideNeverTouch) {
    Engine engine;
    Layers& layers = engine.Physics().GetLayers();
    layers.SetName(8, "TOOL");
    layers.SetName(9, "GHOST");
    layers.SetCollision(8, 9, false);
    GameObject& ghost = test::MakeSphere(engine, "ghost", {0, 0, 0}, 0.5f, true);
    ghost.SetLayer(layers.NameToLayer("GHOST"));
    test::MakeSphere(engine, "piece", {0.2f, 0, 0}, 0.5f, true);
    GameObject& tool = test::MakeTool(engine, {0.1f, 0, 0}, 0.5f);
    tool.SetLayer(layers.NameToLayer("TOOL"));
    auto& heard = tool.AddComponent<ContactRecorder>().heard;
    engine.Step(kStep);
    EXPECT_EQ(heard, (std::vector<Heard>{{1, Contact::Enter, "piece"}}));
}

}  // namespace
}  // namespace engine
