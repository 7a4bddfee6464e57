#pragma once

#include "platform/engine/Component.h"

// The first run's vibration rule: devices at Android API level 25 or lower, whose haptics
// are too coarse for the game's light pulses, start with vibration off.
class VibroInit : public engine::Component {
public:
    static constexpr int kLastCoarseApiLevel = 25;

    void Awake() override;
};
