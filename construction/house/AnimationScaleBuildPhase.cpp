/*
 * Starts the growth of all listed objects together, with one shared duration, so the tween started
 * last can stand for the whole group when the phase decides its end.
 */
#include "construction/house/AnimationScaleBuildPhase.h"

#include "platform/engine/Engine.h"
#include "platform/engine/tween/TransformTweens.h"

void AnimationScaleBuildPhase::Init(const PhaseCallback& onCompleteCallback) {
    BuildPhase::Init(onCompleteCallback);
    engine::Tween last;
    for (engine::Transform* grown : _objectsToScale) {
        if (grown == nullptr) continue;
        grown->SetLocalScale(_fromScale);
        last = engine::TweenLocalScale(*grown, _toScale, _timeanimation).SetEase(_typeanimation);
    }
    // Nothing to grow ends the phase at once too: it would otherwise never end.
    if (_atOnceCompleted || !last.IsActive()) {
        EndPhase(this);
        return;
    }
    // The callback holds a handle rather than a bare pointer, so it does nothing if the phase is
    // gone by then.
    last.OnComplete([self = HandleOf<AnimationScaleBuildPhase>()] {
        if (AnimationScaleBuildPhase* phase = self.Get()) phase->EndPhase(phase);
    });
}
