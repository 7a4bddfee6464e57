#pragma once

#include "platform/engine/Component.h"
#include "ui/panels/IDestroyable.h"
#include "ui/panels/IPanel.h"
#include "ui/panels/examples/EnumExample.h"

namespace UIExample {

// The panel module's simplest panel: shown and hidden at once by its object's active flag.
class PanelExample : public engine::Component, public Modules::UI::IPanel {
public:
    using IPanel::GetComponent;

    int Id() const override { return static_cast<int>(_id); }
    engine::Routine Show() override;
    engine::Routine Hide() override;
    engine::GameObject& PanelObject() const override { return GetGameObject(); }

    EnumExample _id = EnumExample::A;
};

// The same panel living only while shown: once hidden, the panel manager destroys it, and
// opening its id again makes a new copy from its template.
class DestroyablePanelExample : public PanelExample, public Modules::UI::IDestroyable {
public:
    void Destroy() override {}
};

}  // namespace UIExample
