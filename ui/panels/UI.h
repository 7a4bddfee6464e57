#pragma once

#include <optional>
#include <vector>

#include "core/events/Multicast.h"
#include "core/singletons/SingletonPersistent.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/panels/IDataProvider.h"
#include "ui/panels/IPanel.h"

namespace Modules::UI {

// The stack of full-screen panels on the interface canvas. Opening a panel hides the one on
// top; opening one that is lower in the stack returns to it and drops those above it, so
// only the top panel is visible and the stack holds each id at most once. Panels are those
// placed under the canvas, and copies of templates made on first demand.
class UI : public SingletonPersistent<UI> {
public:
    // The game's entry point; the same as OpenPanel. The data provider may be null.
    void Open(int id, IDataProvider* dataProvider = nullptr) { OpenPanel(id, dataProvider); }
    void OpenPanel(int id, IDataProvider* dataProvider = nullptr);
    // Opens the nearest panel below the top whose id differs from the top's. Throws
    // std::logic_error when there is none.
    void Back();
    // A copy from the templates, shown on its own: neither stacked nor known.
    void CreateSinglePanel(int id, IDataProvider* dataProvider = nullptr);
    void DebugOpen() { OpenPanel(_initPanelId, nullptr); }

    // The id of the top panel. Throws std::logic_error when the stack is empty.
    int CurrentPanelId() const;
    // Told the id of every panel asked to open, found or not.
    MyUtilites::Multicast<int> OnPanelChanged;

    // Bottom first.
    const std::vector<IPanel*>& Stack() const { return _stack; }
    const std::vector<IPanel*>& Panels() const { return _panels; }

    int _initPanelId = 0;
    // Objects placed under the canvas; those carrying an IPanel are known from the start.
    std::vector<engine::GameObject*> _canvasPanels;
    std::vector<engine::Prefab> _panelTemplates;

protected:
    void OnAwake() override;

private:
    void Init();
    // The id each template's panel carries (none without an IPanel), read from a copy that
    // is built inactive, never woken, and destroyed at once.
    void ReadTemplateIds();
    IPanel* CopyTemplate(int id);
    void Push(IPanel& panel, IDataProvider* dataProvider);
    void GiveData(IPanel& panel, IDataProvider* dataProvider);
    engine::Routine HidePanel(IPanel& panel);

    engine::Canvas* _canvas = nullptr;
    std::vector<IPanel*> _stack;
    std::vector<IPanel*> _panels;
    std::vector<std::optional<int>> _templateIds;
};

}  // namespace Modules::UI
