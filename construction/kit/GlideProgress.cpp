#include "construction/kit/GlideProgress.h"

#include "core/phases/LivePhase.h"
#include "input/MoverBuildPhase.h"
#include "platform/engine/Engine.h"

void GlideProgress::Awake() {
    _phase = GetComponent<MoverBuildPhase>();
}

void GlideProgress::Update() {
    // The motion's own clock runs in this frame's tweens: counted with it, the bar shows
    // where the motion stands when the frame is drawn.
    _elapsed = IsLivePhase(_phase) ? _elapsed + GetEngine().GetTime().DeltaTime() : 0.0f;
}

JobProgress GlideProgress::CurrentJobProgress() const {
    if (_phase == nullptr || _phase->_timeMove <= 0.0f) return {};
    return JobProgress::Fraction(_elapsed / _phase->_timeMove);
}
