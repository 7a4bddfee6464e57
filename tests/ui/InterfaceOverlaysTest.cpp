#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content/Interface.h"
#include "content/InterfaceHint.h"
#include "content/InterfaceNames.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScreenPlacement.h"
#include "tests/ui/PanelTestSupport.h"
#include "ui/popups/DataSelect.h"
#include "ui/popups/ItemSelectInt.h"
#include "ui/popups/SmilePopup.h"
#include "ui/progress/ProgressBar.h"

namespace ui_test {
namespace {

using MyUtilites::EventManager;
using MyUtilites::Payload;

// The game's own interface canvas, with its overlays, answered through the pointer as a
// player would tap it.
class InterfaceOverlaysTest : public PanelFixture {
protected:
    InterfaceOverlaysTest() {
        // Built as the game scene builds it: everything wakes once the whole canvas is made.
        engine->RegisterScene(0, "InterfaceScene", [](engine::Engine& built, engine::Scene&) {
            content::BuildInterface(built);
        });
        engine->LoadScene(0);
        Frames(3);
        // In play the overlays open over the gameplay panel, never over the start panel.
        startPanel = engine->FindObject("StartPanel");
        startPanel->SetActive(false);
        for (ItemSelectInt& item : items)
            request._items.push_back(&item);
    }

    static const engine::GameObject* Descendant(const engine::GameObject& object,
                                                std::string_view name) {
        for (const engine::Transform* child : object.GetTransform().Children()) {
            if (child->GetGameObject().Name() == name) return &child->GetGameObject();
            if (const engine::GameObject* found = Descendant(child->GetGameObject(), name))
                return found;
        }
        return nullptr;
    }

    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
    }

    // False both for an object that does not exist and for one that is hidden itself or through a
    // parent.
    bool Visible(std::string_view name) const {
        const engine::GameObject* object = engine->FindObject(name);
        return object != nullptr && object->ActiveInHierarchy();
    }

    engine::GameObject* startPanel = nullptr;
    // A tap's press takes away the interface hint of the overlay it lands on, before the
    // tap itself answers.
    const Emission hideHint{"HIDE_TUTOR_UI", nullptr};
    DataSelect request;
    // As many options as the menu has buttons.
    std::array<ItemSelectInt, content::kSelectMenuOptionCount> items{
        ItemSelectInt{"SELECTED_TREE", "swatch", 0}, ItemSelectInt{"SELECTED_TREE", "swatch", 1},
        ItemSelectInt{"SELECTED_TREE", "swatch", 2}, ItemSelectInt{"SELECTED_TREE", "swatch", 3},
        ItemSelectInt{"SELECTED_TREE", "swatch", 4}, ItemSelectInt{"SELECTED_TREE", "swatch", 5}};
};

TEST_F(InterfaceOverlaysTest, EveryMenuOptionCanBeTappedByItsName) {
    for (int i = 0; i < content::kSelectMenuOptionCount; ++i) {
        const std::string name = content::SelectMenuOptionButton(i);
        EXPECT_EQ(engine->Interface().FindButton(name), nullptr) << name;
        EventManager::EmitEvent("SHOW_SELECT_MENU", Payload::Record(request));
        Frames(1);  // shown before the finger comes, as a player sees it
        emitted.clear();
        Tap(name);
        Frames(60);
        EXPECT_EQ(emitted, (std::vector<Emission>{hideHint,
                                                  {"SELECTED_TREE", &items[static_cast<size_t>(i)]},
                                                  {"HIDE_PANEL_UI_FOCUS", nullptr}}))
            << name;
    }
}

TEST_F(InterfaceOverlaysTest, ThePopupsOfferAndCloseButtonsAnswerIt) {
    struct Case {
        std::string_view button;
        size_t taken;
    };
    for (const Case& c :
         {Case{content::kPopupOfferButton, 1}, Case{content::kPopupCloseButton, 0}}) {
        EventManager::EmitEvent("SHOW_SELECT_POPUP", Payload::Record(request));
        Frames(1);
        emitted.clear();
        Tap(std::string(c.button));
        Frames(60);
        ASSERT_GE(emitted.size(), 2u) << c.button;
        EXPECT_EQ(emitted[0], hideHint) << c.button;
        EXPECT_EQ(emitted[1], (Emission{"SELECTED_TREE", &items[c.taken]})) << c.button;
        EXPECT_FALSE(Visible("PopupContainer")) << c.button;
    }
}

TEST_F(InterfaceOverlaysTest, AnOverlayTakesOnlyAPressThatBeganAfterItOpened) {
    const std::string option = content::SelectMenuOptionButton(0);
    // Where the option will be: found on a menu shown once, then closed by picking another.
    EventManager::EmitEvent("SHOW_SELECT_MENU", Payload::Record(request));
    const glm::vec2 onOption = engine->Interface().FindButton(option)->ScreenRect().Center();
    Tap(content::SelectMenuOptionButton(1));
    Frames(60);
    struct Case {
        const char* what;
        glm::vec2 pressedAt;
    };
    for (const Case& c : {Case{"a drag from elsewhere", {100.0f, 2300.0f}},
                          Case{"a press where the option appears", onOption}}) {
        // The finger is down on the world, and the menu opens under it.
        engine->GetInput().QueuePointerDown(c.pressedAt);
        Frames(2);
        EventManager::EmitEvent("SHOW_SELECT_MENU", Payload::Record(request));
        Frames(2);
        emitted.clear();
        engine->GetInput().QueuePointerMove(onOption);
        Frames(2);
        engine->GetInput().QueuePointerUp(onOption);
        Frames(60);
        EXPECT_TRUE(emitted.empty()) << c.what;
        EXPECT_TRUE(Visible("SelectMenuContainer")) << c.what;
        // The next tap, begun after the menu opened, takes the option.
        Tap(option);
        Frames(60);
        ASSERT_GE(emitted.size(), 2u) << c.what;
        EXPECT_EQ(emitted[0], hideHint) << c.what;
        EXPECT_EQ(emitted[1], (Emission{"SELECTED_TREE", &items[0]})) << c.what;
    }
}

// Left idle, each panel's hand comes over its button and taps; the next touch takes it away.
// The start panel, shown since launch, comes last: the touch that hides its hand starts.
TEST_F(InterfaceOverlaysTest, IdleOnAPanelShowsItsHandOverTheButtonAndATouchHidesIt) {
    struct Case {
        const char* panel;
        const char* request;  // what opens it, or none for the start panel
        const char* target;   // what the hand taps on
    };
    const std::string firstOption = content::SelectMenuOptionButton(0);
    for (const Case& c : {Case{"SelectMenuContainer", "SHOW_SELECT_MENU", firstOption.c_str()},
                          Case{"PopupContainer", "SHOW_SELECT_POPUP", "PopupOfferButton"},
                          Case{"StartPanel", nullptr, "Hint"}}) {
        if (c.request != nullptr)
            EventManager::EmitEvent(c.request, Payload::Record(request));
        else
            startPanel->SetActive(true);
        const engine::GameObject* panel = engine->FindObject(c.panel);
        ASSERT_NE(panel, nullptr) << c.panel;
        const engine::GameObject* hand = Descendant(*panel, content::kInterfaceHintHand);
        const engine::GameObject* target = Descendant(*panel, c.target);
        ASSERT_NE(hand, nullptr) << c.panel;
        ASSERT_NE(target, nullptr) << c.panel;
        Frames(static_cast<int>((content::kInterfaceHintSeconds - 0.2f) * 60.0f));
        EXPECT_FALSE(hand->ActiveInHierarchy()) << c.panel << ": not before the idle time";
        Frames(24);
        ASSERT_TRUE(hand->ActiveInHierarchy()) << c.panel;
        // The ring spreads from the fingertip.
        const engine::GameObject* ring = Descendant(*panel, "InterfaceHintRing");
        ASSERT_NE(ring, nullptr) << c.panel;
        EXPECT_TRUE(Overlap(engine::ScreenRectOf(*ring), engine::ScreenRectOf(*target)))
            << c.panel << ": the hand taps on " << c.target;
        emitted.clear();
        // A touch on the dim at the top, beside every button.
        const glm::vec2 beside(30.0f, 2300.0f);
        engine->GetInput().QueuePointerDown(beside);
        Frames(1);
        EXPECT_FALSE(hand->ActiveInHierarchy()) << c.panel;
        EXPECT_EQ(emitted, std::vector<Emission>{hideHint}) << c.panel << ": it only hides";
        engine->GetInput().QueuePointerUp(beside);
        Frames(1);
        if (c.request != nullptr) Tap(c.target);
        Frames(60);
    }
}

TEST_F(InterfaceOverlaysTest, AnOpenOverlayKeepsTapsOffWhatLiesBelow) {
    EventManager::EmitEvent("SHOW_SELECT_MENU", Payload::Record(request));
    const glm::vec2 top(540.0f, 2200.0f);
    const engine::GameObject* target = engine->Interface().TargetAt(top);
    ASSERT_NE(target, nullptr);
    // The shade behind the menu is the topmost target here, so a tap at this point does not reach
    // the panel below.
    EXPECT_EQ(target->Name(), "Shade");
}

TEST_F(InterfaceOverlaysTest, TheThumbsUpReactionPopsInAtItsHeightAndGoes) {
    SmilePopup* smile = SmilePopup::Instance();
    ASSERT_NE(smile, nullptr);
    // The height is a share of the screen, 0.75 being three quarters of the way up; it ends up as
    // the anchor checked further down.
    smile->ShowPopupScreenPosition(0.75f, TypeSmile::THUMBSUP);
    const auto& shown = smile->_rootAnimation->GetTransform().Children();
    ASSERT_EQ(shown.size(), 1u);
    // A handle and not a reference, because the object is destroyed during the test: the handle
    // then turns false, where a reference would dangle.
    const engine::Handle<engine::GameObject> reaction = shown[0]->GetGameObject().GetHandle();
    EXPECT_LT(reaction->GetTransform().LocalScale().x, 0.5f);
    // Half a second is enough for the pop-in, which starts below half size, to reach full size.
    Frames(30);
    EXPECT_NEAR(reaction->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(smile->_rootAnimation->AnchorMin().y, 0.75f);
    // 92 frames in all, a little over 1.5 seconds, after which the reaction has been destroyed and
    // not just hidden.
    Frames(62);
    EXPECT_FALSE(reaction);
}

TEST_F(InterfaceOverlaysTest, TheProgressBarWaitsHiddenAndNeverTakesThePointer) {
    startPanel->SetActive(true);
    auto* bar = engine->FindObjectOfType<ProgressBar>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    EventManager::EmitEvent("ON_START_PROGRESS");
    EventManager::EmitEvent("CHANGE_PROGRESS_WATER", 0.5f);
    ASSERT_TRUE(bar->GetGameObject().ActiveSelf());
    // The start panel's tap area lies below the bar and still gets the tap.
    const engine::Rect rect = engine::ScreenRectOf(bar->GetGameObject());
    const engine::GameObject* target = engine->Interface().TargetAt(rect.Center());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Name(), content::kTapToStartButton);
}

}  // namespace
}  // namespace ui_test
