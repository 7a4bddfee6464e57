/*
 * Drives one option from its first look to being taken. Init stores the option and callback and
 * picks the starting state; SetState turns a state into clickability, tint, tick and badge. A
 * click goes to Take directly or, for an option with an ad open, through the ad gate, and Take
 * ticks the button before it reports the option.
 */
#include "ui/popups/ButtonSelect.h"

#include <utility>

#include "ads/AdsButtonChecker.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

void ButtonSelect::Init(SelectCallback onClick, ItemSelect& data) {
    _data = engine::MakeHandle(&data);
    if (_iconPreview != nullptr) _iconPreview->SetSprite(data.IconPreview());
    _images = GetGameObject().GetComponentsInChildren<engine::Image>(true);
    _onClick = std::move(onClick);
    // An option behind an ad opens only when its gate has an ad ready now; one that loads
    // later does not open it.
    if (_startState == TypeStateButtonADS::DEFAULT) {
        SetState(TypeStateButtonADS::DEFAULT);
    } else {
        const bool open = _startState == TypeStateButtonADS::ADS_ENABLE && _adsChecker != nullptr &&
                          _adsChecker->IsRewardedAdReady();
        // Any start state other than DEFAULT ends up here, so a missing gate or an ad that is not
        // ready gives a greyed, unclickable button.
        SetState(open ? TypeStateButtonADS::ADS_ENABLE : TypeStateButtonADS::ADS_DISABLE);
    }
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
    // For example, ADS_DISABLE arrives with clickable false, the badge on and the half-bright
    // tint, while CHECKER has only the tick on.
    SetClickable(clickable);
    for (engine::Image* image : _images)
        image->SetColor(tint);
    if (_checkerContainer != nullptr) _checkerContainer->SetActive(tick);
    if (_adsContainer != nullptr) _adsContainer->SetActive(adBadge);
}

void ButtonSelect::OnClick() {
    if (_adsChecker == nullptr || _currentState != TypeStateButtonADS::ADS_ENABLE) {
        Take();
        return;
    }
    // The gate may call back after this button is destroyed, so the callback holds a handle rather
    // than this.
    _adsChecker->OnClickMediation([self = HandleOf<ButtonSelect>()] {
        if (ButtonSelect* button = self.Get()) button->Take();
    });
}

ItemSelect* ButtonSelect::DataItem() const {
    ItemSelect* item = _data.Get();
    // Data() is virtual, so an option may send another item in its place.
    return item != nullptr ? &item->Data() : nullptr;
}

void ButtonSelect::Take() {
    // The tick comes first, which also stops further clicks on the button before the callback
    // runs. If the option is gone, the button is still ticked but nothing is reported.
    SetState(TypeStateButtonADS::CHECKER);
    ItemSelect* item = DataItem();
    if (_onClick && item != nullptr) _onClick(_data->KeyEvent(), *item);
}

void ButtonSelect::SetClickable(bool clickable) const {
    if (_button != nullptr) _button->SetInteractable(clickable);
}
