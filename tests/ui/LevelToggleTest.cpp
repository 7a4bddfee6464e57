/*
 * Taps two level toggles and checks that each one moves just its own saved counter and asks for a
 * restart. The toggles are built inside a prefab, with opposite steps and on opposite sides of the
 * canvas, so a tap on one cannot land on the other. The counters are saved values that outlast a
 * tap, so the expected numbers add up from case to case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/saves/Saves.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/ui/PanelTestSupport.h"
#include "ui/progress/ToggleNumberLevelButton.h"
#include "ui/progress/ToggleNumberLevelRunPathButton.h"

namespace ui_test {
namespace {

using MyUtilites::Saves::Saves;

// Both level toggles on a canvas, stepping down and up.
class LevelToggleTest : public PanelFixture {
protected:
    LevelToggleTest() {
        const engine::Prefab interface {
            "Interface", [](engine::GameObject& canvas) {
                canvas.AddComponent<engine::Canvas>();
                Add<ToggleNumberLevelButton>(canvas, "LevelDown", -1, -300.0f);
                Add<ToggleNumberLevelRunPathButton>(canvas, "RunPathUp", 2, 300.0f);
            }
        };
        engine->Instantiate(interface);
        // The toggles start in this frame; until then a tap on their buttons has no effect.
        Frames(1);
    }

    template <class Toggle>
    static void Add(engine::GameObject& canvas, const std::string& name, int step, float x) {
        engine::GameObject& object = canvas.GetEngine().CreateObject(name, &canvas.GetTransform());
        object.AddComponent<engine::RectTransform>().SetAnchoredPosition({x, 0.0f});
        object.AddComponent<engine::Image>();
        auto& toggle = object.AddComponent<Toggle>();
        // The button and the step are filled in while the prefab is being built, before the toggle
        // starts and uses them.
        toggle._button = &object.AddComponent<engine::Button>();
        toggle._countAddNumLevel = step;
    }
};

TEST_F(LevelToggleTest, EachToggleMovesItsOwnCounterWithoutBoundsAndRestarts) {
    struct Case {
        const char* button;
        int level;
        int runPath;
    };
    // Both counters are set outright, so the result does not depend on what the settings held
    // before.
    Saves::CurrentLevel().SetValue(0);
    Saves::CurrentLevelRunPath().SetValue(0);
    // The cases have to run in this order: level goes 0, -1, -1, -2 while run path goes 0, 0, 2,
    // 2. The level falls below zero without being held there.
    for (const Case& c :
         {Case{"LevelDown", -1, 0}, Case{"RunPathUp", -1, 2}, Case{"LevelDown", -2, 2}}) {
        emitted.clear();
        Tap(c.button);
        EXPECT_EQ(Saves::CurrentLevel().Value(), c.level) << c.button;
        EXPECT_EQ(Saves::CurrentLevelRunPath().Value(), c.runPath) << c.button;
        EXPECT_EQ(EmittedNames(), (std::vector<std::string>{"CLICK_TAP_TO_RESTART"})) << c.button;
    }
}

}  // namespace
}  // namespace ui_test
