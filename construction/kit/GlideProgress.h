#pragma once

#include "platform/engine/Component.h"
#include "ui/progress/IJobProgress.h"

class MoverBuildPhase;

// How far a glide phase on the same object is (the slab rising, a prop gliding in): the
// share of its motion's time gone by while it runs. It plays itself, so the bar only shows
// that something is under way and how long it has left.
class GlideProgress : public engine::Component, public IJobProgress {
public:
    void Awake() override;
    void Update() override;
    JobProgress CurrentJobProgress() const override;

private:
    MoverBuildPhase* _phase = nullptr;
    float _elapsed = 0.0f;
};
