#pragma once

// One kind of haptic pulse: the platform pattern it plays and the shortest time between two
// of its pulses, so that a caller may ask every frame and the hand still feels a steady
// rhythm. This build plays the Android pair.
class VibrationConfig {
public:
    // Plays the pulse unless vibration is off or the last one is too recent.
    void Vibrate();
    // Gives both platforms the pattern and the interval.
    void Init(int haptTypes, float delay);

    int vibroTypeIos = 4;
    int vibroTypeAndroid = 4;
    float vibrationDelayIos = 0.1f;
    float vibrationDelayAndroid = 0.1f;
    // Game time before which no new pulse is made; every caller of the kind shares it.
    float allowVibroTime = 0.0f;
};
