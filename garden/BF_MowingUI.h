#pragma once

#include "platform/engine/Component.h"

class BF_MowingManager;
class MowingListener;

// Turns the share of markers left into the mowing progress, the percentage of grass left
// with a margin (marginError of the markers counts as mowed already, and the last of it is
// taken off faster), and ends the mowing phase the first time it falls to _grassEndValue.
class BF_MowingUI : public engine::Component {
public:
    // Called by the phase when it starts.
    void Init();

    void Update() override;

    float MowingProgress = 100.0f;
    float _grassEndValue = 5.0f;
    BF_MowingManager* mowingManager = nullptr;

private:
    float ProgressOf(int remaining, int total, float margin) const;

    MowingListener* _phase = nullptr;
    bool _isFirstCall = false;
    bool _didInit = false;
};
