#pragma once

#include "platform/engine/Component.h"

class HitFeedback;
class ToolRoof;
class TriggerDetectorComposite;

// The paint's answer while a stroke covers new roof: sparks of the colour at the tool, the
// sound and a pulse, at most once every _interval seconds however many spots a frame takes;
// a stroke over roof already painted stays quiet.
class PaintStrokeFeedback : public engine::Component {
public:
    void Update() override;

    TriggerDetectorComposite* _coverage = nullptr;
    HitFeedback* _feedback = nullptr;
    ToolRoof* _tool = nullptr;
    float _interval = 0.15f;

private:
    float _covered = 0.0f;
    float _sinceHit = 0.0f;
};
