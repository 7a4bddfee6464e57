#include "input/SelectTool.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "core/saves/Saves.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "ui/popups/ItemSelectInt.h"

using MyUtilites::EventManager;
using MyUtilites::Saves::PrefsInt;
using MyUtilites::Saves::Saves;

namespace {

// Where the chosen look of a tool is kept; 0 means none chosen yet.
PrefsInt& SkinOf(TypeSwitcherTool type) {
    return type == TypeSwitcherTool::PUTTY_KNIFE ? Saves::SkinPuttyKnife()
                                                 : Saves::SkinScrewDriver();
}

}  // namespace

void SelectTool::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    if (SkinOf(_type).Value() != 0) {
        EndPhase(this);
        return;
    }
    // Set before the event goes out, so an answer given while it is still being delivered is
    // accepted.
    _waitingChoice = true;
    EventManager::EmitEvent(EventNames::SHOW_SELECT_POPUP, MyUtilites::Payload::Record(_data));
}

std::optional<int> SelectTool::FirstOption() const {
    const auto* first =
        _data._items.empty() ? nullptr : dynamic_cast<const ItemSelectInt*>(_data._items.front());
    if (first == nullptr) return std::nullopt;
    return first->Value();
}

void SelectTool::StoreChoice(TypeSwitcherTool type, int look) {
    SkinOf(type).SetValue(look);
}

void SelectTool::OnEnable() {
    _subscriptions.Enable();
}

void SelectTool::OnDisable() {
    _subscriptions.Disable();
}

void SelectTool::OnSelectedPuttyKnife(const MyUtilites::Payload& payload) {
    Choose(TypeSwitcherTool::PUTTY_KNIFE, payload);
}

void SelectTool::OnSelectedScrewdriver(const MyUtilites::Payload& payload) {
    Choose(TypeSwitcherTool::SCREW_DRIVER, payload);
}

void SelectTool::Choose(TypeSwitcherTool type, const MyUtilites::Payload& payload) {
    if (type != _type || !_waitingChoice) return;
    const auto* option = payload.As<ItemSelectInt>();
    if (option == nullptr) {
        platform::Log::Error("tool choice without a numbered option: " + GetGameObject().Name());
        return;
    }
    _waitingChoice = false;
    StoreChoice(_type, option->Value());
    EndPhase(this);
}
