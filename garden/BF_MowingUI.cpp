#include "garden/BF_MowingUI.h"

#include <algorithm>

#include "garden/BF_MowingManager.h"
#include "garden/MowingListener.h"
#include "garden/RoundHalfEven.h"
#include "platform/engine/GameObject.h"

void BF_MowingUI::Init() {
    _phase = GetComponent<MowingListener>();
    _isFirstCall = false;
    _didInit = true;
}

float BF_MowingUI::ProgressOf(int remaining, int total, float margin) const {
    const float t = static_cast<float>(total);
    // A surface without markers (or a margin that takes them all) has nothing to mow.
    if (t - margin * t <= 0.0f) return 0.0f;
    // With 100 markers and a margin of 0.2, 60 left give p = 40 / 80 = 0.5 and q = 0.5 - 0.2 * 0.5
    // = 0.4, shown as 40. The second margin step brings the result to 0 at 33 left, before p
    // itself gets there.
    const float p = (static_cast<float>(remaining) - margin * t) / (t - margin * t);
    const float q = p - margin * std::clamp(1.0f - p, 0.0f, 1.0f);
    return RoundHalfEven(std::clamp(q, 0.0f, 1.0f) * 100.0f);
}

void BF_MowingUI::Update() {
    if (!_didInit || mowingManager == nullptr) return;
    MowingProgress = ProgressOf(static_cast<int>(mowingManager->markersPos.size()),
                                mowingManager->totalMarker, mowingManager->marginError);
    if (_isFirstCall || MowingProgress > _grassEndValue) return;
    _isFirstCall = true;
    if (_phase != nullptr) _phase->CallEndPhase();
}
