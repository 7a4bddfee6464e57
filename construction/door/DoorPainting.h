#pragma once

#include "core/events/EventNames.h"
#include "core/events/Payload.h"
#include "core/events/Subscription.h"
#include "core/phases/BuildPhase.h"
#include "ui/popups/DataSelect.h"
#include "ui/progress/IJobProgress.h"

class DoorCoat;
class HitFeedback;

// Painting the front door: it primes the door's coat and offers the colours; once one is
// chosen, the finger paints the coat where it touches it, each stroke over bare coat answered
// (at most once every _feedbackInterval seconds), and when _completeAt of the coat is covered
// the whole door takes the colour, which the plot keeps, and the phase ends after the
// thumbs-up.
class DoorPainting : public BuildPhase, public IJobProgress {
public:
    // Done when its flag is stored, or on a plot stored before front doors were painted: one
    // that holds a later phase complete. Such a plot resumes at the job it was at and keeps
    // its door as it was.
    bool IsCompleted() override;
    void Init(const PhaseCallback& onCompleteCallback) override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    JobProgress CurrentJobProgress() const override;
    bool ColorChosen() const { return _colorChosen; }

    DoorCoat* _coat = nullptr;
    HitFeedback* _feedback = nullptr;
    DataSelect _colors;
    float _completeAt = 0.95f;
    float _feedbackInterval = 0.15f;

private:
    void OnSelectedColor(const MyUtilites::Payload& payload);
    void Painted();
    bool StoredBeforeDoorsWerePainted();

    bool _colorChosen = false;
    bool _painted = false;
    float _sinceFeedback = 0.0f;
    MyUtilites::Subscription _onSelectedColor =
        MyUtilites::On<&DoorPainting::OnSelectedColor>(this, EventNames::SELECTED_COLOR);
};
