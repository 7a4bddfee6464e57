#pragma once

#include <memory>
#include <vector>

#include "audio/TypeVibroConfig.h"
#include "audio/VibrationConfig.h"
#include "core/singletons/Singleton.h"

// Plays the game's haptic pulses by kind, each kind through its configuration.
class VibroEmiter : public Singleton<VibroEmiter> {
public:
    // A kind without a configuration plays nothing.
    static void Vibrate(TypeVibroConfig type);

    // Indexed by TypeVibroConfig.
    std::vector<std::shared_ptr<VibrationConfig>> _configs;
};
