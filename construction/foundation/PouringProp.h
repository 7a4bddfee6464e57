#pragma once

#include <functional>

#include "audio/SoundEvents.h"
#include "core/events/EventName.h"
#include "core/phases/BuildPhase.h"
#include "ui/progress/IPointProgressBar.h"

class AudioSourceComponent;
class BaseTutor;
class Floating;
class Trough2;

// What the water bucket and the cement bag share: a prop of the hands-on rig that a press
// takes the trough for and calls in front of it, that pours while it holds the trough, and
// that gives the trough back and departs when, full, it is let go. The prop says how it
// pours, stops and departs; the turn-taking, the hint, the progress's start and the end of
// the phase are here, once.
class PouringProp : public BuildPhase, public IPointProgressBar {
public:
    engine::Transform* PointProgressBar() const override { return _pointProgressBar; }

    // For the finger guide: pressed once (it is on its way), and done.
    bool Called() const { return isFlyArrive; }
    bool Full() const { return isCompleate; }

    void OnPointerUp() override;

    Trough2* trough2 = nullptr;
    bool isPlay = false;
    bool isCompleate = false;
    bool isActive = false;
    bool isFlyArrive = false;
    bool isFlyDepartue = false;
    bool _didStartProgress = false;
    // Moved in front of the trough on arrival.
    engine::Transform* rootAnim = nullptr;
    Floating* floating = nullptr;
    float floatingIntensity = 0.0f;
    float progress = 0.0f;
    // Seconds of pouring from the first drop to the last.
    float duration = 1.0f;
    // The hint beside it, found among its children.
    BaseTutor* _tutor = nullptr;
    SoundEvents _typeSound;
    AudioSourceComponent* _audioSource = nullptr;
    engine::Transform* _pointProgressBar = nullptr;

protected:
    explicit PouringProp(SoundEvents typeSound) : _typeSound(typeSound) {}

    void FindTutor();
    bool OwnsTrough() const;
    // A press that may pour: the trough is free or this prop's, and the hint gives way.
    bool TakeTrough();
    // Calls the prop in front of the trough on its first press; true for that press.
    bool CallIn(std::function<void()> arrived);
    // The pouring's first step announces where its progress shows.
    void StartProgressOnce();
    // The pouring's sound, and its pulse in the hand.
    void PlayPouringFeedback();
    // The step that made it full: the hint is done, the pouring stops and the phase ends.
    void Complete(MyUtilites::EventName<MyUtilites::NoPayload> full);

    // Let go while it held the trough and was in place (before the checks of the release).
    virtual void OnLetGo() {}
    // The pouring's own effects stop (the trough's boiling calms here).
    virtual void StopPouring() = 0;
    // Full and let go: it leaves the rig.
    virtual void Depart() = 0;

private:
    void StopPouringAndCalm();
};
