/*
 * Plays a haptic pattern on the device, spacing pulses by the engine's clock.
 */
#include "audio/VibrationConfig.h"

#include "core/saves/Saves.h"
#include "platform/engine/Engine.h"
#include "platform/vendors/Haptics.h"

void VibrationConfig::Init(int haptTypes, float delay) {
    vibroTypeIos = vibroTypeAndroid = haptTypes;
    vibrationDelayIos = vibrationDelayAndroid = delay;
}

void VibrationConfig::Vibrate() {
    if (MyUtilites::Saves::Saves::VibrationSetting().Value() <= 0) return;
    const engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) return;
    const auto now = static_cast<float>(engine->GetTime().TimeSinceStart());
    if (now < allowVibroTime) return;
    // With a delay of 0.1, a pulse at 5.0 blocks requests until 5.1. Refused requests return
    // earlier and so do not push the limit back.
    allowVibroTime = now + vibrationDelayAndroid;
    platform::vendors::Haptics::Device().PlayPattern(vibroTypeAndroid);
}
