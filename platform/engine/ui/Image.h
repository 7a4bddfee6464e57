#pragma once

#include <algorithm>
#include <string>

#include "platform/engine/ui/Graphic.h"

namespace engine {

// A picture, or a plain colour without one. The fill amount shows only part of it, filled
// from the left: 0 shows nothing, 1 the whole. Images catch the pointer unless told not to.
class Image final : public Graphic {
public:
    Image() : Graphic(true) {}

    // The name of the picture to draw; empty for a plain rectangle of the colour.
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

private:
    std::string _sprite;
    float _fillAmount = 1.0f;
};

}  // namespace engine
