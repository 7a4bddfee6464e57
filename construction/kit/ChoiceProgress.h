#pragma once

#include "platform/engine/Component.h"
#include "ui/progress/IJobProgress.h"

// How far a choice is, for a phase whose work is one pick (a tool's look): "0 / 1" while it
// waits for the pick; the phase ends with it.
class ChoiceProgress : public engine::Component, public IJobProgress {
public:
    JobProgress CurrentJobProgress() const override { return JobProgress::Pieces(0, 1); }
};
