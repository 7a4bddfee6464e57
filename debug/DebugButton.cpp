#include "debug/DebugButton.h"

void DebugButton::Start() {
    if (_button != nullptr) _button->OnClick().AddListener([this] { OnClick(); }, Watch());
}
