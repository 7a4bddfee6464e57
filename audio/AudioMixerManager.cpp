/*
 * Subscribes a handler to the sound setting's change event between Awake and OnDestroy, and turns
 * each new value into a master volume in decibels.
 */
#include "audio/AudioMixerManager.h"

#include <algorithm>

#include "core/events/Callback.h"
#include "core/saves/Saves.h"
#include "platform/engine/audio/AudioMixer.h"

using MyUtilites::Callback;
using MyUtilites::Saves::Saves;

void AudioMixerManager::Awake() {
    Saves::SoundSetting().OnChanged.Add(
        Callback<int>::Bind(this, &AudioMixerManager::OnSoundSettingChanged));
}

void AudioMixerManager::OnDestroy() {
    Saves::SoundSetting().OnChanged.Remove(
        Callback<int>::Bind(this, &AudioMixerManager::OnSoundSettingChanged));
}

void AudioMixerManager::OnSoundSettingChanged(int value) {
    if (_mixerMaster == nullptr) return;
    // The clamp makes 1 and anything above it count alike: 1 gives 1 * 80 - 80 = 0 dB, 0 gives -80
    // dB.
    const float on = std::clamp(static_cast<float>(value), 0.0f, 1.0f);
    _mixerMaster->Mixer().SetFloat(VOLUME_MASTER, on * 80.0f - 80.0f);
}
