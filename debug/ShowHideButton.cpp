#include "debug/ShowHideButton.h"

void ShowHideButton::OnClick() {
    if (_target == nullptr) return;
    _target->SetActive(_action == Action::SHOW ||
                       (_action == Action::TOGGLE && !_target->ActiveSelf()));
}
