#pragma once

#include "platform/engine/Component.h"
#include "ui/panels/IPanel.h"

namespace Modules::UI {

// A panel that shows by activating its object and hides by deactivating it, each taking
// one frame.
class BasePanel : public engine::Component, public IPanel {
public:
    using IPanel::GetComponent;

    int Id() const override { return _id; }
    engine::Routine Show() override;
    engine::Routine Hide() override;
    engine::GameObject& PanelObject() const override { return GetGameObject(); }

    int _id = 0;
};

}  // namespace Modules::UI
