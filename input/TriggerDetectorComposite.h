#pragma once

#include <vector>

#include "input/TriggerDetector.h"
#include "platform/engine/Component.h"

// Several coverage grids read as one surface: when enough of them is covered it reports
// "ROOF_PAINT_COMPLETE", once.
class TriggerDetectorComposite : public engine::Component {
public:
    // The mean coverage of the grids; 0 without any.
    float NormalizeComplete() const;
    void CheckComplete();

    void Start() override;

    float _percentColliderComplete = 1.0f;
    std::vector<TriggerDetector*> _detectors;
    bool _didCompleteEvent = false;
};
