#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Image;
}

// The loading scene's bar: it fills over a fixed time while the game scene loads behind it.
class LoadingBar : public engine::Component {
public:
    void Init() { SetFill(0.0f); }
    // Fills from empty to full over _timeLoad seconds, a step per frame.
    engine::Routine StartFakeLoading();

    float FillAmount() const { return _fillAmount; }

    // The fill image, or none.
    engine::Image* _imgProgress = nullptr;
    float _timeLoad = 2.0f;

private:
    void SetFill(float amount);

    float _fillAmount = 0.0f;  // what the fill image shows, 0 to 1
};
