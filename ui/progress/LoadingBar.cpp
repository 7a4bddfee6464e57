#include "ui/progress/LoadingBar.h"

#include "platform/engine/Engine.h"

engine::Routine LoadingBar::StartFakeLoading() {
    float t = 0.0f;
    while (t < _timeLoad) {
        _fillAmount = t / _timeLoad;
        t += GetEngine().GetTime().DeltaTime();
        co_await engine::WaitForEndOfFrame{};
    }
    _fillAmount = 1.0f;
}
