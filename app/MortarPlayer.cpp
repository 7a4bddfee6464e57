/*
 * Each frame this makes sure of a rig, then moves its work on by at most one press, move or lift.
 * The hands-on rig and the tap rig have separate routines, but both work as a chain: a step
 * returns true while it still needs the frame and false once done, which lets the next step run.
 * All steps share one pause between actions. The caller must run the finger's Frame once a frame
 * before Play, because that is what ends the taps made here.
 */
#include "app/MortarPlayer.h"

#include <cmath>

#include "app/Finger.h"
#include "construction/foundation/Bucket.h"
#include "construction/foundation/Cement.h"
#include "construction/foundation/CementRoot.h"
#include "construction/foundation/Mixer.h"
#include "construction/foundation/MixerRoot.h"
#include "construction/foundation/Trough2.h"
#include "construction/foundation/WaterRoot.h"
#include "core/phases/EventBuildPhase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/physics/Collider.h"

namespace app {
namespace {

// How often the player looks for a rig that has started, and how long it takes between
// one step of the work and the next.
constexpr float kSearchSeconds = 0.25f;
constexpr float kStepPause = 0.6f;
// Stirring: a circle of this many pixels about the press, this many radians a second.
constexpr float kStirRadius = 120.0f;
// A full circle takes about 1.26 seconds (2 pi / 5). At 60 frames a second the finger moves about
// 10 pixels a frame.
constexpr float kStirSpeed = 5.0f;

template <class T>
T* FindIn(engine::Component& root) {
    return root.GetGameObject().GetComponentInChildren<T>(true);
}

}  // namespace

bool MortarPlayer::Play(float deltaSeconds, Finger& finger) {
    if (!FindRig(deltaSeconds)) return false;
    // FindRig clears both rig handles before it looks for a new one and then sets just one, so a
    // set trough means the hands-on rig.
    if (_trough) return PlayHandsOn(finger);
    return PlayTapRig(deltaSeconds, finger);
}

bool MortarPlayer::FindRig(float deltaSeconds) {
    // A rig already found is kept until it completes or is gone; only then is another searched
    // for.
    if (Trough2* trough = _trough.Get(); trough != nullptr && !trough->IsCompleted()) return true;
    if (EventBuildPhase* rig = _tapRig.Get(); rig != nullptr && !rig->SelfCompleted()) return true;
    _trough = {};
    _tapRig = {};
    _searchWait -= deltaSeconds;
    // The wait runs down only while there is no rig. It starts at zero, so the first call searches
    // at once.
    if (_searchWait > 0.0f) return false;
    _searchWait = kSearchSeconds;
    for (Trough2* trough : _engine.FindObjectsOfType<Trough2>()) {
        if (!trough->DidInit() || trough->IsCompleted()) continue;
        _trough = engine::MakeHandle(trough);
        _bucket = engine::MakeHandle(FindIn<Bucket>(*trough));
        _cement = engine::MakeHandle(FindIn<Cement>(*trough));
        _mixer = engine::MakeHandle(FindIn<Mixer>(*trough));
        // The held prop is known by address alone, so a pointer from the previous rig must not
        // survive into this one.
        _held = nullptr;
        return true;
    }
    for (EventBuildPhase* rig : _engine.FindObjectsOfType<EventBuildPhase>()) {
        // The stirrer among its children is what marks an event phase as a mortar rig; other event
        // phases are passed over.
        MixerRoot* stirrer = FindIn<MixerRoot>(*rig);
        if (stirrer == nullptr || rig->SelfCompleted()) continue;
        _tapRig = engine::MakeHandle(rig);
        // Assigning a new TapSource also resets its stage and its pouring flag, so a second rig
        // starts afresh.
        _water = {engine::MakeHandle<ClicableObjectToAnimation>(FindIn<WaterRoot>(*rig))};
        _cementSource = {engine::MakeHandle<ClicableObjectToAnimation>(FindIn<CementRoot>(*rig))};
        _stirrer = engine::MakeHandle(stirrer);
        return true;
    }
    return false;
}

bool MortarPlayer::PlayHandsOn(Finger& finger) {
    // While the bucket needs the frame, Pour returns true and the cement is not touched. The
    // cement holds back the mixer in the same way.
    if (Bucket* bucket = _bucket.Get();
        bucket != nullptr && Pour(finger, *bucket, bucket->isActive, bucket->isCompleate)) {
        return true;
    }
    if (Cement* cement = _cement.Get();
        cement != nullptr && Pour(finger, *cement, cement->isFlyArriveEnd, cement->isCompleate)) {
        return true;
    }
    Mixer* mixer = _mixer.Get();
    if (mixer == nullptr || mixer->Complete() || !mixer->isEnable) {
        if (finger.Down()) finger.Lift();
        // A mixer that is merely not enabled yet is waited for, with the finger up. A missing or
        // completed one returns false, leaving the frame free for other play.
        return mixer != nullptr && !mixer->Complete();
    }
    // The mixer runs while the finger is down anywhere.
    if (!finger.Down() && Ready(_engine.GetTime().DeltaTime())) finger.Press(ScreenMiddle());
    return true;
}

bool MortarPlayer::Pour(Finger& finger, const engine::Component& prop, bool arrived, bool full) {
    // The finger may be down for some other reason, so the held prop is compared as well.
    const bool holding = finger.Down() && _held == &prop;
    if (full) {
        // A full prop gives the trough up when the finger lifts.
        if (!holding) return false;
        finger.Lift();
        _held = nullptr;
        _pause = kStepPause;
        return true;
    }
    // A finger that is down stays down, which keeps the pour going. The pause counts only while
    // the finger is up.
    if (finger.Down() || !Ready(_engine.GetTime().DeltaTime())) return true;
    glm::vec2 at;
    // The pause is not restarted here, so the press is tried again on the next frame.
    if (!ScreenPoint(prop, at)) return true;
    // This also spaces out repeated taps: if the prop has not arrived when the pause ends, it is
    // tapped again.
    _pause = kStepPause;
    if (arrived) {
        finger.Press(at);
        _held = &prop;
    } else {
        // The first press brings the prop in front of the trough.
        finger.Tap(at);
    }
    return true;
}

bool MortarPlayer::PlayTapRig(float deltaSeconds, Finger& finger) {
    if (TapAndPour(finger, _water) || TapAndPour(finger, _cementSource)) return true;
    MixerRoot* stirrer = _stirrer.Get();
    // Both ingredients must be in before stirring. Until then the rig keeps the frame and the
    // player waits.
    if (stirrer == nullptr || !stirrer->_waterFull || !stirrer->_cementFull) return true;
    if (stirrer->_progress >= 1.0f) {
        if (finger.Down()) finger.Lift();
        // The rig keeps the frame after stirring ends, until its phase reports completion and
        // FindRig lets it go.
        return true;
    }
    Stir(deltaSeconds, finger);
    return true;
}

bool MortarPlayer::TapAndPour(Finger& finger, TapSource& tap) {
    using Stage = TapSource::Stage;
    ClicableObjectToAnimation* source = tap.source.Get();
    // Rigs without this source skip the step. This also guards the use of `source` below, since
    // Done returns before reaching it.
    if (source == nullptr) tap.stage = Stage::Done;
    // The answer belongs to the class, not to this source, so the stage is what ties a pour to the
    // source that was tapped.
    const bool pouring = ClicableObjectToAnimation::ProcessAnimation();
    switch (tap.stage) {
        case Stage::Done:
            return false;
        case Stage::Tapped:
            if (pouring) {
                // Remembered so that the end of a pour can be told from a tap that started none:
                // both look like "not pouring" afterwards.
                tap.sawPouring = true;
                // It pours while the finger is held, anywhere.
                if (!finger.Down()) finger.Press(ScreenMiddle());
                return true;
            }
            if (finger.Down()) finger.Lift();
            // A tap that missed it is tried again.
            tap.stage = tap.sawPouring ? Stage::Done : Stage::Untouched;
            _pause = kStepPause;
            return true;
        case Stage::Untouched:
            break;
    }
    // An inactive source counts as finished for good, as nothing sets the stage back from Done on
    // the same rig.
    if (!source->GetGameObject().ActiveInHierarchy()) {
        tap.stage = Stage::Done;
        return false;
    }
    glm::vec2 at;
    if (pouring || finger.Down() || !Ready(_engine.GetTime().DeltaTime()) ||
        !ScreenPoint(*source, at)) {
        return true;
    }
    finger.Tap(at);
    tap.stage = Stage::Tapped;
    tap.sawPouring = false;
    return true;
}

void MortarPlayer::Stir(float deltaSeconds, Finger& finger) {
    // The drill glides over the trough first.
    if (!finger.Down()) {
        if (!Ready(deltaSeconds)) return;
        // Each new press starts the circle at angle zero. The press lands on the centre, and the
        // next frame's move takes the finger out to the rim.
        _stirAngle = 0.0f;
        finger.Press(ScreenMiddle());
        return;
    }
    _stirAngle += kStirSpeed * deltaSeconds;
    const glm::vec2 centre = ScreenMiddle();
    finger.MoveTo(centre + kStirRadius * glm::vec2(std::cos(_stirAngle), std::sin(_stirAngle)));
}

bool MortarPlayer::ScreenPoint(const engine::Component& prop, glm::vec2& at) const {
    const auto* collider = prop.GetGameObject().GetComponentInChildren<engine::Collider>();
    // The collider gives a point on the visible body of the prop, which its own origin need not
    // be.
    const engine::Camera* camera = _engine.Cameras().MainCamera();
    // A player waits for the view to settle before reaching for a prop.
    if (collider == nullptr || camera == nullptr || _engine.Cameras().IsBlending()) return false;
    const glm::vec3 screen = camera->WorldToScreenPoint(collider->WorldBounds().Center());
    // A point at or behind the camera would still yield x and y, but they would not show where the
    // prop is. `at` is left unset on failure.
    if (screen.z <= 0.0f) return false;
    at = {screen.x, screen.y};
    return true;
}

glm::vec2 MortarPlayer::ScreenMiddle() const {
    const engine::Screen& screen = _engine.Cameras().GetScreen();
    // Slightly off the true middle in height: a 1080 by 1920 screen gives (540, 768).
    return {0.5f * static_cast<float>(screen.Width()), 0.4f * static_cast<float>(screen.Height())};
}

bool MortarPlayer::Ready(float deltaSeconds) {
    // Every call takes time off the pause, so it must be reached at most once a frame. The steps
    // ensure this by returning as soon as they have called it.
    _pause -= deltaSeconds;
    return _pause <= 0.0f;
}

}  // namespace app
