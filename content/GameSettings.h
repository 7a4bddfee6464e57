#pragma once

#include <optional>
#include <string>

#include "sdk/core/KorvexSettings.h"

namespace content {

// The ad-mediation SDK's key and ad units, and how its stand-in behaves on this machine.
struct AdSettings {
    std::string sdkKey;
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string rewardedUnit;
    // Share of ad loads that fail, from 0 to 1, and how long a load takes.
    double loadFailureRate = 0.0;
    float loadLatencySeconds = 1.0f;
};

// The platform the game believes it runs on, for the tracking-consent prompt (which exists
// from version 14.5 on); a desktop has none.
struct ConsentSettings {
    float osVersion = 0.0f;
};

// What the settings file gives the scenes: service addresses and keys, never built in.
struct GameSettings {
    KorvexSdk::Core::KorvexSettings korvex;
    std::optional<AdSettings> ads;
    ConsentSettings consent;
    // The developer's tools (--debug).
    bool debug = false;
};

}  // namespace content
