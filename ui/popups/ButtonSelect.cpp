#include "ui/popups/ButtonSelect.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

void ButtonSelect::Init(SelectCallback onClick, ItemSelect& data) {
    _data = engine::MakeHandle(&data);
    if (_iconPreview != nullptr) _iconPreview->SetSprite(data.IconPreview());
    _images = GetGameObject().GetComponentsInChildren<engine::Image>(true);
    _onClick = std::move(onClick);
    // Without a rewarded-ad gate an option locked behind an ad cannot be unlocked.
    SetState(_startState == TypeStateButtonADS::DEFAULT ? TypeStateButtonADS::DEFAULT
                                                        : TypeStateButtonADS::ADS_DISABLE);
}

void ButtonSelect::SetState(TypeStateButtonADS typeState) {
    _currentState = typeState;
    bool clickable = false;
    bool tick = false;
    bool adBadge = false;
    engine::Color tint = kTintShown;
    switch (typeState) {
        case TypeStateButtonADS::DEFAULT:
            clickable = true;
            break;
        case TypeStateButtonADS::CHECKER:
            tick = true;
            break;
        case TypeStateButtonADS::ADS_ENABLE:
            clickable = true;
            adBadge = true;
            break;
        case TypeStateButtonADS::ADS_DISABLE:
            adBadge = true;
            tint = kTintUnavailable;
            break;
        default:
            return;
    }
    SetClickable(clickable);
    for (engine::Image* image : _images)
        image->SetColor(tint);
    if (_checkerContainer != nullptr) _checkerContainer->SetActive(tick);
    if (_adsContainer != nullptr) _adsContainer->SetActive(adBadge);
}

void ButtonSelect::OnClick() {
    // An option behind an ad would wait here for the gate's reward; there is no gate yet.
    Take();
}

ItemSelect* ButtonSelect::DataItem() const {
    ItemSelect* item = _data.Get();
    return item != nullptr ? &item->Data() : nullptr;
}

void ButtonSelect::Take() {
    SetState(TypeStateButtonADS::CHECKER);
    ItemSelect* item = DataItem();
    if (_onClick && item != nullptr) _onClick(_data->KeyEvent(), *item);
}

void ButtonSelect::SetClickable(bool clickable) const {
    if (_button != nullptr) _button->SetInteractable(clickable);
}
