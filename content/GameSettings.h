#pragma once

#include "sdk/core/KorvexSettings.h"

namespace content {

// What the settings file gives the scenes: service addresses and keys, never built in.
struct GameSettings {
    KorvexSdk::Core::KorvexSettings korvex;
};

}  // namespace content
