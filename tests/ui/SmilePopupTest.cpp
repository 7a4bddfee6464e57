/*
 * Drives a real smile popup on a small canvas and checks what its reactions do as frames pass:
 * where they appear, which template is used and when they vanish. The fixture builds one popup per
 * test and keeps a raw pointer to it; a test asks for a reaction, reads the live children of the
 * popup's root and moves time on with Frames, at 60 frames a second. The last test reaches the
 * popup through BuildPhase instead of calling it directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/phases/BuildPhase.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/GameFixture.h"
#include "ui/popups/SmilePopup.h"

namespace ui_test {
namespace {

// The builder adds nothing, so the name is all that tells one template's reactions from another's.
engine::Prefab Reaction(const std::string& name) {
    return {name, [](engine::GameObject&) {}};
}

// A smile popup on a canvas whose reaction root sits low and narrow, with one cool
// template and two thumbs-up ones.
class SmilePopupTest : public testing_support::GameFixture {
protected:
    SmilePopupTest() {
        const engine::Prefab interface {
            "Interface", [this](engine::GameObject& canvas) {
                canvas.AddComponent<engine::Canvas>();
                popup = &AddPopup(canvas, "SmilePopup");
            }
        };
        engine->Instantiate(interface);
        Frames(1);
    }

    // The component is added before its root and templates are set, so nothing it does while being
    // added can rely on them. They are in place before the fixture runs its first frame.
    SmilePopup& AddPopup(engine::GameObject& canvas, const std::string& name) {
        engine::GameObject& object = engine->CreateObject(name, &canvas.GetTransform());
        auto& smile = object.AddComponent<SmilePopup>();
        engine::GameObject& root = engine->CreateObject("Root", &object.GetTransform());
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0.3f, 0.1f});
        rect.SetAnchorMax({0.7f, 0.2f});
        smile._rootAnimation = &rect;
        // The order matters: the tests expect the first set for COOL and the second for THUMBSUP,
        // and RANDOM to find no templates.
        smile._smiles = {DataSprites{{Reaction("Cool")}},
                         DataSprites{{Reaction("ThumbA"), Reaction("ThumbB")}}};
        return smile;
    }

    // Destroyed children are skipped. The pointers are good only while the reactions live, so take
    // a handle before running more frames.
    std::vector<engine::GameObject*> Reactions() const {
        std::vector<engine::GameObject*> shown;
        for (engine::Transform* child : popup->_rootAnimation->GetTransform().Children()) {
            if (child->GetGameObject().IsAlive()) shown.push_back(&child->GetGameObject());
        }
        return shown;
    }

    SmilePopup* popup = nullptr;
};

TEST_F(SmilePopupTest, AReactionShowsAtTheAskedHeightAndGoesAfterItsLife) {
    ASSERT_EQ(SmilePopup::Instance(), popup);
    popup->ShowPopupScreenPosition(0.75f, TypeSmile::COOL);
    EXPECT_EQ(popup->_rootAnimation->AnchorMin(), glm::vec2(0.3f, 0.75f));
    EXPECT_EQ(popup->_rootAnimation->AnchorMax(), glm::vec2(0.7f, 0.75f));
    const auto shown = Reactions();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Name(), "Cool");
    const engine::Handle<engine::GameObject> reaction = shown[0]->GetHandle();

    // 87 and then 6 more frames make 93, or 1.55 s, so the reaction's life must end between 1.45 s
    // and 1.55 s.
    Frames(87);  // 1.45 s
    EXPECT_TRUE(reaction);
    Frames(6);
    EXPECT_FALSE(reaction);
}

TEST_F(SmilePopupTest, ReactionsArePickedAtRandomAmongTheirKindAndOverlap) {
    // No frame runs between the calls, so no reaction can expire and all 40 must be present
    // together.
    for (int i = 0; i < 40; ++i)
        popup->ShowPopupScreenPosition(0.75f, TypeSmile::THUMBSUP);
    std::multiset<std::string> names;
    for (const engine::GameObject* reaction : Reactions())
        names.insert(reaction->Name());
    EXPECT_EQ(names.size(), 40u);
    // With an even choice between two templates, five or fewer of one kind in 40 picks comes up
    // less than once in a million.
    EXPECT_GT(names.count("ThumbA"), 5u);
    EXPECT_GT(names.count("ThumbB"), 5u);
    EXPECT_EQ(names.count("Cool"), 0u);
    Frames(93);
    EXPECT_TRUE(Reactions().empty());
}

TEST_F(SmilePopupTest, AKindWithoutTemplatesShowsNothingAndSaysSo) {
    popup->ShowPopupScreenPosition(0.5f, TypeSmile::RANDOM);
    EXPECT_TRUE(Reactions().empty());
    // The root keeps the fixture's height of 0.1, not the asked 0.5: a kind without templates must
    // not move it.
    EXPECT_EQ(popup->_rootAnimation->AnchorMin().y, 0.1f);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "no reaction templates"));
}

TEST_F(SmilePopupTest, ASecondPopupDestroysItselfAndTheFirstStaysInUse) {
    engine::GameObject& canvas = *popup->GetGameObject().Parent();
    engine::GameObject& object = engine->CreateObject("SecondSmilePopup", &canvas.GetTransform());
    const engine::Handle<engine::GameObject> second = object.GetHandle();
    // A duplicate destroys its object at once: nothing may be built under it afterwards.
    object.AddComponent<SmilePopup>();
    EXPECT_FALSE(second);
    EXPECT_EQ(SmilePopup::Instance(), popup);

    engine->Destroy(popup->GetGameObject());
    Frames(1);
    EXPECT_EQ(SmilePopup::Instance(), nullptr);
}

TEST_F(SmilePopupTest, APhaseEndingWithThePopupShowsAThumbsUpAndEndsLater) {
    // The explicit return type keeps this a reference; plain deduction would try to return a copy
    // of the component.
    auto MakePhase = [this](const std::string& name) -> BuildPhase& {
        auto& phase = engine->CreateObject(name).AddComponent<BuildPhase>();
        phase._typeComplete = TypeCompleteBuildPhase::ONLY_SELF;
        return phase;
    };
    BuildPhase& first = MakePhase("First");
    first.EndPhasePopup(&first, nullptr, 0.6f, 1.2f);
    const auto shown = Reactions();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Name().substr(0, 5), "Thumb");
    EXPECT_EQ(popup->_rootAnimation->AnchorMin().y, 0.6f);
    // The delay is 1.2 s: 66 frames reach 1.1 s, and 12 more reach 1.3 s.
    Frames(66);
    EXPECT_FALSE(first.SelfCompleted());
    Frames(12);
    EXPECT_TRUE(first.SelfCompleted());

    // Without a popup the phase still ends on time.
    engine->Destroy(popup->GetGameObject());
    Frames(1);
    BuildPhase& second = MakePhase("Second");
    second.EndPhasePopup(&second, nullptr, 0.6f, 1.2f);
    Frames(78);
    EXPECT_TRUE(second.SelfCompleted());
}

}  // namespace
}  // namespace ui_test
