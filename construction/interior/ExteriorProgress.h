#pragma once

#include "platform/engine/Component.h"
#include "ui/progress/IJobProgress.h"

// How far the windows and doors are: the style picked, then each piece as it pops up to fly
// in, of the pick and the pieces together.
class ExteriorProgress : public engine::Component, public IJobProgress {
public:
    JobProgress CurrentJobProgress() const override;
};
