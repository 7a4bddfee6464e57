/*
 * Runs the phase in which a player picks one style for a house's windows and door. The fixture
 * builds the pieces and their start points, Offer adds the styles, and Init makes the phase ask
 * for a choice through an event. A SELECTED_EXTERIOR event carrying a style answers it: the pieces
 * are re-skinned and saved, then fly to their places one after another until the completion
 * callback runs. Styles must be offered before Init, because their number decides which request is
 * sent.
 */
#include <gtest/gtest.h>

#include "construction/interior/Door.h"
#include "construction/interior/HouseExteriorSelect.h"
#include "construction/interior/Window.h"
#include "core/events/EventNames.h"
#include "core/session/Land.h"
#include "platform/store/SettingsStore.h"
#include "tests/construction/JobRig.h"
#include "ui/popups/ItemSelectAssets.h"
#include "ui/popups/ItemSelectWindows.h"

namespace job_test {
namespace {

// A plot "P1" whose house has a window, a small window and a door, each flying in from
// three metres above its place.
class ExteriorTest : public JobRig {
protected:
    ExteriorTest() {
        plot = &engine->CreateObject("Plot");
        plot->AddComponent<Land>()._id = "P1";
        options = &plot->AddComponent<ItemSelectAssets>();
        engine::GameObject& phase = engine->CreateObject("Exterior", &plot->GetTransform());
        phase.SetActive(false);
        select = &phase.AddComponent<HouseExteriorSelect>();
        // The flight time in seconds; the timings checked in the last test are worked out from it.
        select->_timeMove = 0.5f;
        window = &Piece<Window>("Window", {-2, 1, 0}, "WINDOW_0");
        small = &Piece<Window>("Small", {2, 1.5f, 0}, "WINDOW_1");
        small->_isSmallWindow = true;
        door = &Piece<Door>("Door", {0, 0, 0}, "DOOR");
        events->Listen({EventNames::SHOW_SELECT_POPUP, EventNames::SHOW_SELECT_MENU});
    }

    // Adds a piece with a plain box as its default skin, and a start point three metres above it.
    // The piece and its start point are pushed together, so the same index in _objects and
    // _startPoints belongs to one piece; adding to only one list would shift the pairs.
    template <class Skin>
    Skin& Piece(const char* name, const glm::vec3& at, const char* idSave) {
        engine::GameObject& object = engine->CreateObject(name, &plot->GetTransform());
        object.GetTransform().SetPosition(at);
        object.SetActive(false);
        auto& skin = object.AddComponent<Skin>();
        skin._idSave = idSave;
        skin._defaultSkin = &Box(object, "Default", {}, glm::vec3(0.5f), solid);
        select->_objects.push_back(&object.GetTransform());
        engine::GameObject& start = engine->CreateObject("Start", &plot->GetTransform());
        start.GetTransform().SetPosition(at + glm::vec3(0, 3, 0));
        select->_startPoints.push_back(&start.GetTransform());
        return skin;
    }

    // Styles named after their letter: "Window A", "Small A", "Door A" and so on.
    void Offer(const std::string& letters) {
        for (const char letter : letters) {
            auto& style = options->Add<ItemSelectWindows>();
            style._keyEvent = EventNames::SELECTED_EXTERIOR;
            // The prefabs build nothing, since the tests tell skins apart by name alone. The
            // letter is captured by value because the loop variable changes.
            const auto model = [letter](const char* kind) {
                return engine::Prefab{std::string(kind) + " " + letter, [](engine::GameObject&) {}};
            };
            style.prefWindow = model("Window");
            style.prefSmallWindow = model("Small");
            style.prefDoor = model("Door");
            select->_dataAssets._items.push_back(&style);
        }
    }
    // The cast holds because Offer is the only place that fills the list, and it adds nothing but
    // ItemSelectWindows.
    ItemSelectWindows& Style(size_t index) {
        return static_cast<ItemSelectWindows&>(*select->_dataAssets.Items()[index]);
    }

    void Start() {
        select->Init(PhaseCallback::Bind(this, &ExteriorTest::Completed));
        Frames(1);
    }
    // The door's position is copied at the moment of completion; by the time a test looks, further
    // frames may have moved it.
    void Completed(BuildPhase*) {
        ++completions;
        doorAtEnd = door->GetTransform().Position();
    }

    engine::GameObject* plot = nullptr;
    ItemSelectAssets* options = nullptr;
    HouseExteriorSelect* select = nullptr;
    Window* window = nullptr;
    Window* small = nullptr;
    Door* door = nullptr;
    int completions = 0;
    glm::vec3 doorAtEnd{0.0f};
};

TEST_F(ExteriorTest, TwoStylesOrFewerAskWithThePopupMoreWithTheMenu) {
    struct Case {
        const char* styles;
        const char* request;
    };
    for (const Case c : {Case{"A", "SHOW_SELECT_POPUP"}, Case{"AB", "SHOW_SELECT_POPUP"},
                         Case{"ABC", "SHOW_SELECT_MENU"}}) {
        // The styles of the previous case must go, or the counts would add up: A followed by AB
        // would already make three and ask with the menu.
        select->_dataAssets._items.clear();
        events->heard.clear();
        Offer(c.styles);
        // The request is sent within Init itself, so no frame is needed before the check. The
        // callback is left empty because this test never completes the phase.
        select->Init({});
        EXPECT_EQ(events->Runs(), std::vector<std::string>{c.request}) << c.styles;
    }
}

TEST_F(ExteriorTest, EveryPieceTakesTheStyleIsSavedAndFliesInOneAfterAnother) {
    Offer("ABC");
    Start();
    EventManager::EmitEvent(EventNames::SELECTED_EXTERIOR, Style(1));
    EXPECT_EQ(window->_skin->Name(), "Window B");
    EXPECT_EQ(small->_skin->Name(), "Small B");
    EXPECT_EQ(door->_skin->Name(), "Door B");
    EXPECT_FALSE(window->_defaultSkin->ActiveSelf());
    // The key is the plot's id followed directly by the piece's own: P1 and WINDOW_1 give
    // P1WINDOW_1.
    EXPECT_EQ(platform::Settings().GetString("P1WINDOW_1"), "Small B");
    EXPECT_EQ(platform::Settings().GetString("P1DOOR"), "Door B");
    // Each piece waits at its start point, at the start scale, then pops and flies.
    EXPECT_TRUE(window->GetGameObject().ActiveSelf());
    // The door's place is the origin, so three metres up is its start point.
    EXPECT_EQ(door->GetTransform().Position(), glm::vec3(0, 3, 0));
    EXPECT_EQ(door->GetTransform().LocalScale(), glm::vec3(0.0f));

    // A second answer is not heard.
    EventManager::EmitEvent(EventNames::SELECTED_EXTERIOR, Style(2));
    EXPECT_EQ(door->_skin->Name(), "Door B");

    // Pops of 0.3 s, 0.2 s apart, flights of 0.5 s: the phase ends with the flight begun
    // last when the last pop has started, the small window's, at 0.2 + 0.3 + 0.5 = 1.0 s,
    // while the door still flies.
    Seconds(0.95f);
    // The two checks, at about 0.95 s and 1.05 s, bracket the expected end at 1.0 s.
    EXPECT_EQ(completions, 0);
    Seconds(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_GT(doorAtEnd.y, 0.1f);
    // The door pops from 0.4 s to 0.7 s and flies until 1.2 s, so by about 1.35 s it has landed as
    // well.
    Seconds(0.3f);
    EXPECT_EQ(door->GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_EQ(window->GetTransform().Position(), glm::vec3(-2, 1, 0));
    EXPECT_EQ(door->GetTransform().LocalScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace job_test
