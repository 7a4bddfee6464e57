#pragma once

#include "platform/engine/Component.h"
#include "ui/progress/IJobProgress.h"

class TriggerDetectorComposite;

// How far the roof's painting is: the coverage its grid has measured, of the share that
// completes it.
class PaintProgress : public engine::Component, public IJobProgress {
public:
    JobProgress CurrentJobProgress() const override;

    TriggerDetectorComposite* _coverage = nullptr;
};
