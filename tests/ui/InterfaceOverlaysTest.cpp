#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content/Interface.h"
#include "content/InterfaceNames.h"
#include "platform/engine/ui/RectTransform.h"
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
        for (ItemSelectInt& item : items)
            request._items.push_back(&item);
    }

    bool Visible(std::string_view name) const {
        const engine::GameObject* object = engine->FindObject(name);
        return object != nullptr && object->ActiveInHierarchy();
    }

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
        emitted.clear();
        Tap(name);
        Frames(60);
        EXPECT_EQ(emitted, (std::vector<Emission>{{"SELECTED_TREE", &items[static_cast<size_t>(i)]},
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
        emitted.clear();
        Tap(std::string(c.button));
        Frames(60);
        ASSERT_FALSE(emitted.empty()) << c.button;
        EXPECT_EQ(emitted.front(), (Emission{"SELECTED_TREE", &items[c.taken]})) << c.button;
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
        ASSERT_FALSE(emitted.empty()) << c.what;
        EXPECT_EQ(emitted.front(), (Emission{"SELECTED_TREE", &items[0]})) << c.what;
    }
}

TEST_F(InterfaceOverlaysTest, AnOpenOverlayKeepsTapsOffWhatLiesBelow) {
    EventManager::EmitEvent("SHOW_SELECT_MENU", Payload::Record(request));
    const glm::vec2 top(540.0f, 2200.0f);
    const engine::GameObject* target = engine->Interface().TargetAt(top);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Name(), "Shade");
}

TEST_F(InterfaceOverlaysTest, TheThumbsUpReactionPopsInAtItsHeightAndGoes) {
    SmilePopup* smile = SmilePopup::Instance();
    ASSERT_NE(smile, nullptr);
    smile->ShowPopupScreenPosition(0.75f, TypeSmile::THUMBSUP);
    const auto& shown = smile->_rootAnimation->GetTransform().Children();
    ASSERT_EQ(shown.size(), 1u);
    const engine::Handle<engine::GameObject> reaction = shown[0]->GetGameObject().GetHandle();
    EXPECT_LT(reaction->GetTransform().LocalScale().x, 0.5f);
    Frames(30);
    EXPECT_NEAR(reaction->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(smile->_rootAnimation->AnchorMin().y, 0.75f);
    Frames(62);
    EXPECT_FALSE(reaction);
}

TEST_F(InterfaceOverlaysTest, TheProgressBarWaitsHiddenAndNeverTakesThePointer) {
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
