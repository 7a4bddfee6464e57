/*
 * Opens panels by id and keeps the order in which to return to them. Init gathers the placed
 * panels and the template ids, then opens the first panel. OpenPanel starts hiding the top one and
 * looks for the id in the stack, then among the known panels, then among the templates; Push
 * stacks what was found and starts showing it. Hiding and showing are routines that may span
 * frames, so the stack can already have changed while the old panel is still leaving.
 */
#include "ui/panels/UI.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "ui/panels/IDataConsumer.h"
#include "ui/panels/IDestroyable.h"

namespace Modules::UI {

void UI::OnAwake() {
    Init();
}

void UI::Init() {
    _canvas = GetComponent<engine::Canvas>();
    _stack.clear();
    _panels.clear();
    for (engine::GameObject* placed : _canvasPanels) {
        if (IPanel* panel = placed != nullptr ? placed->GetComponent<IPanel>() : nullptr)
            _panels.push_back(panel);
    }
    // The ids must be read before the first open, since CopyTemplate finds a template only through
    // them.
    ReadTemplateIds();
    OpenPanel(_initPanelId, nullptr);
}

void UI::ReadTemplateIds() {
    engine::GameObject& holder = GetEngine().CreateObject("PanelTemplateIds", &GetTransform());
    holder.SetActive(false);
    _templateIds.clear();
    for (const engine::Prefab& prefab : _panelTemplates) {
        engine::GameObject& copy = GetEngine().Instantiate(prefab, &holder.GetTransform());
        const IPanel* panel = copy.GetComponent<IPanel>();
        // A template without a panel still takes a slot, because CopyTemplate uses a position in
        // this list as an index into _panelTemplates.
        _templateIds.push_back(panel != nullptr ? std::optional<int>(panel->Id()) : std::nullopt);
    }
    GetEngine().DestroyImmediate(holder);
}

void UI::OpenPanel(int id, IDataProvider* dataProvider) {
    if (!_stack.empty() && _stack.back()->Id() != id) StartRoutine(HidePanel(*_stack.back()));

    IPanel* panel = nullptr;
    const auto stacked = std::find_if(_stack.rbegin(), _stack.rend(),
                                      [id](const IPanel* p) { return p->Id() == id; });
    if (stacked != _stack.rend()) {
        panel = *stacked;
        // A reverse iterator's base() is one past its element, hence the std::prev. With ids 1, 2,
        // 3 stacked, opening 2 erases 2 and 3, and Push then puts 2 back, leaving 1, 2.
        _stack.erase(std::prev(stacked.base()), _stack.end());
    } else {
        const auto known = std::find_if(_panels.begin(), _panels.end(),
                                        [id](const IPanel* p) { return p->Id() == id; });
        if (known != _panels.end()) panel = *known;
    }

    if (panel != nullptr) {
        Push(*panel, dataProvider);
    } else if (IPanel* copy = CopyTemplate(id)) {
        _panels.push_back(copy);
        Push(*copy, dataProvider);
    }
    OnPanelChanged.Invoke(id);
}

void UI::Push(IPanel& panel, IDataProvider* dataProvider) {
    _stack.push_back(&panel);
    panel.PanelObject().SetActive(true);
    // The data is handed over before the show routine is started, so Show can rely on it.
    GiveData(panel, dataProvider);
    StartRoutine(panel.Show());
}

void UI::GiveData(IPanel& panel, IDataProvider* dataProvider) {
    if (dataProvider == nullptr) return;
    if (IDataConsumer* consumer = panel.GetComponent<IDataConsumer>())
        consumer->SetData(*dataProvider);
}

IPanel* UI::CopyTemplate(int id) {
    // An empty slot never equals an id. With slots 4, none, 7, asking for 7 gives index 2, the
    // third template; of two templates with the same id the first is used.
    const auto found = std::find(_templateIds.begin(), _templateIds.end(), id);
    if (found == _templateIds.end()) return nullptr;
    const engine::Prefab& prefab =
        _panelTemplates[static_cast<std::size_t>(found - _templateIds.begin())];
    engine::Transform& parent = _canvas != nullptr ? _canvas->GetTransform() : GetTransform();
    return GetEngine().Instantiate(prefab, &parent).GetComponent<IPanel>();
}

// Since the copy enters neither list, Back and later opens never hide or reuse it, and
// OnPanelChanged is not invoked.
void UI::CreateSinglePanel(int id, IDataProvider* dataProvider) {
    IPanel* copy = CopyTemplate(id);
    if (copy == nullptr) return;
    copy->PanelObject().SetActive(true);
    GiveData(*copy, dataProvider);
    StartRoutine(copy->Show());
}

engine::Routine UI::HidePanel(IPanel& panel) {
    engine::GameObject& object = panel.PanelObject();
    if (!object.ActiveSelf()) co_return;
    const engine::Handle<engine::GameObject> alive = object.GetHandle();
    IDestroyable* destroyable = panel.GetComponent<IDestroyable>();
    if (destroyable != nullptr) std::erase(_panels, &panel);
    co_await panel.Hide();
    // The object may have been destroyed while Hide was running, so the handle is checked before
    // destroyable is used.
    if (destroyable == nullptr || !alive) co_return;
    destroyable->Destroy();
    // Destroy() may itself have removed the object, so the handle is asked again.
    if (engine::GameObject* still = alive.Get()) GetEngine().Destroy(*still);
    // A destroyed panel cannot be returned to: opening its id again makes a new copy.
    std::erase(_stack, &panel);
}

void UI::Back() {
    const int current = CurrentPanelId();
    // The search runs from the top down. With 1, 2 stacked it finds 1, and OpenPanel then drops 2.
    const auto below = std::find_if(_stack.rbegin(), _stack.rend(),
                                    [current](const IPanel* p) { return p->Id() != current; });
    if (below == _stack.rend()) throw std::logic_error("UI.Back: no panel to go back to");
    OpenPanel((*below)->Id(), nullptr);
}

int UI::CurrentPanelId() const {
    if (_stack.empty()) throw std::logic_error("UI.CurrentPanelId: no panel is open");
    return _stack.back()->Id();
}

}  // namespace Modules::UI
