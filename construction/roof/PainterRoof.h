#pragma once

#include "core/events/EventNames.h"
#include "core/events/Payload.h"
#include "core/events/Subscription.h"
#include "core/phases/BuildPhase.h"
#include "ui/popups/DataSelect.h"

// The painting phase: it offers the colours, starts the roof tool under the finger with the
// camera following it, and ends (after the thumbs-up) once the coverage grid reports the
// roof covered.
class PainterRoof : public BuildPhaseCursor {
public:
    void Init(const PhaseCallback& onCompleteCallback) override;

    void OnEnable() override;
    void OnDisable() override;

    DataSelect _dataColors;

private:
    void OnPaintComplete(const MyUtilites::Payload& payload);

    // The coverage was reported: a later plot's report must not end this phase again.
    bool _painted = false;

    MyUtilites::Subscription _onPaintComplete =
        MyUtilites::On<&PainterRoof::OnPaintComplete>(this, EventNames::ROOF_PAINT_COMPLETE);
};
