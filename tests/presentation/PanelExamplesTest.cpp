/*
 * Checks how values are looked up for panels and how the UI handles the example panels.
 * DataProvider is asked for values by type, in either order and with a null place. The panel test
 * fills an inactive canvas, wakes it and opens panels by id, stepping one frame after each, to see
 * a template copy made, destroyed and made again.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "tests/support/GameFixture.h"
#include "ui/panels/DataProvider.h"
#include "ui/panels/UI.h"
#include "ui/panels/examples/PanelExample.h"

namespace {

using Modules::UI::DataProvider;
using UIExample::EnumExample;

TEST(DataProviderTest, EachRequestFindsTheValueOfItsTypeWhateverTheOrder) {
    int number = 7;
    std::string text = "seven";
    const DataProvider numberFirst(&number, &text);
    const DataProvider textFirst(&text, &number);
    for (const DataProvider* provider : {&numberFirst, &textFirst}) {
        EXPECT_EQ(provider->GetData<int>(), &number);
        EXPECT_EQ(provider->GetData<std::string>(), &text);
        // A type that was not given yields null, not a near match such as the int.
        EXPECT_EQ(provider->GetData<float>(), nullptr);
    }
}

TEST(DataProviderTest, AnEmptyPlaceIsSkipped) {
    int number = 7;
    const DataProvider provider(static_cast<int*>(nullptr), &number);
    EXPECT_EQ(provider.GetData<int>(), &number);
}

class PanelExamplesTest : public testing_support::GameFixture {};

TEST_F(PanelExamplesTest, ADestroyableCopyGoesOnceHiddenAndItsIdMakesANewOne) {
    // Woken once filled in, as a scene's would be.
    engine::GameObject& canvas = engine->CreateObject("canvas");
    canvas.SetActive(false);
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& placed = engine->CreateObject("A", &canvas.GetTransform());
    placed.AddComponent<UIExample::PanelExample>()._id = EnumExample::A;
    auto& ui = canvas.AddComponent<Modules::UI::UI>();
    // A is an object already under the canvas, while B exists only as a function that fills in a
    // new root object.
    ui._canvasPanels = {&placed};
    ui._panelTemplates = {{"B", [](engine::GameObject& root) {
                               root.AddComponent<UIExample::DestroyablePanelExample>()._id =
                                   EnumExample::B;
                           }}};
    canvas.SetActive(true);
    ASSERT_EQ(ui.CurrentPanelId(), static_cast<int>(EnumExample::A));
    ui.OpenPanel(static_cast<int>(EnumExample::B));
    Frames(1);
    const auto* copy = ui.Stack().back();
    ASSERT_EQ(copy->Id(), static_cast<int>(EnumExample::B));
    // The handle reads false once its object is destroyed, so it can still be checked after the
    // copy is gone, which the plain copy pointer could not.
    const engine::Handle<engine::GameObject> first = copy->PanelObject().GetHandle();
    EXPECT_TRUE(copy->PanelObject().ActiveSelf()) << "shown at once";

    ui.OpenPanel(static_cast<int>(EnumExample::A));
    Frames(1);
    EXPECT_FALSE(first) << "destroyed once hidden";
    EXPECT_TRUE(placed.ActiveSelf());

    // The first copy is gone, so this has to build B from its template again.
    ui.OpenPanel(static_cast<int>(EnumExample::B));
    Frames(1);
    EXPECT_EQ(ui.CurrentPanelId(), static_cast<int>(EnumExample::B));
    EXPECT_TRUE(ui.Stack().back()->PanelObject().IsAlive());
}

}  // namespace
