/*
 * Applies the rule once, marked by DidFirstInitVibro on any device, so a player who later turns
 * vibration on keeps that choice.
 */
#include "audio/VibroInit.h"

#include "core/saves/Saves.h"
#include "platform/vendors/Haptics.h"

using MyUtilites::Saves::Saves;

void VibroInit::Awake() {
    if (Saves::DidFirstInitVibro().Value() != 0) return;
    if (platform::vendors::Haptics::Device().AndroidApiLevel() <= kLastCoarseApiLevel)
        Saves::VibrationSetting().SetValue(0);
    Saves::DidFirstInitVibro().SetValue(1);
}
