#pragma once

#include "platform/engine/Prefab.h"

// How the vendors' own screens look on this device: the ad-mediation SDK's full-screen ads
// and banner, and the platform's tracking-consent prompt. Each is a template the stand-in
// copies under its canvas when it shows it.
namespace content::vendor_screens {

engine::Prefab InterstitialScreen();
engine::Prefab RewardedScreen();
engine::Prefab BannerStrip();
engine::Prefab ConsentPrompt();

}  // namespace content::vendor_screens
