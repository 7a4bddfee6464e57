#pragma once

#include "platform/engine/Component.h"

// The loading scene's bar: it fills over a fixed time while the game scene loads behind it.
class LoadingBar : public engine::Component {
public:
    void Init() { _fillAmount = 0.0f; }
    // Fills from empty to full over _timeLoad seconds, a step per frame.
    engine::Routine StartFakeLoading();

    float FillAmount() const { return _fillAmount; }

    float _timeLoad = 2.0f;

private:
    float _fillAmount = 0.0f;  // what the fill image shows, 0 to 1
};
