#include "construction/roof/PaintProgress.h"

#include "input/TriggerDetectorComposite.h"

JobProgress PaintProgress::CurrentJobProgress() const {
    if (_coverage == nullptr || _coverage->_percentColliderComplete <= 0.0f) return {};
    return JobProgress::Fraction(_coverage->NormalizeComplete() /
                                 _coverage->_percentColliderComplete);
}
