#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "tests/support/GameFixture.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/IDestroyable.h"
#include "ui/panels/UI.h"

namespace ui_test {

// Every emission of the event bus, in order, with its object payload (null for none).
struct Emission {
    std::string name;
    const engine::Object* object;
    bool operator==(const Emission&) const = default;
};

// A panel that counts how often it is shown and hidden.
class CountingPanel : public Modules::UI::BasePanel {
public:
    engine::Routine Show() override {
        ++shows;
        return BasePanel::Show();
    }
    engine::Routine Hide() override {
        ++hides;
        return BasePanel::Hide();
    }
    int shows = 0;
    int hides = 0;
};

// A panel copied from a template that lives only while shown.
class DestroyablePanel : public CountingPanel, public Modules::UI::IDestroyable {
public:
    void Destroy() override { ++*destroyCalls; }
    int* destroyCalls = nullptr;
};

// An engine with the event bus, a canvas over the reference screen, and the panel manager
// on the canvas, built as one copy so that its scene data is in place when it wakes.
class PanelFixture : public testing_support::GameFixture {
protected:
    PanelFixture() {
        MyUtilites::EventManager::SetEmissionObserver(
            [this](std::string_view name, const MyUtilites::Payload& payload) {
                emitted.push_back({std::string(name), payload.As<engine::Object>()});
            });
    }
    ~PanelFixture() override { MyUtilites::EventManager::SetEmissionObserver(nullptr); }

    std::vector<std::string> EmittedNames() const {
        std::vector<std::string> names;
        for (const Emission& emission : emitted)
            names.push_back(emission.name);
        return names;
    }

    // Places an inactive panel under the canvas and makes it known to the manager.
    template <class Panel>
    static Panel& PlacePanel(engine::GameObject& canvas, const std::string& name, int id,
                             Modules::UI::UI& ui) {
        engine::GameObject& object = canvas.GetEngine().CreateObject(name, &canvas.GetTransform());
        auto& panel = object.AddComponent<Panel>();
        panel._id = id;
        object.SetActive(false);
        ui._canvasPanels.push_back(&object);
        return panel;
    }

    // A full-screen tap area on a panel; clicks run `onClick`.
    static engine::Button& TapArea(engine::GameObject& panel, const std::string& name) {
        engine::GameObject& area = panel.GetEngine().CreateObject(name, &panel.GetTransform());
        area.AddComponent<engine::Image>();
        return area.AddComponent<engine::Button>();
    }

    // The interface as one copy: a canvas with the panel manager; `fill` places panels and
    // templates and sets the manager's fields before anything wakes.
    using Fill = std::function<void(engine::GameObject& canvas, Modules::UI::UI& ui)>;
    Modules::UI::UI& BuildInterface(const Fill& fill, const std::string& name = "Interface") {
        const engine::Prefab prefab{name, [&fill](engine::GameObject& root) {
                                        root.AddComponent<engine::Canvas>();
                                        fill(root, root.AddComponent<Modules::UI::UI>());
                                    }};
        return *engine->Instantiate(prefab).GetComponent<Modules::UI::UI>();
    }

    void Tap(const std::string& buttonName) {
        engine::Button* button = engine->Interface().FindButton(buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        const glm::vec2 at = button->ScreenRect().Center();
        engine->GetInput().QueuePointerDown(at);
        Frames(1);
        engine->GetInput().QueuePointerUp(at);
        Frames(1);
    }

    std::vector<int> StackIds() const {
        std::vector<int> ids;
        for (const Modules::UI::IPanel* panel : Modules::UI::UI::Instance()->Stack())
            ids.push_back(panel->Id());
        return ids;
    }

    std::vector<Emission> emitted;
};

}  // namespace ui_test
