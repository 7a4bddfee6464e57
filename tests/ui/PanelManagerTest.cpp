/*
 * Drives the panel manager by opening panels by id and checks the stack, which panels stay visible
 * and what becomes of template copies. The PanelManagerTest constructor builds the whole interface
 * and runs two frames, so panel 0 is already open when a test body starts. Tests then call Open,
 * Back or CreateSinglePanel; stack changes are visible at once, while visibility is read after two
 * more frames. Placed panels live as long as the interface, whereas a template gives a copy when
 * its id is opened, and that copy is either kept or destroyed with its hide.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/ui/PanelTestSupport.h"
#include "ui/panels/IDataConsumer.h"

namespace ui_test {
namespace {

using Modules::UI::IDataProvider;
using Modules::UI::UI;

// Holds one text for the panel being opened.
class TextProvider : public IDataProvider {
public:
    explicit TextProvider(std::string text) : _text(std::move(text)) {}

protected:
    // The type must match exactly, so a request for anything but std::string gets null. The
    // const_cast is needed because this const method has to hand out a plain void*.
    void* FindData(const std::type_info& type) const override {
        return type == typeid(std::string) ? const_cast<std::string*>(&_text) : nullptr;
    }

private:
    std::string _text;
};

class TitleConsumer : public engine::Component, public Modules::UI::IDataConsumer {
public:
    // Counts each call, even one whose provider holds no string; the title then keeps its earlier
    // value.
    void SetData(IDataProvider& dataProvider) override {
        ++calls;
        if (const auto* text = dataProvider.GetData<std::string>()) title = *text;
    }
    int calls = 0;
    std::string title;
};

// Both ids lie outside the placed panels' 0 to 2, so opening one has to go through a template.
constexpr int kDestroyableId = 5;
constexpr int kTemplateId = 7;

// Placed panels 0, 1 and 2 (the first opened at start), a destroyable template and a plain
// one.
class PanelManagerTest : public PanelFixture {
protected:
    PanelManagerTest() {
        BuildInterface([this](engine::GameObject& canvas, UI& ui) {
            // Panels are pushed in id order, so placed[id] is the panel with that id.
            for (int id = 0; id < 3; ++id)
                placed.push_back(
                    &PlacePanel<CountingPanel>(canvas, "Panel" + std::to_string(id), id, ui));
            placed[1]->GetGameObject().AddComponent<TitleConsumer>();
            // The template lambda runs whenever a copy is made, after this function has returned.
            // It therefore takes the pointer by value; the counter itself is a fixture member and
            // outlives the copies.
            int* counter = &destroyCalls;
            // The first template adds no panel, so the manager has to get past it when it looks
            // for an id.
            ui._panelTemplates = {{"NotAPanel", [](engine::GameObject&) {}},
                                  {"Destroyable",
                                   [counter](engine::GameObject& root) {
                                       auto& panel = root.AddComponent<DestroyablePanel>();
                                       panel._id = kDestroyableId;
                                       panel.destroyCalls = counter;
                                   }},
                                  {"Template", [](engine::GameObject& root) {
                                       root.AddComponent<CountingPanel>()._id = kTemplateId;
                                   }}};
        });
        Frames(2);
    }

    UI& Ui() const { return *UI::Instance(); }
    std::vector<bool> PlacedVisible() const {
        std::vector<bool> visible;
        for (const CountingPanel* panel : placed)
            visible.push_back(panel->GetGameObject().ActiveSelf());
        return visible;
    }
    // Copies of a template under the canvas, live ones only.
    int CopiesNamed(const std::string& name) const {
        int count = 0;
        for (const engine::Transform* child : Ui().GetTransform().Children()) {
            if (child->GetGameObject().IsAlive() && child->GetGameObject().Name() == name) ++count;
        }
        return count;
    }
    // Null when the top of the stack is not a DestroyablePanel, so callers assert on the result
    // before using it.
    DestroyablePanel* OpenDestroyable() {
        Ui().Open(kDestroyableId);
        Frames(2);
        return dynamic_cast<DestroyablePanel*>(Ui().Stack().back());
    }

    std::vector<CountingPanel*> placed;
    int destroyCalls = 0;
};

TEST_F(PanelManagerTest, StartsWithTheInitialPanelAlone) {
    EXPECT_EQ(StackIds(), (std::vector<int>{0}));
    EXPECT_EQ(PlacedVisible(), (std::vector<bool>{true, false, false}));
    // Reading the templates' ids woke none of them and left no copy behind.
    EXPECT_EQ(CopiesNamed("Destroyable") + CopiesNamed("Template"), 0);
    EXPECT_EQ(destroyCalls, 0);
}

// The stack grows to 0, 1, 2; opening 0 again cuts it back to the entry already there instead of
// pushing a second one.
TEST_F(PanelManagerTest, ReturningToTheFirstPanelDropsTheOthersAndHidesThem) {
    for (int id : {1, 2, 0})
        Ui().Open(id);
    Frames(2);
    EXPECT_EQ(StackIds(), (std::vector<int>{0}));
    EXPECT_EQ(Ui().CurrentPanelId(), 0);
    EXPECT_EQ(PlacedVisible(), (std::vector<bool>{true, false, false}));
}

TEST_F(PanelManagerTest, OpeningTheTopPanelAgainShowsItWithoutAHide) {
    Ui().Open(0);
    Frames(2);
    // One show comes from the start and one from the call above.
    EXPECT_EQ(placed[0]->shows, 2);
    EXPECT_EQ(placed[0]->hides, 0);
    EXPECT_EQ(StackIds(), (std::vector<int>{0}));
}

TEST_F(PanelManagerTest, ADestroyableCopyIsDestroyedAfterItsHideAndOpeningItAgainCopiesAnew) {
    DestroyablePanel* first = OpenDestroyable();
    ASSERT_NE(first, nullptr);
    // The raw pointer cannot be used once the copy is gone, but the handle can still be asked and
    // then turns false.
    const auto firstHandle = first->HandleOf<DestroyablePanel>();
    // Three placed panels and the one copy.
    EXPECT_EQ(Ui().Panels().size(), 4u);

    Ui().Open(1);                         // the copy is covered, not returned to
    EXPECT_EQ(Ui().Panels().size(), 3u);  // forgotten as soon as its hide begins
    EXPECT_TRUE(firstHandle);
    Frames(2);
    EXPECT_FALSE(firstHandle);
    EXPECT_EQ(destroyCalls, 1);
    EXPECT_EQ(StackIds(), (std::vector<int>{0, 1}));

    DestroyablePanel* second = OpenDestroyable();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->GetGameObject().ActiveSelf());
    EXPECT_EQ(StackIds(), (std::vector<int>{0, 1, kDestroyableId}));
    EXPECT_EQ(CopiesNamed("Destroyable"), 1);
}

// The stack goes 0, 7, then 0, 7, 1, and the last Open falls back to the 7 already in it, reusing
// its copy.
TEST_F(PanelManagerTest, AKeptTemplateCopyIsMadeOnceAndReturnedTo) {
    Ui().Open(kTemplateId);
    Ui().Open(1);
    Ui().Open(kTemplateId);
    Frames(2);
    EXPECT_EQ(CopiesNamed("Template"), 1);
    EXPECT_EQ(StackIds(), (std::vector<int>{0, kTemplateId}));
}

TEST_F(PanelManagerTest, AnUnknownIdHidesTheTopAndStillTellsTheChange) {
    std::vector<int> told;
    struct Ear : engine::Component {
        std::vector<int>* told = nullptr;
        void OnChanged(int id) { told->push_back(id); }
    };
    // The listener is added after the constructor has opened panel 0, so that first change is not
    // in the list.
    auto& ear = engine->CreateObject("ear").AddComponent<Ear>();
    ear.told = &told;
    Ui().OnPanelChanged.Add(MyUtilites::Callback<int>::Bind(&ear, &Ear::OnChanged));

    Ui().Open(1);
    Ui().Open(42);
    Frames(2);
    EXPECT_EQ(told, (std::vector<int>{1, 42}));
    // The stack and the current id still name panel 1 although no placed panel is visible.
    EXPECT_EQ(StackIds(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Ui().CurrentPanelId(), 1);
    EXPECT_EQ(PlacedVisible(), (std::vector<bool>{false, false, false}));
}

TEST_F(PanelManagerTest, DataReachesTheOpenedPanelsConsumerOnlyWhenGiven) {
    auto* consumer = placed[1]->GetGameObject().GetComponent<TitleConsumer>();
    Ui().Open(1);
    EXPECT_EQ(consumer->calls, 0);
    TextProvider provider("Roof colours");
    // Panel 1 is left first, so that the next call really opens it again. No frame runs before the
    // checks, hence the data has to arrive within Open itself.
    Ui().Open(0);
    Ui().Open(1, &provider);
    EXPECT_EQ(consumer->calls, 1);
    EXPECT_EQ(consumer->title, "Roof colours");
}

TEST_F(PanelManagerTest, BackOpensTheNearestPanelBelowWithAnotherId) {
    Ui().Open(1);
    Ui().Open(2);
    Ui().Back();
    Frames(2);
    EXPECT_EQ(StackIds(), (std::vector<int>{0, 1}));
    EXPECT_EQ(PlacedVisible(), (std::vector<bool>{false, true, false}));
    Ui().Back();
    EXPECT_EQ(StackIds(), (std::vector<int>{0}));
    // Panel 0 has nothing beneath it, so a further Back throws.
    EXPECT_THROW(Ui().Back(), std::logic_error);
}

TEST_F(PanelManagerTest, ASinglePanelIsShownButNeitherStackedNorKnown) {
    Ui().CreateSinglePanel(kTemplateId);
    Frames(2);
    EXPECT_EQ(CopiesNamed("Template"), 1);
    EXPECT_EQ(StackIds(), (std::vector<int>{0}));
    EXPECT_EQ(Ui().Panels().size(), 3u);
    Ui().CreateSinglePanel(42);  // no template: nothing
    EXPECT_EQ(Ui().Panels().size(), 3u);
}

TEST_F(PanelManagerTest, DebugOpenReturnsToTheInitialPanel) {
    Ui().Open(2);
    Ui().DebugOpen();
    EXPECT_EQ(StackIds(), (std::vector<int>{0}));
}

TEST_F(PanelManagerTest, ASecondManagerDestroysItselfAtOnceAndTheFirstStaysInUse) {
    UI& first = Ui();
    const engine::GameObject& second =
        engine->Instantiate({"Interface2", [](engine::GameObject& root) {
                                 root.AddComponent<engine::Canvas>();
                                 root.AddComponent<UI>();
                             }});
    // Asked before a frame has run, so the second manager has to give itself up while it is being
    // instantiated.
    EXPECT_FALSE(second.IsAlive());
    Frames(1);
    EXPECT_EQ(UI::Instance(), &first);
}

class EmptyPanelManagerTest : public PanelFixture {};

TEST_F(EmptyPanelManagerTest, WithoutTheInitialPanelTheStackIsEmpty) {
    // No panel or template has id 3, so nothing is opened, and asking for the current id throws
    // instead of returning a made-up number.
    UI& ui = BuildInterface([](engine::GameObject&, UI& manager) { manager._initPanelId = 3; });
    EXPECT_TRUE(ui.Stack().empty());
    EXPECT_THROW((void)ui.CurrentPanelId(), std::logic_error);
}

}  // namespace
}  // namespace ui_test
