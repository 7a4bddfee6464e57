#pragma once

#include "platform/engine/Component.h"
#include "ui/progress/IJobProgress.h"

// How far the fence is, for the job's progress display: the sections driven (their ghost
// touched, popping up or standing) of all the fence's sections.
class FenceProgress : public engine::Component, public IJobProgress {
public:
    JobProgress CurrentJobProgress() const override;
};
