#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "ui/progress/IJobProgress.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The on-screen display of how far the live job is: a bar that fills from empty to full and
// a label, "12 / 34" for a job of countable pieces, "45 %" for a continuous one. Each frame
// it reads the progress of the job its source names; while there is none, its container is
// hidden. The label is written only when its number changes, so a frame allocates nothing.
class JobProgressDisplay : public engine::Component {
public:
    void LateUpdate() override;

    // The progress of the job being worked now, or none.
    std::function<const IJobProgress*()> _source;
    // What shows while a job has progress: the bar and the label.
    engine::GameObject* _container = nullptr;
    // Filled by its fill amount.
    engine::Image* _fill = nullptr;
    engine::Text* _count = nullptr;

private:
    void Draw(const JobProgress& progress);

    // The numbers the label shows: done and total pieces, or the percentage and -1.
    int _drawnDone = -1;
    int _drawnTotal = -1;
};
