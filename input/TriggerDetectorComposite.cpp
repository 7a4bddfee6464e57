/*
 * Start gathers the detectors under its object and gives each a callback that checks the mean
 * coverage again at every touched piece. The event carries this component as its payload.
 */
#include "input/TriggerDetectorComposite.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/GameObject.h"

void TriggerDetectorComposite::Start() {
    _detectors = GetGameObject().GetComponentsInChildren<TriggerDetector>();
    for (TriggerDetector* detector : _detectors) {
        // Through the handle, a callback that outlives this component does nothing.
        detector->Init([self = HandleOf<TriggerDetectorComposite>()](TriggerDetector&) {
            if (self) self->CheckComplete();
        });
    }
}

float TriggerDetectorComposite::NormalizeComplete() const {
    if (_detectors.empty()) return 0.0f;
    float sum = 0.0f;
    for (const TriggerDetector* detector : _detectors)
        sum += detector->NormalizeComplete();
    // Grids weigh the same whatever their piece counts: one full and one half covered give 0.75.
    return sum / static_cast<float>(_detectors.size());
}

void TriggerDetectorComposite::CheckComplete() {
    if (NormalizeComplete() >= _percentColliderComplete && !_didCompleteEvent) {
        // Set first, so a listener that touches more pieces cannot report it again.
        _didCompleteEvent = true;
        MyUtilites::EventManager::EmitEvent(EventNames::ROOF_PAINT_COMPLETE, *this);
    }
}
