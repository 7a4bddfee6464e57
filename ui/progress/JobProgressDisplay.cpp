#include "ui/progress/JobProgressDisplay.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

void JobProgressDisplay::LateUpdate() {
    const IJobProgress* job = _source ? _source() : nullptr;
    if (_container != nullptr && _container->ActiveSelf() != (job != nullptr)) {
        _container->SetActive(job != nullptr);
    }
    if (job != nullptr) Draw(job->CurrentJobProgress());
}

void JobProgressDisplay::Draw(const JobProgress& progress) {
    const float filled = progress.Filled();
    if (_fill != nullptr) _fill->SetFillAmount(filled);
    if (_count == nullptr) return;
    // Whole pieces, or whole percents, floored: "full" only once the job is.
    const int done =
        static_cast<int>(std::floor(progress.counted ? progress.done : 100.0f * filled));
    const int total = progress.counted ? static_cast<int>(std::lround(progress.total)) : -1;
    if (done == _drawnDone && total == _drawnTotal) return;
    _drawnDone = done;
    _drawnTotal = total;
    // As short as the string's own buffer holds: a change allocates nothing either.
    char text[32];
    if (progress.counted) {
        std::snprintf(text, sizeof text, "%d / %d", done, total);
    } else {
        std::snprintf(text, sizeof text, "%d %%", done);
    }
    _count->SetText(text);
}
