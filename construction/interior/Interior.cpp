#include "construction/interior/Interior.h"

#include "construction/interior/AnimationSequenceUpDown.h"
#include "construction/interior/ItemInterior.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "input/BaseGameCursor.h"
#include "platform/engine/Engine.h"
#include "ui/popups/DataSelect.h"
#include "ui/popups/ItemSelectGameObject.h"
#include "ui/tutor/BaseTutor.h"

using MyUtilites::EventManager;

namespace {

// The finished house stays closed a moment before it opens.
constexpr float kOpenDelaySeconds = 2.0f;

}  // namespace

void Interior::Init(const PhaseCallback& onCompleteCallback) {
    _onSelectedInterior.Enable();
    BuildPhase::Init(onCompleteCallback);
    if (_animationSequence == nullptr) _animationSequence = GetComponent<AnimationSequenceUpDown>();
    if (_animationSequence != nullptr) _animationSequence->Init();
    if (_cursor != nullptr) {
        _startPosition = _cursor->GetTransform().Position();
        _cursor->StartHandler();
    }
    _tutor = GetGameObject().GetComponentInChildren<BaseTutor>(true);
    if (_tutor != nullptr) _tutor->Hide();
    _items = GetGameObject().GetComponentsInChildren<ItemInterior>();
    for (ItemInterior* item : _items)
        item->Init();
    _idexActiveItem = -1;
    StartRoutine(Open());
}

engine::Routine Interior::Open() {
    co_await engine::WaitForSeconds{kOpenDelaySeconds};
    if (_animationSequence != nullptr) {
        _animationSequence->AnimationUp([this] { ActivateNextItem(); });
    } else {
        ActivateNextItem();
    }
    if (_tutor != nullptr) {
        _tutor->Show();
        _tutor->ActivateListening();
    }
}

ItemInterior* Interior::CurrentActiveItem() const {
    if (_idexActiveItem < 0 || _idexActiveItem >= static_cast<int>(_items.size())) return nullptr;
    return _items[static_cast<size_t>(_idexActiveItem)];
}

void Interior::ActivateNextItem() {
    // With three items the index runs -1, 0, 1, 2 and then rests at 3. An empty list goes straight
    // to closing the house.
    if (_idexActiveItem + 1 >= static_cast<int>(_items.size())) {
        _idexActiveItem = static_cast<int>(_items.size());
        _placing = false;
        if (_animationSequence != nullptr) {
            _animationSequence->AnimationDown([this] { OnCallbackEndPhase(); });
        } else {
            OnCallbackEndPhase();
        }
        return;
    }
    ++_idexActiveItem;
    _placing = true;
    ItemInterior& item = *CurrentActiveItem();
    if (_cursor != nullptr) {
        // Takes the item's own height, read while it is still at home and not yet on the cursor.
        _cursor->GetTransform().SetPosition(
            {_startPosition.x, item.GetTransform().Position().y, _startPosition.z});
    }
    const DataSelect& choices = item.GetDataSelect();
    // Exactly two models open the popup, any other number the menu. The item then waits, and
    // ReplaceItemRender puts it on the cursor when the choice arrives.
    if (!choices.Items().empty()) {
        EventManager::EmitEvent(choices.Items().size() == 2 ? EventNames::SHOW_SELECT_POPUP
                                                            : EventNames::SHOW_SELECT_MENU,
                                MyUtilites::Payload::Record(choices));
        return;
    }
    if (_cursor != nullptr) {
        item.Activate(_cursor->GetTransform(), [this](ItemInterior* done) { CompleteItem(done); });
    }
}

// A choice is ignored before the first item, after the last, without a cursor, or when the payload
// is of another type.
void Interior::ReplaceItemRender(const MyUtilites::Payload& data) {
    ItemInterior* item = CurrentActiveItem();
    const auto* choice = data.As<ItemSelectGameObject>();
    if (item == nullptr || choice == nullptr || _cursor == nullptr) return;
    item->ReplaceRender(*choice, _cursor->GetTransform(),
                        [this](ItemInterior* done) { CompleteItem(done); });
}

void Interior::CompleteItem(ItemInterior*) {
    ActivateNextItem();
}

void Interior::OnCallbackEndPhase() {
    // The carrying tool is done with: it no longer follows the finger through the next
    // phases and plots.
    if (_cursor != nullptr) _cursor->StopHandler();
    EndPhase(this);
    _onSelectedInterior.Disable();
}
