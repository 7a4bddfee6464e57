/*
 * Advances the fill by elapsed frame time alone, without asking how far the real loading is.
 */
#include "ui/progress/LoadingBar.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"

engine::Routine LoadingBar::StartFakeLoading() {
    float t = 0.0f;
    // A zero _timeLoad skips the loop, and with it the division.
    while (t < _timeLoad) {
        SetFill(t / _timeLoad);
        t += GetEngine().GetTime().DeltaTime();
        co_await engine::WaitForEndOfFrame{};
    }
    // The last step may stop short, for instance at 1.98 of 2 seconds.
    SetFill(1.0f);
}

void LoadingBar::SetFill(float amount) {
    _fillAmount = amount;
    if (_imgProgress != nullptr) _imgProgress->SetFillAmount(amount);
}
