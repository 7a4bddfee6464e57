#pragma once

#include "platform/engine/Component.h"
#include "ui/progress/IJobProgress.h"

// How far the furnishing is, for the job's progress display: the pieces set home of the
// rooms' pieces.
class InteriorProgress : public engine::Component, public IJobProgress {
public:
    JobProgress CurrentJobProgress() const override;
};
