#pragma once

#include "construction/kit/CursorSteering.h"
#include "core/events/EventNames.h"
#include "core/events/Payload.h"
#include "core/events/Subscription.h"
#include "core/phases/FingerGuide.h"
#include "platform/engine/Component.h"

class CustomGameCursor;
class TriggerDetectorComposite;
class TriggerDetectorPiece;

// Where a finger takes the roof tool while the roof is painted: nothing until a colour is
// chosen (the menu is the player's to answer), then rubbing over the roof, always to the
// nearest spot the coverage grid still counts as bare, until none is left.
class PainterRoofGuide : public engine::Component, public IFingerGuide {
public:
    FingerTarget NextFingerTarget(float deltaSeconds) override;

    void OnEnable() override;
    void OnDisable() override;

    CustomGameCursor* _cursor = nullptr;
    TriggerDetectorComposite* _coverage = nullptr;

private:
    void OnSelectedColor(const MyUtilites::Payload& payload);
    // The bare spot nearest the tool, or none when the roof is covered.
    TriggerDetectorPiece* NearestBare() const;

    bool _colorChosen = false;
    TriggerDetectorPiece* _heading = nullptr;
    CursorSteering _steering;

    MyUtilites::Subscription _onSelectedColor =
        MyUtilites::On<&PainterRoofGuide::OnSelectedColor>(this, EventNames::SELECTED_COLOR);
};
